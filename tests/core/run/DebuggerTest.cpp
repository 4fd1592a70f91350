/*
 * Runs real PHP interpreters through TDebugger and checks what a run leaves behind: the output
 * file, the TRunResult given to the callback, the Finished signal and the Running state. Time
 * comes from a ManualClock, and tests call CheckTimeLimit themselves, so a limit is crossed only
 * when a test advances the clock. RunDocument waits for the result through AwaitRun.
 * StartEndlessScript starts a run without waiting and records its result in ended. Further cases
 * cover shell-free argument passing, one run at a time, ending forked and background processes,
 * the output cap, and errors reported through OnMessage.
 */
#include "core/run/Debugger.h"
#include "core/run/PreviewFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/run/AwaitRun.h"
#include "core/run/DebugInfoPrinter.h"
#include "support/EventLoopTest.h"
#include "support/Files.h"
#include "support/Interpreters.h"
#include "support/ManualClock.h"
#include "support/Processes.h"
#include "support/QtPrinters.h"
#include "support/WaitFor.h"

using namespace std::chrono_literals;
using Outcome = TRunResult::Outcome;

namespace {

// A document in a folder whose path has spaces, with a file it includes relatively.
struct Site {
    QTemporaryDir root;
    // Built after root, since members are initialised in declaration order and this one needs
    // root's path; the folder name has spaces and non-ASCII letters.
    QString folder = root.filePath("my site/с пробелами");
    // The page prints its working folder and SCRIPT_FILENAME between bars, so the expected output
    // shows where, and under which path, the interpreter ran it.
    QString document = WriteBytes(folder + "/page one.php",
                                  "<?php include 'parts/head.php';\n"
                                  "echo getcwd(), '|', $_SERVER['SCRIPT_FILENAME'] ?? '', '|';\n"
                                  "for ($i = 1; $i <= 3; $i++) echo $i;\n");
    QString part = WriteBytes(folder + "/parts/head.php", "<?php echo 'head|';\n");
    QString output = CreatePreviewFile(folder);
};

class DebuggerTest : public EventLoopTest {
protected:
    ManualClock clock;
    // Tied to the manual clock, so time limits count only the time a test adds with Advance.
    TDebugger debugger{clock};

    TRunResult RunDocument(const QString& interpreter, const QString& document,
                           const QString& output) {
        return AwaitRun(debugger, [&](TDebugger::RunDone done) {
            debugger.RunDocument(interpreter, document, output, std::move(done));
        });
    }
    // Starts a script that writes "started" and never ends, and waits until it has written it;
    // its result goes to `ended`.
    void StartEndlessScript(const QTemporaryDir& dir, const QString& output) {
        const QString document = WriteBytes(dir.filePath("loop.php"),
                                            "<?php echo 'started'; while (true) usleep(1000);");
        debugger.RunDocument(PhpCliPath(), document, output,
                             [this](const TRunResult& result) { ended = result; });
        // Waiting for the text ensures the interpreter is really running before a test moves the
        // clock or stops it.
        EXPECT_TRUE(WaitForFileBytes(output, "started"));
    }
    // Stays empty until the run's callback fires. Tests read it right after CheckTimeLimit or
    // Stop, so those calls deliver the result before returning.
    std::optional<TRunResult> ended;
};

TEST_F(DebuggerTest, RunsTheDocumentInItsFolderWithOutputInTheFile) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    Site site;
    const TRunResult result = RunDocument(PhpCliPath(), site.document, site.output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(result.ExitCode, 0);
    // Order matters: the included part, then the document's folder, its full path, and 123.
    // Nothing else may reach the file.
    EXPECT_EQ(ReadBytes(site.output),
              ("head|" + site.folder + "|" + site.document + "|123").toUtf8());
    EXPECT_FALSE(debugger.Running());
}

TEST_F(DebuggerTest, RunsCgiInterpreterAsAWebServerWouldAndDropsItsHeaders) {
    ASSERT_FALSE(PhpCgiPath().isEmpty());
    Site site;
    const TRunResult result = RunDocument(PhpCgiPath(), site.document, site.output);
    EXPECT_EQ(result.State, Outcome::Finished);
    // The CGI interpreter's headers do not reach the file, whose bytes match the CLI run, while
    // the result reports UTF-8 as the charset.
    EXPECT_EQ(result.Charset, "UTF-8");
    EXPECT_EQ(ReadBytes(site.output),
              ("head|" + site.folder + "|" + site.document + "|123").toUtf8());
}

TEST_F(DebuggerTest, PathsReachTheProgramWholeWithoutAShell) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    // The name holds quotes, a command substitution and a semicolon. Had it passed through a
    // shell, touch would create x or y.php, which the last two checks rule out.
    const QString document =
        WriteBytes(dir.filePath("a \"b\" $(touch x); touch y.php"), "<?php echo 'safe';");
    const QString output = dir.filePath("out.htm");
    const TRunResult result = RunDocument(PhpCliPath(), document, output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(ReadBytes(output), "safe");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("y.php")));
}

