#pragma once

#include "core/run/DebugInfo.h"

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

class QProcess;
class TClock;

inline constexpr std::chrono::milliseconds kDefaultRunTimeLimit{30000};
// How often a running program's time is held against the limit.
inline constexpr std::chrono::milliseconds kTimeLimitCheckInterval{100};
inline constexpr qint64 kDefaultOutputLimit = 64 * 1024 * 1024;
// What a run keeps of its standard error; the rest is dropped.
inline constexpr qsizetype kErrorOutputLimit = 256 * 1024;

// A time limit in seconds as messages show it: "30", "1.5".
QString LimitSeconds(std::chrono::milliseconds limit);

struct TRunResult {
    enum class Outcome {
        Finished,     // the program ended by itself
        NotStarted,   // it could not be started; Error says why
        TimedOut,     // it ran past the time limit and was stopped
        Cancelled,    // Stop was called
        OutputCapped, // it wrote more than the output limit and was stopped
        OutputFailed, // its output could not be written to the file and it was stopped; Error says
                      // why
    };
    Outcome State = Outcome::Finished;
    int ExitCode = 0;
    QString Error;
    QString Charset;        // the charset a CGI interpreter announced, empty otherwise
    QByteArray ErrorOutput; // what it wrote to standard error, at most kErrorOutputLimit bytes
};

// Runs external programs, the PHP interpreter above all, hidden and bounded in time and output,
// one at a time, without blocking: a run starts and returns at once, and its completion is
// called from the event loop when the program has ended. Each program leads a process group of
// its own, and whatever is left of the group is killed when the run ends, however it ends, so
// no child of a script outlives its run. Check messages go to OnMessage.
class TDebugger : public QObject {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const TDebugInfo&)>;
    using RunDone = std::function<void(const TRunResult&)>;
    using CheckDone = std::function<void(const QList<TDebugInfo>&)>;

    // `clock` times the runs against TimeLimit.
    explicit TDebugger(const TClock& clock, MessageSink onMessage = {});
    // Kills a program still running, with its group, without calling its completion.
    ~TDebugger() override;

    MessageSink OnMessage;
    // A program still running after this long is stopped.
    std::chrono::milliseconds TimeLimit = kDefaultRunTimeLimit;
    // A program that writes more than this many bytes to its output file is stopped.
    qint64 OutputLimit = kDefaultOutputLimit;

    // True from the start of a run until its completion has been called.
    bool Running() const { return m_process != nullptr; }

    // Starts `programPath` with `arguments` (no shell) in `workFolder`, standard output written
    // to `outputFile` (replaced) up to OutputLimit bytes, no standard input, standard error kept
    // in the result. `done` gets the result once the program has ended or been stopped; what it
    // wrote until then stays in the file. Starting while another run goes on throws
    // std::logic_error.
    void
    RunCaptured(const QString& workFolder, const QString& programPath, const QString& outputFile,
                const QStringList& arguments, RunDone done,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

    // Runs the saved document with the interpreter in the document's folder, its output in
    // `outputFile`, showing every error, notice and warning in the output whatever the user's
    // php.ini says. php-cgi gets the environment of a web server, and its header lines are taken
    // off the output. What the interpreter wrote to standard error (or why it did not start)
    // goes to OnMessage, then the result to `done`.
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
    using Outcome = TRunResult::Outcome;
    using Completion = std::function<void(const TRunResult&, QProcess&)>;

    // A new process for a run; throws while another runs.
    QProcess* NewProcess();
    // Starts `process`, configured by the caller, in a group of its own and times it. A
    // non-empty `refusal` completes the run as not started, for that reason, instead.
    void Launch(QProcess* process, Completion completion, const QString& refusal = {});
    void Complete(TRunResult result);
    // Kills the program's group and completes at once.
    void StopWith(Outcome outcome);
    // Kills the program's group; the run completes with `outcome` when the program has gone.
    void StopSoon(Outcome outcome, const QString& error = {});
    // Move what the program has written from its channels to the output file and the kept
    // standard error.
    void TakeOutput();
    void TakeErrorOutput();
    void Report(const QList<TDebugInfo>& infos) const;

    const TClock& m_clock;
    QProcess* m_process = nullptr;
    qint64 m_group = 0; // the running program's process id, the id of its group
    Completion m_completion;
    std::chrono::milliseconds m_started{};
    // Tells the signals of an ended run from those of the current one.
    unsigned m_run = 0;
    QTimer m_limitTimer;
    QFile m_output;
    qint64 m_outputRoom = 0;
    QByteArray m_errorOutput;
    // Set when the run was stopped for a reason of its own, before the program has gone.
    std::optional<Outcome> m_stopping;
    QString m_stopError;
};
