/*
 * Runs one external program at a time through a QProcess. NewProcess refuses while a run is going
 * on, and the Run and Check methods configure the process. Launch starts it in a group of its own
 * and starts the limit timer. Complete ends each run once: it kills the group, closes the output
 * file and hands the result to the stored completion. Standard output is streamed into the file
 * under a byte budget and standard error is kept up to a cap. A run counter makes handlers of an
 * earlier process do nothing.
 */
#include "core/run/Debugger.h"

#include "core/Clock.h"
#include "core/run/CgiRun.h"
#include "core/run/ErrorOutput.h"
#include "core/run/ProcessGroup.h"
#include "core/run/SyntaxCheck.h"

#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

namespace {

// A killed process is gone at once; the wait only collects it.
constexpr int kReapMs = 5000;

// A preview shows why a script failed, whatever the user's php.ini says otherwise.
const QStringList kPreviewArguments = {QStringLiteral("-d"), QStringLiteral("display_errors=1"),
                                       QStringLiteral("-d"),
                                       QStringLiteral("error_reporting=E_ALL")};

// Reads the whole captured output, then rewrites the file with the body alone. When no headers
// were found, the file stays as the script wrote it.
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

TDebugInfo NotStartedMessage(const QString& interpreter, const QString& error,
                             const QString& fileName) {
    return {TDebugInfo::Error,
            {},
            QStringLiteral("Не удалось запустить интерпретатор %1: %2").arg(interpreter, error),
            fileName};
}

// Only a finished lint run has its standard output parsed. NotStarted and TimedOut get their own
// error messages, and every other outcome becomes one information message.
QList<TDebugInfo> CheckMessages(const TRunResult& result, QProcess& process,
                                const QString& interpreter, const QString& fileName,
                                std::chrono::milliseconds limit) {
    switch (result.State) {
    case TRunResult::Outcome::Finished:
        return LintMessages(process.readAllStandardOutput(), result.ExitCode, fileName);
    case TRunResult::Outcome::NotStarted:
        return {NotStartedMessage(interpreter, result.Error, fileName)};
    case TRunResult::Outcome::TimedOut:
        return {{TDebugInfo::Error,
                 {},
                 QStringLiteral("Проверка остановлена: интерпретатор работал дольше %1 с")
                     .arg(LimitSeconds(limit)),
                 fileName}};
    default:
        break;
    }
    return {{TDebugInfo::Information, {}, QStringLiteral("Проверка отменена"), fileName}};
}

QList<TDebugInfo> PreviewMessages(const TRunResult& result, const QString& interpreter,
                                  const QString& documentPath) {
    // Other outcomes, timed-out or cancelled included, still report standard error, because
    // Complete fills ErrorOutput whatever the outcome.
    if (result.State == TRunResult::Outcome::NotStarted)
        return {NotStartedMessage(interpreter, result.Error, documentPath)};
    return ErrorOutputMessages(result.ErrorOutput, result.ExitCode, documentPath);
}

} // namespace

QString LimitSeconds(std::chrono::milliseconds limit) {
    return QString::number(double(limit.count()) / 1000.0);
}

TDebugger::TDebugger(const TClock& clock, MessageSink onMessage)
    : OnMessage(std::move(onMessage)), m_clock(clock) {
    // The timer polls the clock instead of firing once at the limit, so time is measured by
    // TClock.
    m_limitTimer.setInterval(kTimeLimitCheckInterval);
    connect(&m_limitTimer, &QTimer::timeout, this, &TDebugger::CheckTimeLimit);
}

TDebugger::~TDebugger() {
    if (!m_process)
        return;
    // Disconnects first, so the finish caused by the kill cannot call the completion while the
    // object is being destroyed.
    disconnect(m_process, nullptr, this, nullptr);
    KillGroup(m_group);
    m_process->kill();
    m_process->waitForFinished(kReapMs);
}

