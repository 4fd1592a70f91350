// The run and check commands in the real application: a run goes on in the background as the
// program's long work, keeps other long work from starting, and exit asks before stopping it.
#include "core/LongWork.h"
#include "run/DebugList.h"
#include "run/RunController.h"
#include "support/AppFixture.h"
#include "support/Interpreters.h"
#include "support/WaitFor.h"
#include "ui/ResultsPanel.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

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
        ASSERT_NE(Documents->OpenFile(
                      WriteBytes(site.filePath("loop.php"), "<?php while (true) usleep(1000);")),
                  nullptr);
    }
};

TEST_F(RunCommandsTest, WhileARunGoesOnNoOtherLongWorkStarts) {
    OpenEndlessScript();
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
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->Messages()[0].Description, "Проверка отменена");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST_F(RunCommandsTest, ExitDuringARunAsksAndStopsItOnlyWhenTheUserAgrees) {
    OpenEndlessScript();
    Run("actRunDebug");
    dialogs->buttons = {QMessageBox::No};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(dialogs->messages,
              QStringList{"Идёт проверка кода. Остановить её и выйти из программы?\t"});
    EXPECT_TRUE(runner->Debugger().Running());

    dialogs->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(runner->Debugger().Running());
    EXPECT_FALSE(app->Work.Busy());
}

} // namespace
