/*
 * Checks TWorkingSet, which keeps named screen layouts as "<name>.dst" files in a folder and lists
 * them after a first entry, "Нет", that stands for no set. The layout is reached only through a
 * TLayoutKeeper pair of callbacks: one writes it into an IniFile, the other reads it back. At
 * start the set reads Form/CurrentSet and applies that set's file, or the settings file when no
 * set is current. SelectSet, SaveSet, DeleteSet and SaveOnExit change the files and report the
 * list and the current index through the callback given to SetOnSetsChanged.
 */
#include "core/workspace/WorkingSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "core/settings/IniFile.h"
#include "core/workspace/FolderStoreNames.h"
#include "support/Files.h"

namespace {

// The layout on screen as one value; a file that does not describe it leaves it.
struct ScreenLayout {
    // shown stands for the layout on screen; reads counts how often a file was read into it.
    QString shown = "built-in";
    int reads = 0;

    TLayoutKeeper Keeper() {
        // The lambdas capture this, so this object must outlive the working set. Assigning a new
        // value to screen keeps the same object, so the capture stays valid. The reader keeps
        // shown when the key is missing.
        return {[this](IniFile& ini) { ini.WriteString("tbStandard", "Dock", shown); },
                [this](const IniFile& ini) {
                    ++reads;
                    shown = ini.ReadString("tbStandard", "Dock", shown);
                }};
    }
};

class WorkingSetTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString settings = dir.filePath("Settings.ini");
    ScreenLayout screen;
    QStringList toldNames;
    // Starts at -2 so that a report that never comes can be noticed.
    int toldIndex = -2;

    std::unique_ptr<TWorkingSet> Start() {
        auto sets = std::make_unique<TWorkingSet>(dir.path(), settings, screen.Keeper());
        // The constructor has already run, yet the tests see a report right after Start, so
        // SetOnSetsChanged must report the current list at once.
        sets->SetOnSetsChanged([this](const QStringList& names, int current) {
            toldNames = names;
            toldIndex = current;
        });
        return sets;
    }
    void PutSet(const QString& name, const QString& dock) {
        WriteBytes(dir.filePath(name + ".dst"), "[tbStandard]\r\nDock=" + dock.toUtf8() + "\r\n");
    }
    QString Read(const QString& file, const char* section, const char* key) const {
        return IniFile(dir.filePath(file)).ReadString(section, key, "-");
    }
};

} // namespace

TEST_F(WorkingSetTest, ListsTheSetFilesAfterNoneAndTellsTheCurrentOne) {
    PutSet("Work", "left");
    PutSet("Home", "top");
    PutSet(".hidden", "x");
    WriteBytes(dir.filePath("notes.txt"), "");
    // The ".DST" file is not listed, so the extension is matched with its case. The text file and
    // the dot file are skipped, and the names are sorted.
    WriteBytes(dir.filePath("Upper.DST"), "");
    auto sets = Start();
    EXPECT_EQ(toldNames, QStringList({"Нет", "Home", "Work"}));
    EXPECT_EQ(toldIndex, 0);
    EXPECT_EQ(sets->Current(), "Нет");
}

TEST_F(WorkingSetTest, NoneCurrentReadsTheLayoutFromTheSettingsFile) {
    // With no set current, the layout comes from the settings file's own tbStandard section.
    WriteBytes(settings, "[Form]\r\nCurrentSet=Нет\r\n[tbStandard]\r\nDock=right\r\n");
    Start();
    EXPECT_EQ(screen.shown, "right");
}

TEST_F(WorkingSetTest, TheCurrentSetsLayoutIsAppliedAtStart) {
    PutSet("Work", "left");
    // The set file wins over the layout in the settings file; Work sits at index 1, after "Нет".
    WriteBytes(settings, "[Form]\r\nCurrentSet=Work\r\n[tbStandard]\r\nDock=right\r\n");
    auto sets = Start();
    EXPECT_EQ(sets->Current(), "Work");
    EXPECT_EQ(screen.shown, "left");
    EXPECT_EQ(toldIndex, 1);
}

TEST_F(WorkingSetTest, AVanishedCurrentSetStartsNoneWithTheBuiltInLayout) {
    // Nor is a name that is no listed set taken: it could point anywhere.
    for (const char* current : {"Gone", "../Settings", ".hidden"}) {
        SCOPED_TRACE(current);
        PutSet(".hidden", "x");
        WriteBytes(settings, QByteArray("[Form]\r\nCurrentSet=") + current +
                                 "\r\n[tbStandard]\r\nDock=right\r\n");
        // The layout is reset for each name, so reads of 0 shows that no file was read at all.
        screen = {};
        auto sets = Start();
        EXPECT_EQ(sets->Current(), "Нет");
        EXPECT_EQ(toldIndex, 0);
        EXPECT_EQ(screen.shown, "built-in");
        EXPECT_EQ(screen.reads, 0);
    }
}