QProcess* TDebugger::NewProcess() {
    if (m_process)
        throw std::logic_error("TDebugger: a program is still running");
    return new QProcess(this);
}

// Each call numbers the run. The handlers capture that number and do nothing once a later run has
// replaced it.
void TDebugger::Launch(QProcess* process, Completion completion, const QString& refusal) {
    m_process = process;
    m_completion = std::move(completion);
    m_stopping.reset();
    m_stopError.clear();
    m_errorOutput.clear();
    const unsigned run = ++m_run;
    // When StopSoon has marked the run, the outcome and error it chose take the place of the
    // killed program's exit code.
    connect(process, &QProcess::finished, this, [this, run](int exitCode) {
        if (run != m_run)
            return;
        TakeOutput();
        TakeErrorOutput();
        Complete(m_stopping ? TRunResult{*m_stopping, -1, m_stopError, {}, {}}
                            : TRunResult{Outcome::Finished, exitCode, {}, {}, {}});
    });
    // Queued: a start that fails at once must not complete before the caller has returned.
    connect(
        process, &QProcess::errorOccurred, this,
        [this, run](QProcess::ProcessError error) {
            // Only a failed start completes the run here; a crash ends with finished, which
            // completes it.
            if (run == m_run && m_process && error == QProcess::FailedToStart)
                Complete({Outcome::NotStarted, -1, m_process->errorString(), {}, {}});
        },
        Qt::QueuedConnection);
    m_started = m_clock.Now();
    // A refusal still completes from the event loop, so the caller sees the same order of events
    // as for a real run. In that case the process is never started.
    if (!refusal.isEmpty()) {
        QMetaObject::invokeMethod(
            this,
            [this, run, refusal] {
                if (run == m_run)
                    Complete({Outcome::NotStarted, -1, refusal, {}, {}});
            },
            Qt::QueuedConnection);
        return;
    }
    StartInOwnGroup(*process);
    process->start();
    // The process id, read right after start, becomes the group id for KillGroup. It is 0 when the
    // start failed.
    m_group = process->processId();
    m_limitTimer.start();
}

void TDebugger::Complete(TRunResult result) {
    if (!m_process)
        return;
    m_limitTimer.stop();
    // Whatever the program started and left behind goes with it.
    KillGroup(std::exchange(m_group, 0));
    // m_process is cleared before the completion runs, so the completion may start the next run.
    // The old process is only deleted later, after the completion has used it.
    QProcess* process = std::exchange(m_process, nullptr);
    disconnect(process, nullptr, this, nullptr);
    m_output.close();
    result.ErrorOutput = std::exchange(m_errorOutput, {});
    const Completion completion = std::exchange(m_completion, {});
    completion(result, *process);
    process->deleteLater();
    emit Finished();
}

void TDebugger::StopWith(Outcome outcome) {
    if (!m_process)
        return;
    // Drains what the program has written so far before killing it, so the file and the kept error
    // text hold everything up to the stop.
    TakeOutput();
    TakeErrorOutput();
    disconnect(m_process, nullptr, this, nullptr);
    KillGroup(m_group);
    m_process->kill();
    // Waits up to kReapMs for the killed process to be collected, then completes synchronously, so
    // the completion has run by the time Stop returns.
    m_process->waitForFinished(kReapMs);
    Complete({outcome, -1, {}, {}, {}});
}

void TDebugger::StopSoon(Outcome outcome, const QString& error) {
    // Only records the reason and kills the group. While m_stopping is set, TakeOutput drops
    // further output, and the finished handler completes the run.
    m_stopping = outcome;
    m_stopError = error;
    KillGroup(m_group);
    m_process->kill();
}

void TDebugger::Stop() {
    StopWith(Outcome::Cancelled);
}

void TDebugger::CheckTimeLimit() {
    // For example, with a TimeLimit of 30000 ms and ticks every 100 ms, the run stops on the first
    // tick at or past 30 s by the clock.
    if (m_process && m_clock.Now() - m_started >= TimeLimit)
        StopWith(Outcome::TimedOut);
}

