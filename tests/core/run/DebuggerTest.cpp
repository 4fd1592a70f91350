#include "core/run/Debugger.h"
#include "core/run/PreviewFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/run/AwaitRun.h"
#include "support/EventLoopTest.h"
#include "support/Files.h"
#include "support/Interpreters.h"
#include "support/ManualClock.h"
#include "support/QtPrinters.h"
#include "support/WaitFor.h"

using namespace std::chrono_literals;
using Outcome = TRunResult::Outcome;

namespace {

// A document in a folder whose path has spaces, with a file it includes relatively.
struct Site {
    QTemporaryDir root;
    QString folder = root.filePath("my site/с пробелами");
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
        EXPECT_TRUE(WaitForFileBytes(output, "started"));
    }
    std::optional<TRunResult> ended;
};

TEST_F(DebuggerTest, RunsTheDocumentInItsFolderWithOutputInTheFile) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    Site site;
    const TRunResult result = RunDocument(PhpCliPath(), site.document, site.output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(ReadBytes(site.output),
              ("head|" + site.folder + "|" + site.document + "|123").toUtf8());
    EXPECT_FALSE(debugger.Running());
}

TEST_F(DebuggerTest, RunsCgiInterpreterAsAWebServerWouldAndDropsItsHeaders) {
    ASSERT_FALSE(PhpCgiPath().isEmpty());
    Site site;
    const TRunResult result = RunDocument(PhpCgiPath(), site.document, site.output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(result.Charset, "UTF-8");
    EXPECT_EQ(ReadBytes(site.output),
              ("head|" + site.folder + "|" + site.document + "|123").toUtf8());
}

TEST_F(DebuggerTest, PathsReachTheProgramWholeWithoutAShell) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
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
        debugger.RunCaptured(dir.path(), dir.filePath("no such program"), output, {},
                             std::move(done));
    });
    EXPECT_EQ(result.State, Outcome::NotStarted);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_EQ(ReadBytes(output), "");
}

TEST(Debugger, InterpreterFoundOnlyForAnExistingFile) {
    QTemporaryDir dir;
    EXPECT_FALSE(TDebugger::InterpreterFound(""));
    EXPECT_FALSE(TDebugger::InterpreterFound(dir.path()));
    EXPECT_FALSE(TDebugger::InterpreterFound(dir.filePath("php")));
    EXPECT_TRUE(TDebugger::InterpreterFound(WriteBytes(dir.filePath("php"), "")));
}

} // namespace