TEST_F(WorkingSetTest, SelectingASetAppliesItsFileAndNoneLeavesTheScreen) {
    PutSet("Work", "left");
    PutSet("Home", "top");
    auto sets = Start();
    sets->SelectSet("Home");
    EXPECT_EQ(screen.shown, "top");
    EXPECT_EQ(toldIndex, 1);
    // Selecting "Нет" applies nothing, so the screen keeps the last layout.
    sets->SelectSet("Нет");
    EXPECT_EQ(screen.shown, "top");
    EXPECT_EQ(sets->Current(), "Нет");
    sets->SelectSet("Work");
    EXPECT_EQ(screen.shown, "left");
    // The order is "Нет", Home, Work, so Work has index 2.
    EXPECT_EQ(toldIndex, 2);
}

TEST_F(WorkingSetTest, SavingWritesTheLayoutOnScreenAndMakesTheSetCurrent) {
    auto sets = Start();
    screen.shown = "bottom";
    // SaveSet writes the layout on screen through the keeper, lists the new set and makes it
    // current.
    sets->SaveSet("Work");
    EXPECT_EQ(Read("Work.dst", "tbStandard", "Dock"), "bottom");
    EXPECT_EQ(toldNames, QStringList({"Нет", "Work"}));
    EXPECT_EQ(toldIndex, 1);
}

TEST_F(WorkingSetTest, ADifferentlyCasedNameUpdatesTheExistingSet) {
    PutSet("Work", "left");
    auto sets = Start();
    screen.shown = "bottom";
    // An existing set is found ignoring case, and it keeps the case it was stored with.
    sets->SaveSet("WORK");
    EXPECT_EQ(toldNames, QStringList({"Нет", "Work"}));
    EXPECT_EQ(sets->Current(), "Work");
    EXPECT_EQ(Read("Work.dst", "tbStandard", "Dock"), "bottom");
    EXPECT_FALSE(QFile::exists(dir.filePath("WORK.dst")));
}

TEST_F(WorkingSetTest, NamesThatAreNoFileNamesAreRefused) {
    auto sets = Start();
    // These are a path, a leading dot, "..", the root, "нет" (the none entry in another case) and
    // an empty name. Each is refused before anything is written.
    for (const char* name : {"a/b", ".hidden", "..", "/", "нет", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TWorkingSet::NameProblem(name).isEmpty());
        EXPECT_THROW(sets->SaveSet(name), std::invalid_argument);
    }
    // Spaces, Cyrillic letters and a dot inside the name are accepted.
    EXPECT_TRUE(TWorkingSet::NameProblem("Мой набор.v2").isEmpty());
    EXPECT_EQ(toldNames, QStringList({"Нет"}));
    EXPECT_EQ(FolderStoreNames(dir.path(), ".dst"), QStringList());
}

TEST_F(WorkingSetTest, ARefusedSaveChangesNothing) {
    auto sets = Start();
    // A folder named Work.dst blocks the write; the current set and the list stay unchanged.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Work.dst"));
    EXPECT_THROW(sets->SaveSet("Work"), IniFileError);
    EXPECT_EQ(sets->Current(), "Нет");
    EXPECT_EQ(sets->SetNames(), QStringList({"Нет"}));
}

TEST_F(WorkingSetTest, DeletingASetMakesNoneCurrentEvenWhenItWasNot) {
    PutSet("Work", "left");
    PutSet("Home", "top");
    auto sets = Start();
    sets->SelectSet("Work");
    // Deleting a set other than the current one still makes "Нет" current, but the layout on
    // screen stays. Deleting "Нет" itself does nothing.
    sets->DeleteSet("Home");
    EXPECT_FALSE(QFile::exists(dir.filePath("Home.dst")));
    EXPECT_EQ(toldNames, QStringList({"Нет", "Work"}));
    EXPECT_EQ(sets->Current(), "Нет");
    EXPECT_EQ(toldIndex, 0);
    EXPECT_EQ(screen.shown, "left"); // the layout on screen stays
    sets->DeleteSet("Нет");
    EXPECT_EQ(toldNames, QStringList({"Нет", "Work"}));
}

TEST_F(WorkingSetTest, TheExitWritesTheCurrentSetAndItsLayout) {
    PutSet("Work", "left");
    {
        auto sets = Start();
        sets->SelectSet("Work");
        screen.shown = "right";
        // SaveOnExit writes the current set's name and puts the layout into that set's file, not
        // into the settings file, whose Dock key stays missing.
        sets->SaveOnExit();
    }
    EXPECT_EQ(Read("Settings.ini", "Form", "CurrentSet"), "Work");
    EXPECT_EQ(Read("Work.dst", "tbStandard", "Dock"), "right");
    EXPECT_EQ(Read("Settings.ini", "tbStandard", "Dock"), "-");
    {
        auto sets = Start();
        // The second start applies the layout saved into Work.dst.
        EXPECT_EQ(screen.shown, "right");
        sets->SelectSet("Нет");
        screen.shown = "top";
        // With "Нет" current, the layout goes into the settings file and the set file keeps its
        // last layout.
        sets->SaveOnExit();
    }
    EXPECT_EQ(Read("Settings.ini", "Form", "CurrentSet"), "Нет");
    EXPECT_EQ(Read("Settings.ini", "tbStandard", "Dock"), "top");
    EXPECT_EQ(Read("Work.dst", "tbStandard", "Dock"), "right");
}
