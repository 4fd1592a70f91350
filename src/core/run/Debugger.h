#pragma once

#include "core/run/DebugInfo.h"

#include <QByteArray>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>

class QProcess;
class TClock;

inline constexpr std::chrono::milliseconds kDefaultRunTimeLimit{30000};
// How often a running program's time is held against the limit.
inline constexpr std::chrono::milliseconds kTimeLimitCheckInterval{100};

// A time limit in seconds as messages show it: "30", "1.5".
QString LimitSeconds(std::chrono::milliseconds limit);

struct TRunResult {
    enum class Outcome {
        Finished,   // the program ended by itself
        NotStarted, // it could not be started; Error says why
        TimedOut,   // it ran past the time limit and was stopped
        Cancelled,  // Stop was called
    };
    Outcome State = Outcome::Finished;
    int ExitCode = 0;
    QString Error;
    QString Charset; // the charset a CGI interpreter announced, empty otherwise
};

// Runs external programs, the PHP interpreter above all, hidden and bounded in time, one at a
// time, without blocking: a run starts and returns at once, and its completion is called from
// the event loop when the program has ended. Check messages go to OnMessage.
class TDebugger : public QObject {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const TDebugInfo&)>;
    using RunDone = std::function<void(const TRunResult&)>;
    using CheckDone = std::function<void(const QList<TDebugInfo>&)>;

    // `clock` times the runs against TimeLimit.
    explicit TDebugger(const TClock& clock, MessageSink onMessage = {});
    // Kills a program still running, without calling its completion.
    ~TDebugger() override;

    MessageSink OnMessage;
    // A program still running after this long is stopped.
    std::chrono::milliseconds TimeLimit = kDefaultRunTimeLimit;

    // True when `interpreter` names an existing file.
    static bool InterpreterFound(const QString& interpreter);

    // True from the start of a run until its completion has been called.
    bool Running() const { return m_process != nullptr; }

    // Starts `programPath` with `arguments` (no shell) in `workFolder`, standard output written
    // to `outputFile` (replaced), no standard input, standard error discarded. `done` gets the
    // result once the program has ended or been stopped; what it wrote until then stays in the
    // file. Starting while another run goes on throws std::logic_error.
    void
    RunCaptured(const QString& workFolder, const QString& programPath, const QString& outputFile,
                const QStringList& arguments, RunDone done,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // Runs the saved document with the interpreter in the document's folder, its output in
    // `outputFile`. php-cgi gets the environment of a web server, and its header lines are taken
    // off the output before `done` is called.
    void RunDocument(const QString& interpreter, const QString& documentPath,
                     const QString& outputFile, RunDone done);

    // Checks the syntax of `text` (the content of `fileName`, saved or not) with the
    // interpreter's lint mode; each message goes to OnMessage, then all of them to `done`.
    void CheckSyntax(const QString& interpreter, const QString& fileName, const QByteArray& text,
                     CheckDone done);

    // Stops the running program; its completion has been called, with Cancelled, when this
    // returns.
    void Stop();
    // The handler of the limit timer: stops the program, completing with TimedOut, once it has
    // run TimeLimit by the clock.
    void CheckTimeLimit();

signals:
    // A run's completion has been called.
    void Finished();

private:
    using Completion = std::function<void(const TRunResult&, QProcess&)>;

    // A new process for a run; throws while another runs.
    QProcess* NewProcess();
    // Starts `process`, configured by the caller, and times it.
    void Launch(QProcess* process, Completion completion);
    void Complete(const TRunResult& result);
    void StopWith(TRunResult::Outcome outcome);

    const TClock& m_clock;
    QProcess* m_process = nullptr;
    Completion m_completion;
    std::chrono::milliseconds m_started{};
    // Tells the signals of an ended run from those of the current one.
    unsigned m_run = 0;
    QTimer m_limitTimer;
};
