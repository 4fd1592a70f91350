// Walks the whole command table: caption, hint, shortcut, category and the enabling rule of
// every action with no document, an unmodified document, a modified one and a selection.
#include "gui/commands/CommandRows.h"
#include "ui/Commands.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Default-constructed state, the first column of Row::enabled.
TCommandState NoDocument() {
    return {};
}
// Second column: a document is open; CanPaste is set too, which actEditPaste's "-+++" needs.
TCommandState Unmodified() {
    TCommandState s;
    s.HasDocument = true;
    s.CanPaste = true;
    return s;
}
// Third column: adds Modified, AnyModified and CanUndo, which turn on "--++" rows such as
// actFileSave and actEditUndo.
TCommandState Modified() {
    TCommandState s = Unmodified();
    s.Modified = s.AnyModified = s.CanUndo = true;
    return s;
}
// Fourth column: adds a selection and redo, the only state that enables "---+" rows such as
// actEditCut and actEditRedo.
TCommandState Selected() {
    TCommandState s = Modified();
    s.Selection = s.CanRedo = true;
    return s;
}

class CommandTableTest : public ::testing::Test {
protected:
    // Parent passed to TCommands and to every handler registration.
    QWidget window;
    TCommands commands{&window};

    // Registers a no-op handler for every table action; without a handler an action stays disabled
    // in any state, as ACommandWithNothingToRunStaysDisabled shows.
    void HandleAll() {
        for (QAction* action : commands.TableActions())
            commands.Handle(action->objectName(), &window, [] {});
    }
};

TEST_F(CommandTableTest, EveryActionHasItsCaptionHintShortcutCategoryAndRule) {
    HandleAll();
    const QList<QAction*> actions = commands.TableActions();
    // The counts are checked first so that indexing actions by table row stays in range.
    ASSERT_EQ(actions.size(), qsizetype(std::size(kTable)));
    const TCommandState states[] = {NoDocument(), Unmodified(), Modified(), Selected()};
    for (size_t i = 0; i < std::size(kTable); ++i) {
        const Row& row = kTable[i];
        SCOPED_TRACE(row.name);
        QAction* action = actions[i]; // table order is the action list order
        ExpectDeclared(action, row);
        // Lookup by name must return the very action found at this index.
        EXPECT_EQ(commands.Command(row.name), action);
        for (int s = 0; s < 4; ++s) {
            commands.Update(states[s]);
            // row.enabled[s] selects the state's column, e.g. actFind's "-+++" is disabled only at
            // s == 0.
            EXPECT_EQ(action->isEnabled(), row.enabled[s] == '+') << "state " << s;
        }
    }
}

TEST_F(CommandTableTest, LongWorkDisablesWhatWouldStartMoreAndKeepsTheStopOfFindInFiles) {
    HandleAll();
    // The commands that would start another long job.
    const QStringList starters = {"actFindFiles", "actRun", "actRunExternal", "actRunDebug"};
    TCommandState idle = Selected();
    TCommandState running = idle; // a preview run or a code check
    running.Busy = true;
    TCommandState finding = running;
    // Finding in files is Busy with FindingInFiles added.
    finding.FindingInFiles = true;
    for (QAction* action : commands.TableActions()) {
        const QString name = action->objectName();
        SCOPED_TRACE(name.toStdString());
        commands.Update(idle);
        // The idle result is the baseline, so only the change that Busy makes is checked.
        const bool enabled = action->isEnabled();
        commands.Update(running);
        // Starters that were enabled turn off while busy; every other action keeps its idle state.
        EXPECT_EQ(action->isEnabled(), enabled && !starters.contains(name));
        commands.Update(finding);
        // While finding, actFindFiles alone among the starters keeps its idle state.
        EXPECT_EQ(action->isEnabled(),
                  enabled && (name == "actFindFiles" || !starters.contains(name)));
    }
}

TEST_F(CommandTableTest, ABookmarkChecksItsToggleAndEnablesItsGoTo) {
    HandleAll();
    TCommandState state = Unmodified();
    // Bit n stands for bookmark n: 1u << 3 is 8, only bookmark 3 set.
    state.Bookmarks = 1u << 3;
    commands.Update(state);
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        const QString toggle =
            (n < 2 ? "actToggleBookmark" : "actToggleBookMark") + QString::number(n);
        EXPECT_TRUE(commands.Command(toggle)->isCheckable());
        EXPECT_EQ(commands.Command(toggle)->isChecked(), n == 3);
        EXPECT_EQ(commands.Command("actGotoBookmark" + QString::number(n))->isEnabled(), n == 3);
    }
    // Without a document the toggles are unchecked and the go-to commands disabled.
    state.HasDocument = false;
    commands.Update(state);
    EXPECT_FALSE(commands.Command("actToggleBookMark3")->isChecked());
    // The toggle itself stays enabled, as its "++++" rule allows with no document.
    EXPECT_TRUE(commands.Command("actToggleBookMark3")->isEnabled());
    EXPECT_FALSE(commands.Command("actGotoBookmark3")->isEnabled());
}