void TDebugger::TakeOutput() {
    // The file is closed for CheckSyntax runs, so their standard output stays in the pipe for the
    // completion to read.
    if (!m_output.isOpen())
        return;
    const QByteArray chunk = m_process->readAllStandardOutput();
    if (m_stopping || chunk.isEmpty())
        return;
    // Writes at most the room that is left. For example, with 10 bytes of room and a 25-byte
    // chunk, 10 bytes are written and the run stops as OutputCapped.
    const qint64 kept = std::min<qint64>(chunk.size(), m_outputRoom);
    if (kept > 0 && m_output.write(chunk.constData(), kept) != kept) {
        StopSoon(Outcome::OutputFailed, m_output.errorString());
        return;
    }
    m_outputRoom -= kept;
    if (kept < chunk.size())
        StopSoon(Outcome::OutputCapped);
}

void TDebugger::TakeErrorOutput() {
    const QByteArray chunk = m_process->readAllStandardError();
    // Appends only what fits under kErrorOutputLimit. Once the buffer is full, later chunks are
    // still read from the pipe and dropped.
    m_errorOutput += chunk.left(kErrorOutputLimit - m_errorOutput.size());
}

void TDebugger::Report(const QList<TDebugInfo>& infos) const {
    if (OnMessage)
        for (const TDebugInfo& info : infos)
            OnMessage(info);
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
    // The output goes through the program's pipe, not straight into the file, so that its
    // size is known as it grows.
    m_output.setFileName(outputFile);
    m_outputRoom = OutputLimit;
    const bool opened =
        m_output.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered);
    connect(process, &QProcess::readyReadStandardOutput, this, &TDebugger::TakeOutput);
    connect(process, &QProcess::readyReadStandardError, this, &TDebugger::TakeErrorOutput);
    // An output file that cannot be opened becomes the refusal, so the run completes as NotStarted
    // with the file's error and the program never starts.
    Launch(
        process,
        [done = std::move(done)](const TRunResult& result, QProcess&) {
            if (done)
                done(result);
        },
        opened ? QString() : m_output.errorString());
}

void TDebugger::RunDocument(const QString& interpreter, const QString& documentPath,
                            const QString& outputFile, RunDone done) {
    const QFileInfo document(documentPath);
    const QString path = document.absoluteFilePath();
    // A CGI interpreter gets both the server environment and, after the run, an output file with
    // its header lines removed before the messages are reported.
    const bool cgi = IsCgiInterpreter(interpreter);
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    RunCaptured(
        document.absolutePath(), interpreter, outputFile, QStringList(kPreviewArguments) << path,
        [this, cgi, interpreter, path, outputFile, done = std::move(done)](TRunResult result) {
            if (cgi)
                StripCgiHeaders(outputFile, result);
            Report(PreviewMessages(result, interpreter, path));
            if (done)
                done(result);
        },
        cgi ? CgiEnvironment(system, path) : system);
}

void TDebugger::CheckSyntax(const QString& interpreter, const QString& fileName,
                            const QByteArray& text, CheckDone done) {
    QProcess* process = NewProcess();
    process->setProgram(interpreter);
    process->setArguments(LintArguments());
    // Lint messages are read from standard output; standard error is discarded for this run.
    process->setStandardErrorFile(QProcess::nullDevice());
    Launch(process, [this, interpreter, fileName, done = std::move(done)](const TRunResult& result,
                                                                          QProcess& ended) {
        const QList<TDebugInfo> infos =
            CheckMessages(result, ended, interpreter, fileName, TimeLimit);
        Report(infos);
        if (done)
            done(infos);
    });
    // isOpen is false when the start failed, so the text is written only to a running process.
    // Closing the write channel lets the interpreter see the end of its input.
    if (process->isOpen()) {
        process->write(text);
        process->closeWriteChannel();
    }
}
