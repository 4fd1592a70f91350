// Working sets: saving the window's layout under a name, switching between sets, and the
// current set coming back at the next start.
#include "app/MainLayout.h"
#include "app/Toolbars.h"
#include "core/settings/IniFile.h"
#include "core/workspace/WorkingSet.h"
#include "support/AppFixture.h"
#include "ui/DockPanel.h"
#include "ui/ResultsPanel.h"
#include "workspace/WorkingSetDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>

namespace {

class WorkingSetsTest : public AppFixture {
protected:
    // Answers the next working-set dialog: picks or types `name`, then OK (or Cancel).
    void AnswerDialog(const QString& name, bool ok = true) {
        // The working-set dialog is modal, so the command blocks in its own event loop; a zero
        // timer runs inside that loop and finds the visible dialog among the top-level widgets.
        QTimer::singleShot(0, [name, ok] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<TWorkingSetDlg*>(widget);
                    dialog && dialog->isVisible()) {
                    // On an editable list this types the name; on a fixed one it picks the
                    // matching item.
                    dialog->ComboBox1->setCurrentText(name);
                    (ok ? dialog->BtnOk : dialog->BtnCancel)->click();
                }
        });
    }
    void SaveSet(const QString& name) {
        AnswerDialog(name);
        Run("actSaveWorkingSet");
    }
    // Picks a set from the toolbar list, as the user does.
    static void Pick(TApp& app, const QString& name) {
        QComboBox* list = app.Workbench.cbWorkingSet;
        const int index = list->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        // setCurrentIndex does not emit activated, which Qt sends only for user picks, so the
        // signal is emitted by hand.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static QStringList ListNames(const TApp& app) {
        QStringList names;
        for (int i = 0; i < app.Workbench.cbWorkingSet->count(); ++i)
            names << app.Workbench.cbWorkingSet->itemText(i);
        return names;
    }
    // The set entries of "Вид" › "Рабочий набор", the checked one marked "*".
    QStringList MenuNames() const {
        QStringList names;
        for (QAction* action : app->Commands->Menu("miWorkingSet")->actions()) {
            // Only the entries above the first separator are sets.
            if (action->isSeparator())
                break;
            names << action->text() + (action->isChecked() ? "*" : "");
        }
        return names;
    }
    // Lays the window out now, as the event loop would once the layout changed.
    static void Settle(QMainWindow& window) { window.layout()->activate(); }
    static QToolBar* RunBar(const TApp& app) { return app.MainForm->Layout->Toolbars->tbRun; }
};

} // namespace

TEST_F(WorkingSetsTest, ASetBringsBackHiddenPanelsMovedToolbarsAndSizesAlsoAfterARestart) {
    ShowActive();
    TDockPanel* project = app->Workbench.dpProject;
    // "Plain" keeps the layout as the app first shows it.
    SaveSet("Plain");

    // Three changes for the set to restore: a hidden panel, a toolbar moved to the left and a
    // wider project dock.
    app->Workbench.dpResult->hide();
    window.addToolBar(Qt::LeftToolBarArea, RunBar(*app));
    window.resizeDocks({project}, {300}, Qt::Horizontal);
    Settle(window);
    const int width = project->width();
    // Over 250 keeps this width clearly apart from Plain's width, checked below 250 later.
    ASSERT_GT(width, 250);
    SaveSet("Work");
    // "Нет", the no-set entry, comes first; the set just saved becomes the checked one.
    EXPECT_EQ(ListNames(*app), QStringList({"Нет", "Plain", "Work"}));
    EXPECT_EQ(MenuNames(), QStringList({"Нет", "Plain", "Work*"}));

    Pick(*app, "Plain");
    Settle(window);
    EXPECT_TRUE(app->Workbench.dpResult->isVisible());
    EXPECT_EQ(window.toolBarArea(RunBar(*app)), Qt::TopToolBarArea);
    EXPECT_LT(project->width(), 250);
    EXPECT_EQ(MenuNames(), QStringList({"Нет", "Plain*", "Work"}));

    Pick(*app, "Work");
    Settle(window);
    EXPECT_FALSE(app->Workbench.dpResult->isVisible());
    EXPECT_EQ(window.toolBarArea(RunBar(*app)), Qt::LeftToolBarArea);
    EXPECT_EQ(project->width(), width);

    // The next start over the same home comes up with "Work" and its layout.
    app.reset();
    // The exit recorded the current set under [Form].
    EXPECT_EQ(IniFile(home.File("Settings.ini")).ReadString("Form", "CurrentSet", ""), "Work");
    auto next = BuildApp({home.Path(), {}, &clock});
    next->MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(next->MainForm.get()));
    Settle(*next->MainForm);
    EXPECT_EQ(next->Workbench.cbWorkingSet->currentText(), "Work");
    EXPECT_TRUE(next->Workbench.dpResult->isHidden());
    EXPECT_EQ(next->MainForm->toolBarArea(RunBar(*next)), Qt::LeftToolBarArea);
    EXPECT_EQ(next->Workbench.dpProject->width(), width);
}

