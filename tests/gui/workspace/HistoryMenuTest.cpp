// The recent files: recorded as documents close, listed under "История", cleared, kept at exit.
#include "core/settings/IniFile.h"
#include "core/workspace/History.h"
#include "support/AppFixture.h"

#include <QMenu>

namespace {

class HistoryMenuTest : public AppFixture {
protected:
    // The pointer comes from the app built with the fixture, so a test that rebuilds the app has
    // to look the menu up again, as the clearing test does.
    QMenu* menu = app->Commands->Menu("smiHistory");

    // The entries of the submenu as it shows them when opened.
    QStringList Entries() {
        // Emitting the signal by hand lets the submenu refill its entries as on opening, without
        // popping anything up; the later calls made only before a trigger rely on this refill.
        emit menu->aboutToShow();
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? "-" : action->text());
        return texts;
    }
    void OpenAndClose(const QString& name) {
        ASSERT_TRUE(Open(name, "<?php\n"));
        ASSERT_TRUE(Documents->CloseCurrent());
    }
};

} // namespace

TEST_F(HistoryMenuTest, ClosedFilesAreListedMostRecentFirst) {
    EXPECT_TRUE(Enabled("smiHistory"));
    // With no history, the submenu holds only the separator and the clearing command, and it stays
    // enabled.
    EXPECT_EQ(Entries(), QStringList({"-", "Очистить историю"}));
    Documents->NewDocument();
    ASSERT_TRUE(Documents->CloseCurrent()); // an untitled document leaves no entry
    OpenAndClose("a.php");
    OpenAndClose("b & c.php");
    // Closing a.php again moves it to the top rather than adding it twice, so the list below has
    // a.php once and first.
    OpenAndClose("a.php");
    // The entry for "b & c.php" shows "b && c.php" because in Qt action text a single & marks a
    // shortcut letter, so it is doubled to show literally.
    EXPECT_EQ(Entries(),
              QStringList({home.File("a.php"), home.File("b && c.php"), "-", "Очистить историю"}));
}

TEST_F(HistoryMenuTest, AnEntryReopensItsFileAndAMissingOneIsReported) {
    OpenAndClose("a.php");
    // Refreshes the submenu so that its first action is the only history entry.
    Entries();
    menu->actions().first()->trigger();
    ASSERT_EQ(Documents->Count(), 1);
    EXPECT_EQ(Documents->Current()->FileName, home.File("a.php"));
    ASSERT_TRUE(Documents->CloseCurrent());
    // The file goes after its entry is recorded, so the second trigger reaches a path that no
    // longer exists.
    QFile::remove(home.File("a.php"));
    Entries();
    menu->actions().first()->trigger();
    EXPECT_EQ(Documents->Count(), 0);
    EXPECT_EQ(dialogs->messages.size(), 1);
    EXPECT_EQ(app->History->Count(), 1); // the entry stays
}

TEST_F(HistoryMenuTest, ClearingEmptiesTheMenuAndTheFileAtOnce) {
    // The running app writes Settings.ini as it exits (see the last test), so it goes before the
    // file below is written for the next start to read.
    app.reset();
    home.Write("Settings.ini", "[History]\r\n0=/w/a.php\r\n1=/w/b.php\r\n");
    app = BuildApp({home.Path(), {}, &clock});
    menu = app->Commands->Menu("smiHistory");
    // Four entries: the two paths from the file, the separator and the clearing command.
    EXPECT_EQ(Entries().size(), 4);
    app->Commands->Command("miClearHistory")->trigger();
    EXPECT_EQ(Entries(), QStringList({"-", "Очистить историю"}));
    // Clearing rewrites the file at once, not only at exit.
    EXPECT_TRUE(IniFile(home.File("Settings.ini")).ReadSection("History").isEmpty());
    app.reset();
    // The exit does not write the cleared entries back.
    EXPECT_TRUE(IniFile(home.File("Settings.ini")).ReadSection("History").isEmpty());
}

TEST_F(HistoryMenuTest, TheExitWritesTheHistoryOfTheFilesItClosed) {
    ShowActive();
    OpenAndClose("a.php");
    ASSERT_TRUE(Open("b.php", "<?php\n"));
    ASSERT_TRUE(window.close()); // closing the window closes b.php too
    // b.php comes first because the window's close closed it after a.php.
    EXPECT_EQ(IniFile(home.File("Settings.ini")).ReadSectionValues("History"),
              QStringList({home.File("b.php"), home.File("a.php")}));
}
