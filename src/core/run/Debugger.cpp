#include "core/run/Debugger.h"

#include "core/run/CgiRun.h"
#include "core/run/SyntaxCheck.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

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

} // namespace

QString LimitSeconds(std::chrono::milliseconds limit) {
    return QString::number(double(limit.count()) / 1000.0);
}

TDebugger::TDebugger(MessageSink onMessage) : OnMessage(std::move(onMessage)) {}

bool TDebugger::InterpreterFound(const QString& interpreter) {
    return !interpreter.isEmpty() && QFileInfo(interpreter).isFile();
}

TRunResult TDebugger::RunCaptured(const QString& workFolder, const QString& programPath,
                                  const QString& outputFile, const QStringList& arguments,
                                  const QProcessEnvironment& environment) const {
    QProcess process;
    process.setProgram(programPath);
    process.setArguments(arguments);
    process.setWorkingDirectory(workFolder);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(outputFile, QIODevice::Truncate);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    return Wait(process);
}

TRunResult TDebugger::RunDocument(const QString& interpreter, const QString& documentPath,
                                  const QString& outputFile) const {
    const QFileInfo document(documentPath);
    const bool cgi = IsCgiInterpreter(interpreter);
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    TRunResult result =
        RunCaptured(document.absolutePath(), interpreter, outputFile, {document.absoluteFilePath()},
                    cgi ? CgiEnvironment(system, document.absoluteFilePath()) : system);
    if (cgi)
        StripCgiHeaders(outputFile, result);
    return result;
}

QList<TDebugInfo> TDebugger::CheckSyntax(const QString& interpreter, const QString& fileName,
                                         const QByteArray& text) const {
    QProcess process;
    process.setProgram(interpreter);
    process.setArguments(LintArguments());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    process.write(text);
    process.closeWriteChannel();
    const TRunResult result = Wait(process);

    QList<TDebugInfo> infos;
    switch (result.State) {
    case TRunResult::Outcome::Finished:
        infos = LintMessages(process.readAllStandardOutput(), result.ExitCode, fileName);
        break;
    case TRunResult::Outcome::NotStarted:
        infos = {{TDebugInfo::Error,
                  {},
                  QStringLiteral("Не удалось запустить интерпретатор %1: %2")
                      .arg(interpreter, result.Error),
                  fileName}};
        break;
    case TRunResult::Outcome::TimedOut:
        infos = {{TDebugInfo::Error,
                  {},
                  QStringLiteral("Проверка остановлена: интерпретатор работал дольше %1 с")
                      .arg(LimitSeconds(TimeLimit)),
                  fileName}};
        break;
    case TRunResult::Outcome::Cancelled:
        infos = {{TDebugInfo::Information, {}, QStringLiteral("Проверка отменена"), fileName}};
        break;
    }
    if (OnMessage)
        for (const TDebugInfo& info : infos)
            OnMessage(info);
    return infos;
}

TRunResult TDebugger::Wait(QProcess& process) const {
    if (!process.waitForStarted(-1))
        return {TRunResult::Outcome::NotStarted, -1, process.errorString(), {}};

    QElapsedTimer clock;
    clock.start();
    const auto stop = [&process](TRunResult::Outcome outcome) {
        process.kill();
        process.waitForFinished(kReapMs);
        return TRunResult{outcome, -1, {}, {}};
    };
    while (process.state() != QProcess::NotRunning) {
        const auto left = TimeLimit - std::chrono::milliseconds(clock.elapsed());
        if (left <= std::chrono::milliseconds::zero())
            return stop(TRunResult::Outcome::TimedOut);
        if (process.waitForFinished(int(std::min(left, kRunWaitSlice).count())))
            break;
        if (OnWaiting && !OnWaiting())
            return stop(TRunResult::Outcome::Cancelled);
    }
    return {TRunResult::Outcome::Finished, process.exitCode(), {}, {}};
}
