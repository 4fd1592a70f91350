// The run and check commands in the real application: a run goes on in the background as the
// program's long work, keeps other long work from starting, and exit asks before stopping it.
#include "core/LongWork.h"
#include "core/run/PreviewFile.h"
#include "documents/EditorPositions.h"
#include "gui/run/UrlCatcher.h"
#include "run/DebugList.h"
#include "run/RunController.h"
#include "support/AppFixture.h"
#include "support/Interpreters.h"
#include "support/WaitFor.h"
#include "ui/ResultsPanel.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Sets the application's interpreter to the PHP CLI and drops the messages from start-up. Each
// test has its own site folder for the scripts it writes.
class RunCommandsTest : public AppFixture {
protected:
    QTemporaryDir site;
    RunController* runner = window.findChild<RunController*>();

    RunCommandsTest() {
        dialogs->messages.clear();
        Options->PHP.Interpreter = PhpCliPath();
    }
    // Opens a script that never ends, saved in the site folder.
    void OpenEndlessScript() {
        // ASSERT_NE only returns from this helper, so a failed open does not stop the calling test
        // by itself.
        ASSERT_NE(Documents->OpenFile(
                      WriteBytes(site.filePath("loop.php"), "<?php while (true) usleep(1000);")),
                  nullptr);
    }
};

TEST_F(RunCommandsTest, WhileARunGoesOnNoOtherLongWorkStarts) {
    OpenEndlessScript();
    // Each of the three commands must take the long-work slot, disable every command that starts
    // long work while leaving exit enabled, and give the slot back once the debugger is stopped.
    for (const char* command : {"actRun", "actRunExternal", "actRunDebug"}) {
        SCOPED_TRACE(command);
        Run(command);
        ASSERT_TRUE(app->Work.Busy());
        for (const char* other : {"actRun", "actRunExternal", "actRunDebug", "actFindFiles"})
            EXPECT_FALSE(Enabled(other)) << other;
        EXPECT_TRUE(Enabled("actExit"));
        runner->Debugger().Stop();
        EXPECT_FALSE(app->Work.Busy());
        for (const char* other : {"actRun", "actRunExternal", "actRunDebug", "actFindFiles"})
            EXPECT_TRUE(Enabled(other)) << other;
    }
    // A stopped preview shows nothing and leaves no output; a stopped check says so.
    EXPECT_EQ(QDir(site.path()).entryList(QDir::Files), QStringList{"loop.php"});
    auto* list = qobject_cast<TDebugList*>(app->Workbench.dpResult->List(TResultsPanel::Debug));
    // Only actRunDebug adds a row, so the list holds exactly one.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->Messages()[0].Description, "Проверка отменена");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(RunCommandsTest, ExitDuringARunAsksAndStopsItOnlyWhenTheUserAgrees) {
    OpenEndlessScript();
    Run("actRunDebug");
    dialogs->buttons = {QMessageBox::No};
    // The No answer keeps the window open and the check running.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs->messages,
              QStringList{"Идёт проверка кода. Остановить её и выйти из программы?\t"});
    EXPECT_TRUE(runner->Debugger().Running());

    dialogs->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(runner->Debugger().Running());
    EXPECT_FALSE(app->Work.Busy());
}

TEST_F(RunCommandsTest, ShowingAMessagesSourceKeepsTheCaretsColumn) {
    TDocument* document = Open("page.php", "<?php\necho 'first';\nx;\necho 'fourth';\n");
    // The caret starts on the second line at column 7. Each case double-clicks a message naming a
    // line, and the caret moves there, keeping its column where the line allows.
    TEditorPositions(*Editor()).SetCaret({1, 7});
    auto* list = qobject_cast<TDebugList*>(app->Workbench.dpResult->List(TResultsPanel::Debug));
    struct Case {
        QString line;
        TTextPosition caret;
    } cases[] = {{"4", {3, 7}}, {"3", {2, 2}}, {"1", {0, 2}}, {"", {0, 2}}};
    for (const Case& c : cases) {
        list->ClearMessages();
        list->AddCheckMessage({TDebugInfo::Error, c.line, "e", document->FileName});
        list->setCurrentItem(list->topLevelItem(0));
        emit list->itemDoubleClicked(list->topLevelItem(0), 0);
        EXPECT_EQ(TEditorPositions(*Editor()).Caret(), c.caret) << c.line.toStdString();
    }
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(RunCommandsTest, NoPreviewFileOutlivesTheProgram) {
    UrlCatcher browser;
    ASSERT_NE(Documents->OpenFile(WriteBytes(site.filePath("page.php"), "<?php echo 1;")), nullptr);
    for (const char* command : {"actRun", "actRunExternal"}) {
        Run(command);
        ASSERT_TRUE(WaitForSignal(runner, &RunController::RunFinished));
    }
    // The script plus one output file from each of the two runs.
    EXPECT_EQ(QDir(site.path()).entryList(QDir::Files).size(), 3);
    app.reset(); // the preview window is still open
    // Closing the application removes both outputs, even the one the open preview window shows,
    // and it leaves no list of preview files in the home folder.
    EXPECT_EQ(QDir(site.path()).entryList(QDir::Files), QStringList{"page.php"});
    EXPECT_FALSE(QFileInfo::exists(home.File("PreviewFiles.txt")));
}

TEST_F(RunCommandsTest, PreviewFilesACrashLeftGoAtTheNextStart) {
    app.reset();
    // Simulates a crash: the list names one file made by CreatePreviewFile and one preview-named
    // file the program did not make. Starting again removes only the first.
    const QString left = CreatePreviewFile(site.path());
    const QString theirs = WriteBytes(site.filePath("Untitled0~tps~.htm"), "their own");
    home.Write("PreviewFiles.txt", (left + "\n" + theirs).toUtf8());
    app = BuildApp({home.Path(), {}, &clock});
    EXPECT_EQ(QDir(site.path()).entryList(QDir::Files), QStringList{"Untitled0~tps~.htm"});
}

} // namespace