TEST_F(DebuggerTest, ScriptThatNeverEndsIsStoppedAtTheLimitKeepingItsOutput) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    const QString output = dir.filePath("out.htm");
    debugger.TimeLimit = 2s;
    int finished = 0;
    QObject::connect(&debugger, &TDebugger::Finished, [&finished] { ++finished; });
    StartEndlessScript(dir, output);
    // One millisecond short of the 2 s limit, the run goes on and Finished has not fired. At
    // exactly 2 s it ends as TimedOut, so reaching the limit is enough.
    clock.Advance(2s - 1ms);
    debugger.CheckTimeLimit();
    EXPECT_TRUE(debugger.Running());
    EXPECT_EQ(finished, 0);
    clock.Advance(1ms);
    debugger.CheckTimeLimit();
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->State, Outcome::TimedOut);
    EXPECT_FALSE(debugger.Running());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ReadBytes(output), "started");
}

TEST_F(DebuggerTest, StopEndsTheRunAtOnceAsCancelled) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    StartEndlessScript(dir, dir.filePath("out.htm"));
    EXPECT_TRUE(debugger.Running());
    // Stop ends the run before it returns: the callback has already received Cancelled.
    debugger.Stop();
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->State, Outcome::Cancelled);
    EXPECT_FALSE(debugger.Running());
}

TEST_F(DebuggerTest, OneProgramRunsAtATime) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    const QString document = WriteBytes(dir.filePath("loop.php"), "<?php while (true) {}");
    debugger.RunDocument(PhpCliPath(), document, dir.filePath("a.htm"), {});
    // A second run while one is going throws std::logic_error and must not create its output file.
    EXPECT_THROW(debugger.RunDocument(PhpCliPath(), document, dir.filePath("b.htm"), {}),
                 std::logic_error);
    debugger.Stop();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("b.htm")));
}

TEST_F(DebuggerTest, ADebuggerFreedDuringARunEndsItWithoutCompleting) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    const QString document = WriteBytes(dir.filePath("loop.php"), "<?php while (true) {}");
    bool completed = false;
    {
        // Destroyed while the script loops; the callback must never be called.
        TDebugger freed(clock);
        freed.RunDocument(PhpCliPath(), document, dir.filePath("out.htm"),
                          [&completed](const TRunResult&) { completed = true; });
    }
    EXPECT_FALSE(completed);
}

TEST_F(DebuggerTest, ProgramThatCannotStartLeavesAnEmptyOutputFile) {
    QTemporaryDir dir;
    const QString output = WriteBytes(dir.filePath("out.htm"), "old");
    const TRunResult result = AwaitRun(debugger, [&](TDebugger::RunDone done) {
        // A program path that does not exist gives NotStarted with an error text, and the old
        // bytes of the output file are still cleared.
        debugger.RunCaptured(dir.path(), dir.filePath("no such program"), output, {},
                             std::move(done));
    });
    EXPECT_EQ(result.State, Outcome::NotStarted);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_EQ(ReadBytes(output), "");
}

// A script that forks a child, writes the child's process id to "child.pid", then runs until
// it is stopped.
struct ForkingScript {
    QTemporaryDir dir;
    // child.pid is written relative to the working folder, which is dir because a document runs in
    // its own folder.
    QString document =
        WriteBytes(dir.filePath("fork.php"), "<?php\n"
                                             "$child = pcntl_fork();\n"
                                             "if ($child === 0) { while (true) usleep(1000); }\n"
                                             "file_put_contents('child.pid', $child);\n"
                                             "echo 'started';\n"
                                             "while (true) usleep(1000);\n");
    QString output = dir.filePath("out.htm");

    // pcntl_fork returns 0 in the child and the child's id in the parent, so only the parent
    // writes the file, and it holds the child's process id.
    qint64 Child() const { return ReadBytes(dir.filePath("child.pid")).toLongLong(); }
};

TEST_F(DebuggerTest, AForkedChildGoesWithTheScriptAtTheLimitOnStopAndAtExit) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    // Three ways a run ends: the time limit, Stop, and freeing the debugger while the run is still
    // going. Each time, the forked child must exit too, not only the interpreter.
    const std::function<void(TDebugger&)> ends[] = {
        [this](TDebugger& running) {
            clock.Advance(running.TimeLimit);
            running.CheckTimeLimit();
        },
        [](TDebugger& running) { running.Stop(); },
        [](TDebugger&) {}, // the debugger goes with the program
    };
    for (const auto& end : ends) {
        ForkingScript script;
        auto running = std::make_unique<TDebugger>(clock);
        running->RunDocument(PhpCliPath(), script.document, script.output, {});
        // The parent echoes 'started' only after writing child.pid, so the file is complete once
        // the text appears.
        ASSERT_TRUE(WaitForFileBytes(script.output, "started"));
        const qint64 child = script.Child();
        ASSERT_TRUE(ProcessRuns(child));
        end(*running);
        running.reset();
        EXPECT_TRUE(WaitForProcessGone(child)) << child;
    }
}