TEST_F(CommandTableTest, NavigationFollowsTheHistory) {
    HandleAll();
    // No document, only CanGoBack: the table's "----" rule shows these two follow the history
    // flags, not the document states.
    TCommandState state;
    state.CanGoBack = true;
    commands.Update(state);
    EXPECT_TRUE(commands.Command("actPrevNavItem")->isEnabled());
    EXPECT_FALSE(commands.Command("actNextNavItem")->isEnabled());
}

TEST_F(CommandTableTest, ChecksFollowTheCurrentEditor) {
    HandleAll();
    TCommandState state = Unmodified();
    state.WordWrap = true;
    commands.Update(state);
    EXPECT_TRUE(commands.Command("actWordWrap")->isChecked());
    EXPECT_FALSE(commands.Command("actSpecChars")->isChecked());
    state.WordWrap = false;
    state.SpecialChars = true;
    commands.Update(state);
    EXPECT_FALSE(commands.Command("actWordWrap")->isChecked());
    EXPECT_TRUE(commands.Command("actSpecChars")->isChecked());
    // Find in files is checkable as well, though its check isn't driven by this state.
    EXPECT_TRUE(commands.Command("actFindFiles")->isCheckable());
}

TEST_F(CommandTableTest, ACommandWithNothingToRunStaysDisabled) {
    // No handlers are registered, so even the fullest state enables nothing.
    commands.Update(Selected());
    for (QAction* action : commands.TableActions())
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();

    int runs = 0;
    commands.Handle("actFind", &window, [&runs] { ++runs; });
    commands.Update(Selected());
    EXPECT_TRUE(commands.Command("actFind")->isEnabled());
    // Triggering runs the registered handler exactly once.
    commands.Command("actFind")->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(CommandTableTest, ASubmenuCanRunOnceFilledOrHoldingACommandThatCan) {
    commands.AddItem("miA", "A", TEnableRule::Document);
    // miSub's only child miA has no handler yet, so the submenu has nothing to run and stays
    // disabled.
    commands.AddMenu("miSub", "Sub", TEnableRule::Document, {"miA"});
    // miList has no child commands and no fill callback yet, so it stays disabled as well.
    commands.AddMenu("miList", "List");
    commands.Update(Unmodified());
    EXPECT_FALSE(commands.Command("miSub")->isEnabled());
    EXPECT_FALSE(commands.Command("miList")->isEnabled());

    commands.Handle("miA", &window, [] {});
    QStringList filled;
    commands.Fill("miList", &window, [&filled](QMenu*) { filled << "opened"; });
    commands.Update(Unmodified());
    // miSub is now enabled through its handled child, miList through its fill callback.
    EXPECT_TRUE(commands.Command("miSub")->isEnabled());
    EXPECT_TRUE(commands.Command("miList")->isEnabled());
    commands.Update(NoDocument());
    // The Document rule still applies: a handled child isn't enough without a document.
    EXPECT_FALSE(commands.Command("miSub")->isEnabled());
    // Showing the menu calls its fill callback with it.
    emit commands.Menu("miList")->aboutToShow();
    EXPECT_EQ(filled, QStringList{"opened"});
}

TEST_F(CommandTableTest, WiringAnUnknownNameFailsInEveryBuild) {
    // Wiring fails by throwing std::logic_error, which the test expects in any build.
    EXPECT_THROW(commands.Handle("actNoSuchCommand", &window, [] {}), std::logic_error);
    EXPECT_THROW(commands.Fill("miNoSuchMenu", &window, [](QMenu*) {}), std::logic_error);
    // A command is no submenu to fill.
    EXPECT_THROW(commands.Fill("actFind", &window, [](QMenu*) {}), std::logic_error);
    commands.Update(Selected());
    // The failed Fill registered nothing, so actFind still has no handler and stays disabled.
    EXPECT_FALSE(commands.Command("actFind")->isEnabled());
}

TEST_F(CommandTableTest, StateChangesAreEvaluatedOnceTheEventLoopRuns) {
    HandleAll();
    TCommandState state;
    // Update() without a state reads it from this source.
    commands.SetStateSource([&state] { return state; });
    commands.Update();
    EXPECT_FALSE(commands.Command("actFind")->isEnabled());
    state = Unmodified();
    commands.ScheduleUpdate();
    // ScheduleUpdate defers the work, so the changed state isn't applied yet.
    EXPECT_FALSE(commands.Command("actFind")->isEnabled());
    // The event loop runs the deferred update, which reads the new state from the source.
    QCoreApplication::processEvents();
    EXPECT_TRUE(commands.Command("actFind")->isEnabled());
}

} // namespace