TEST_F(WorkingSetsTest, TheSaveDialogWantsANameAndOffersTheSavedSets) {
    SaveSet("Work");
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TWorkingSetDlg*>(widget);
                dialog && dialog->isVisible()) {
                EXPECT_EQ(dialog->windowTitle(), "Рабочий набор");
                EXPECT_EQ(dialog->Label1->text(), "Сохранить набор как...");
                EXPECT_TRUE(dialog->ComboBox1->isEditable());
                // (no further comment needed beyond the existing one)
                EXPECT_EQ(dialog->ComboBox1->count(), 1); // "Нет" is no set to save over
                EXPECT_EQ(dialog->ComboBox1->itemText(0), "Work");
                dialog->ComboBox1->setCurrentText("");
                // OK is off while the name is empty and comes on as soon as something is typed.
                EXPECT_FALSE(dialog->BtnOk->isEnabled());
                dialog->ComboBox1->lineEdit()->setText("x");
                EXPECT_TRUE(dialog->BtnOk->isEnabled());
                dialog->BtnCancel->click();
            }
    });
    Run("actSaveWorkingSet");
    // Cancel saves nothing, so the list is unchanged.
    EXPECT_EQ(ListNames(*app), QStringList({"Нет", "Work"}));
}

TEST_F(WorkingSetsTest, ANameThatIsNoFileNameIsRefusedWithAMessage) {
    // Each name is refused with a single message that names it, and nothing is saved.
    for (const char* name : {"../Settings", ".hidden", "нет"}) {
        SaveSet(name);
        EXPECT_EQ(dialogs->messages.size(), 1) << name;
        EXPECT_TRUE(dialogs->messages.first().contains(name)) << name;
        dialogs->messages.clear();
    }
    EXPECT_EQ(ListNames(*app), QStringList({"Нет"}));
    // Hidden files are listed too, so a ".hidden.dst" would be caught.
    EXPECT_TRUE(QDir(home.Path()).entryList({"*.dst"}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(WorkingSetsTest, DeletingPicksFromTheSavedSetsAndLeavesNoneCurrent) {
    SaveSet("Work");
    SaveSet("Home");
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<TWorkingSetDlg*>(widget);
                dialog && dialog->isVisible()) {
                // The delete dialog offers only saved sets, with no typing, and OK stays off until
                // one is picked; index 0 is "Work".
                EXPECT_FALSE(dialog->ComboBox1->isEditable());
                EXPECT_FALSE(dialog->BtnOk->isEnabled());
                dialog->ComboBox1->setCurrentIndex(0);
                dialog->BtnOk->click();
            }
    });
    Run("actDelWorkingSet");
    EXPECT_EQ(ListNames(*app), QStringList({"Нет", "Home"}));
    // Deleting leaves no set current, not even the remaining "Home".
    EXPECT_EQ(app->Workbench.cbWorkingSet->currentText(), "Нет");
    EXPECT_FALSE(QFile::exists(home.File("Work.dst")));
}

TEST_F(WorkingSetsTest, AVanishedCurrentSetStartsWithNone) {
    SaveSet("Work");
    app.reset();
    // The set file goes while the app is down, so the next start finds its recorded current set
    // missing.
    QFile::remove(home.File("Work.dst"));
    auto next = BuildApp({home.Path(), {}, &clock});
    EXPECT_EQ(ListNames(*next), QStringList({"Нет"}));
    EXPECT_EQ(next->Workbench.cbWorkingSet->currentText(), "Нет");
}

TEST_F(WorkingSetsTest, ARefusedLayoutWriteAtExitIsReportedAndTheRestIsWritten) {
    SaveSet("Work");
    // A folder in the set file's place refuses the write.
    ASSERT_TRUE(QFile::remove(home.File("Work.dst")));
    // A folder under the same name cannot be opened for writing.
    ASSERT_TRUE(QDir(home.Path()).mkdir("Work.dst"));
    window.show();
    // The refused write does not stop the exit.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(dialogs->messages, QStringList({"Не могу записать в " + home.File("Work.dst")}));
    // The settings are still written with the current set, despite the failed layout file.
    EXPECT_EQ(IniFile(home.File("Settings.ini")).ReadString("Form", "CurrentSet", ""), "Work");
}
