#include "core/run/Debugger.h"
#include "core/run/PreviewFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/Interpreters.h"
#include "support/QtPrinters.h"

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

} // namespace

TEST(Debugger, RunsTheDocumentInItsFolderWithOutputInTheFile) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    Site site;
    const TRunResult result = TDebugger().RunDocument(PhpCliPath(), site.document, site.output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(ReadBytes(site.output),
              ("head|" + site.folder + "|" + site.document + "|123").toUtf8());
}

TEST(Debugger, RunsCgiInterpreterAsAWebServerWouldAndDropsItsHeaders) {
    ASSERT_FALSE(PhpCgiPath().isEmpty());
    Site site;
    const TRunResult result = TDebugger().RunDocument(PhpCgiPath(), site.document, site.output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(result.Charset, "UTF-8");
    EXPECT_EQ(ReadBytes(site.output),
              ("head|" + site.folder + "|" + site.document + "|123").toUtf8());
}

TEST(Debugger, PathsReachTheProgramWholeWithoutAShell) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    const QString document =
        WriteBytes(dir.filePath("a \"b\" $(touch x); touch y.php"), "<?php echo 'safe';");
    const QString output = dir.filePath("out.htm");
    const TRunResult result = TDebugger().RunDocument(PhpCliPath(), document, output);
    EXPECT_EQ(result.State, Outcome::Finished);
    EXPECT_EQ(ReadBytes(output), "safe");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("y.php")));
}

TEST(Debugger, ScriptThatNeverEndsIsStoppedAtTheLimitKeepingItsOutput) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    const QString document =
        WriteBytes(dir.filePath("loop.php"), "<?php echo 'started'; while (true) usleep(1000);");
    const QString output = dir.filePath("out.htm");
    TDebugger debugger;
    debugger.TimeLimit = 2s;
    const TRunResult result = debugger.RunDocument(PhpCliPath(), document, output);
    EXPECT_EQ(result.State, Outcome::TimedOut);
    EXPECT_EQ(ReadBytes(output), "started");
}

TEST(Debugger, WaitHandlerCanCancelTheRun) {
    ASSERT_FALSE(PhpCliPath().isEmpty());
    QTemporaryDir dir;
    const QString document = WriteBytes(dir.filePath("loop.php"), "<?php while (true) {}");
    TDebugger debugger;
    int asked = 0;
    debugger.OnWaiting = [&asked] { return ++asked < 3; };
    const TRunResult result = debugger.RunDocument(PhpCliPath(), document, dir.filePath("out.htm"));
    EXPECT_EQ(result.State, Outcome::Cancelled);
    EXPECT_EQ(asked, 3);
}

TEST(Debugger, ProgramThatCannotStartLeavesAnEmptyOutputFile) {
    QTemporaryDir dir;
    const QString output = WriteBytes(dir.filePath("out.htm"), "old");
    const TRunResult result =
        TDebugger().RunCaptured(dir.path(), dir.filePath("no such program"), output, {});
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
