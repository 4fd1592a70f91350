#include "core/run/Debugger.h"

#include "core/Clock.h"
#include "core/run/CgiRun.h"
#include "core/run/SyntaxCheck.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

namespace {

// A killed process is gone at once; the wait only collects it.
constexpr int kReapMs = 5000;

void StripCgiHeaders(const QString& outputFile, TRunResult& result) {
    QFile file(outputFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const CgiResponse response = SplitCgiResponse(file.readAll());
    file.close();
    if (response.Headers.isEmpty())
        return;
    result.Charset = CgiCharset(response.Headers);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(response.Body);
}

QList<TDebugInfo> CheckMessages(const TRunResult& result, QProcess& process,
                                const QString& interpreter, const QString& fileName,
                                std::chrono::milliseconds limit) {
    switch (result.State) {
    case TRunResult::Outcome::Finished:
        return LintMessages(process.readAllStandardOutput(), result.ExitCode, fileName);
    case TRunResult::Outcome::NotStarted:
        return {{TDebugInfo::Error,
                 {},
                 QStringLiteral("Не удалось запустить интерпретатор %1: %2")
                     .arg(interpreter, result.Error),
                 fileName}};
    case TRunResult::Outcome::TimedOut:
        return {{TDebugInfo::Error,
                 {},
                 QStringLiteral("Проверка остановлена: интерпретатор работал дольше %1 с")
                     .arg(LimitSeconds(limit)),
                 fileName}};
    case TRunResult::Outcome::Cancelled:
        break;
    }
    return {{TDebugInfo::Information, {}, QStringLiteral("Проверка отменена"), fileName}};
}

} // namespace

QString LimitSeconds(std::chrono::milliseconds limit) {
    return QString::number(double(limit.count()) / 1000.0);
}

TDebugger::TDebugger(const TClock& clock, MessageSink onMessage)
    : OnMessage(std::move(onMessage)), m_clock(clock) {
    m_limitTimer.setInterval(kTimeLimitCheckInterval);
    connect(&m_limitTimer, &QTimer::timeout, this, &TDebugger::CheckTimeLimit);
}

TDebugger::~TDebugger() {
    if (!m_process)
        return;
    disconnect(m_process, nullptr, this, nullptr);
    m_process->kill();
    m_process->waitForFinished(kReapMs);
}

bool TDebugger::InterpreterFound(const QString& interpreter) {
    return !interpreter.isEmpty() && QFileInfo(interpreter).isFile();
}

QProcess* TDebugger::NewProcess() {
    if (m_process)
        throw std::logic_error("TDebugger: a program is still running");
    return new QProcess(this);
}

void TDebugger::Launch(QProcess* process, Completion completion) {
    m_process = process;
    m_completion = std::move(completion);
    const unsigned run = ++m_run;
    connect(process, &QProcess::finished, this, [this, run](int exitCode) {
        if (run == m_run)
            Complete({TRunResult::Outcome::Finished, exitCode, {}, {}});
    });
    // Queued: a start that fails at once must not complete before the caller has returned.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, run](QProcess::ProcessError error) {
            if (run == m_run && m_process && error == QProcess::FailedToStart)
                Complete({TRunResult::Outcome::NotStarted, -1, m_process->errorString(), {}});
        },
        Qt::QueuedConnection);
    m_started = m_clock.Now();
    process->start();
    m_limitTimer.start();
}

void TDebugger::Complete(const TRunResult& result) {
    if (!m_process)
        return;
    m_limitTimer.stop();
    QProcess* process = std::exchange(m_process, nullptr);
    disconnect(process, nullptr, this, nullptr);
    const Completion completion = std::exchange(m_completion, {});
    completion(result, *process);
    process->deleteLater();
    emit Finished();
}

void TDebugger::StopWith(TRunResult::Outcome outcome) {
    if (!m_process)
        return;
    disconnect(m_process, nullptr, this, nullptr);
    m_process->kill();
    m_process->waitForFinished(kReapMs);
    Complete({outcome, -1, {}, {}});
}

void TDebugger::Stop() {
    StopWith(TRunResult::Outcome::Cancelled);
}

void TDebugger::CheckTimeLimit() {
    if (m_process && m_clock.Now() - m_started >= TimeLimit)
        StopWith(TRunResult::Outcome::TimedOut);
}

void TDebugger::RunCaptured(const QString& workFolder, const QString& programPath,
                            const QString& outputFile, const QStringList& arguments, RunDone done,
                            const QProcessEnvironment& environment) {
    QProcess* process = NewProcess();
    process->setProgram(programPath);
    process->setArguments(arguments);
    process->setWorkingDirectory(workFolder);
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(outputFile, QIODevice::Truncate);
    process->setStandardErrorFile(QProcess::nullDevice());
    Launch(process, [done = std::move(done)](const TRunResult& result, QProcess&) {
        if (done)
            done(result);
    });
}

void TDebugger::RunDocument(const QString& interpreter, const QString& documentPath,
                            const QString& outputFile, RunDone done) {
    const QFileInfo document(documentPath);
    const bool cgi = IsCgiInterpreter(interpreter);
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    RunCaptured(
        document.absolutePath(), interpreter, outputFile, {document.absoluteFilePath()},
        [cgi, outputFile, done = std::move(done)](TRunResult result) {
            if (cgi)
                StripCgiHeaders(outputFile, result);
            if (done)
                done(result);
        },
        cgi ? CgiEnvironment(system, document.absoluteFilePath()) : system);
}

void TDebugger::CheckSyntax(const QString& interpreter, const QString& fileName,
                            const QByteArray& text, CheckDone done) {
    QProcess* process = NewProcess();
    process->setProgram(interpreter);
    process->setArguments(LintArguments());
    process->setStandardErrorFile(QProcess::nullDevice());
    Launch(process, [this, interpreter, fileName, done = std::move(done)](const TRunResult& result,
                                                                          QProcess& ended) {
        const QList<TDebugInfo> infos =
            CheckMessages(result, ended, interpreter, fileName, TimeLimit);
        if (OnMessage)
            for (const TDebugInfo& info : infos)
                OnMessage(info);
        if (done)
            done(infos);
    });
    if (process->isOpen()) {
        process->write(text);
        process->closeWriteChannel();
    }
}