TEST_F(DebuggerTest, WhatTheScriptLeftRunningGoesWhenItEnds) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    // exec hands the command to the shell, which starts sleep in the background and echoes its id.
    // The script then ends normally, yet that sleep must not outlive the run.
    const QString document = WriteBytes(dir.filePath("background.php"),
                                        "<?php echo exec('sleep 600 > /dev/null 2>&1 & echo $!');");
    const QString output = dir.filePath("out.htm");
    const TRunResult result = RunDocument(PhpCliPath(), document, output);
    EXPECT_EQ(result.State, Outcome::Finished);
    const qint64 background = ReadBytes(output).toLongLong();
    ASSERT_GT(background, 1);
    EXPECT_TRUE(WaitForProcessGone(background)) << background;
}

TEST_F(DebuggerTest, OutputBeyondTheLimitStopsTheScriptAndKeepsTheLimit) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    // 1 MiB, exactly 16 of the 64 KiB chunks the scripts write.
    constexpr qint64 kLimit = 1 << 20;
    debugger.OutputLimit = kLimit;
    const QString output = dir.filePath("out.htm");
    struct Case {
        QByteArray script;
        Outcome outcome;
    } cases[] = {
        {"<?php while (true) echo str_repeat('1', 1 << 16);", Outcome::OutputCapped},
        {"<?php for ($i = 0; $i < 16; $i++) echo str_repeat('1', 1 << 16);", Outcome::Finished},
    };
    // The endless writer ends as OutputCapped. The second script writes 16 × 64 KiB = 1 MiB,
    // exactly the limit, and ends as Finished, so reaching the cap is not exceeding it. Either way
    // the file holds exactly kLimit bytes.
    for (const Case& c : cases) {
        const QString document = WriteBytes(dir.filePath("flood.php"), c.script);
        const TRunResult result = RunDocument(PhpCliPath(), document, output);
        EXPECT_EQ(result.State, c.outcome) << c.script.toStdString();
        EXPECT_EQ(ReadBytes(output), QByteArray(kLimit, '1')) << c.script.toStdString();
    }
}

// While alive, the interpreter reads its php.ini from a folder of the test's own.
class PhpIni {
public:
    // Saves the current PHPRC so the destructor can restore it; PHPRC names the folder PHP reads
    // php.ini from.
    explicit PhpIni(const QByteArray& ini) : m_old(qgetenv("PHPRC")) {
        WriteBytes(m_dir.filePath("php.ini"), ini);
        qputenv("PHPRC", m_dir.path().toUtf8());
    }
    ~PhpIni() {
        if (m_old.isEmpty())
            qunsetenv("PHPRC");
        else
            qputenv("PHPRC", m_old);
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_old;
};

TEST_F(DebuggerTest, AFailingScriptShowsWhyInItsPageAndInTheMessages) {
    QList<TDebugInfo> messages;
    debugger.OnMessage = [&messages](const TDebugInfo& info) { messages << info; };
    // A php.ini that hides every error from the page.
    const PhpIni ini("display_errors=Off\nerror_reporting=0\nlog_errors=On\n");
    QTemporaryDir dir;
    const QString output = dir.filePath("out.htm");
    struct Case {
        QString interpreter;
        QByteArray script;
        std::uint8_t kind;
        QString line;
        QByteArray shown;
    } cases[] = {
        {PhpCliPath(), "<?php\necho 'a';\nfunction f( {\n", TDebugInfo::Error, "3", "Parse error"},
        {PhpCliPath(), "<?php\necho $x;\necho 'ok';\n", TDebugInfo::Warning, "2",
         "Undefined variable $x"},
        {PhpCgiPath(), "<?php\nundefined_function();\n", TDebugInfo::Error, "2", "Fatal error"},
    };
    // The parse error stops the script before its echo, while the undefined variable is only a
    // warning and 'ok' still runs. Each case must give exactly one message, on the stated line,
    // naming the document's full path.
    for (const Case& c : cases) {
        ASSERT_FALSE(c.interpreter.isEmpty());
        messages.clear();
        const QString document = WriteBytes(dir.filePath("fails.php"), c.script);
        RunDocument(c.interpreter, document, output);
        EXPECT_TRUE(ReadBytes(output).contains(c.shown)) << ReadBytes(output).toStdString();
        ASSERT_EQ(messages.size(), 1) << c.script.toStdString();
        EXPECT_EQ(messages[0].Kind, c.kind);
        EXPECT_EQ(messages[0].Line, c.line);
        EXPECT_EQ(messages[0].FileName, document);
    }
}

} // namespace
