#pragma once

#include "core/run/DebugInfo.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QProcess;

inline constexpr std::chrono::milliseconds kDefaultRunTimeLimit{30000};
// How often a waiting run looks at the clock and asks OnWaiting whether to go on.
inline constexpr std::chrono::milliseconds kRunWaitSlice{100};

// A time limit in seconds as messages show it: "30", "1.5".
QString LimitSeconds(std::chrono::milliseconds limit);

struct TRunResult {
    enum class Outcome {
        Finished,   // the program ended by itself
        NotStarted, // it could not be started; Error says why
        TimedOut,   // it ran past the time limit and was stopped
        Cancelled,  // OnWaiting asked to stop it
    };
    Outcome State = Outcome::Finished;
    int ExitCode = 0;
    QString Error;
    QString Charset; // the charset a CGI interpreter announced, empty otherwise
};

// Runs external programs, the PHP interpreter above all, hidden and bounded in time, and passes
// check messages to OnMessage.
class TDebugger {
public:
    using MessageSink = std::function<void(const TDebugInfo&)>;
    // Called about every kRunWaitSlice while a program runs; returning false stops it.
    using WaitHandler = std::function<bool()>;

    explicit TDebugger(MessageSink onMessage = {});

    MessageSink OnMessage;
    WaitHandler OnWaiting;
    // A program still running after this long is stopped.
    std::chrono::milliseconds TimeLimit = kDefaultRunTimeLimit;

    // True when `interpreter` names an existing file.
    static bool InterpreterFound(const QString& interpreter);

    // Runs `programPath` with `arguments` (no shell) in `workFolder`, standard output written to
    // `outputFile` (replaced), no standard input, standard error discarded. Returns when the
    // program has ended or been stopped; what it wrote until then stays in the file.
    TRunResult RunCaptured(
        const QString& workFolder, const QString& programPath, const QString& outputFile,
        const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const;

    // Runs the saved document with the interpreter in the document's folder, its output in
    // `outputFile`. php-cgi gets the environment of a web server, and its header lines are taken
    // off the output.
    TRunResult RunDocument(const QString& interpreter, const QString& documentPath,
                           const QString& outputFile) const;

    // Checks the syntax of `text` (the content of `fileName`, saved or not) with the
    // interpreter's lint mode, passes each message to OnMessage and returns them.
    QList<TDebugInfo> CheckSyntax(const QString& interpreter, const QString& fileName,
                                  const QByteArray& text) const;

private:
    TRunResult Wait(QProcess& process) const;
};
