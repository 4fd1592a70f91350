/*
 * Checks THistory, the list of recently closed files kept in the History section of a settings
 * file. Adding puts the newest path first, moves a listed path to the top (paths compare
 * case-sensitively) and trims to seven only when a new path is added. Loading reads stored values
 * up to key 7 and skips empty ones. SaveOnExit renumbers the keys from 0, Clear writes at once,
 * and a refused write throws IniFileError.
 */
#include "core/workspace/History.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/settings/IniFile.h"
#include "support/Files.h"

namespace {

class HistoryTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("Settings.ini");

    // Builds count paths such as "/w/f0.php", "/w/f1.php".
    static QStringList Numbered(const char* stem, int count) {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << QString("/w/%1%2.php").arg(stem).arg(i);
        return paths;
    }
    QStringList Saved() const { return IniFile(path).ReadSectionValues("History"); }
};

} // namespace

TEST_F(HistoryTest, EightClosesLeaveSevenTheLastOnTop) {
    THistory history(path);
    for (const QString& file : Numbered("f", 8))
        history.AddFile(file);
    // Eight adds keep seven: the first one, f0, falls off.
    ASSERT_EQ(history.Count(), 7);
    EXPECT_EQ(history.FileAt(0), "/w/f7.php");
    EXPECT_EQ(history.FileAt(6), "/w/f1.php");
}

TEST_F(HistoryTest, AListedPathMovesToTheTopAndAnotherCaseIsNew) {
    THistory history(path);
    for (const char* file : {"/w/a.php", "/w/b.php", "/w/c.php", "/w/a.php", "/w/B.php"})
        history.AddFile(file);
    // Traced: a, b, c give c b a; adding a again gives a c b; B is a new path and goes on top.
    EXPECT_EQ(history.Files(), QStringList({"/w/B.php", "/w/a.php", "/w/c.php", "/w/b.php"}));
}

TEST_F(HistoryTest, EightStoredLoadAndTheNextNewCloseLeavesSeven) {
    QByteArray text = "[History]\r\n";
    for (int i = 0; i < 8; ++i)
        text += QString("%1=/w/s%1.php\r\n").arg(i).toUtf8();
    text += "8=/w/ignored.php\r\n";
    WriteBytes(path, text);
    THistory history(path);
    EXPECT_EQ(history.Files(), Numbered("s", 8));
    history.AddFile("/w/s3.php"); // moving does not cut
    EXPECT_EQ(history.Count(), 8);
    history.AddFile("/w/new.php");
    // The list after the move is s3 s0 s1 s2 s4 s5 s6 s7; the new path pushes it to nine, and
    // trimming to seven drops both s6 and s7.
    EXPECT_EQ(history.Count(), 7);
    history.SaveOnExit();
    EXPECT_EQ(Saved(), QStringList({"/w/new.php", "/w/s3.php", "/w/s0.php", "/w/s1.php",
                                    "/w/s2.php", "/w/s4.php", "/w/s5.php"}));
    // The saved keys run from 0 without gaps.
    EXPECT_EQ(IniFile(path).ReadSection("History"),
              QStringList({"0", "1", "2", "3", "4", "5", "6"}));
}

TEST_F(HistoryTest, EmptyValuesAreSkippedAndTheRestCloseUp) {
    WriteBytes(path, "[History]\r\n0=/w/a.php\r\n1=\r\n3=/w/c.php\r\n");
    EXPECT_EQ(THistory(path).Files(), QStringList({"/w/a.php", "/w/c.php"}));
}

TEST_F(HistoryTest, ClearWritesAtOnceAndAnExitAfterItLeavesNoKeys) {
    WriteBytes(path, "[Form]\r\nLeft=1\r\n[History]\r\n0=/w/a.php\r\n1=/w/b.php\r\n");
    THistory history(path);
    history.Clear();
    EXPECT_EQ(history.Count(), 0);
    // Clear has already emptied the stored section, before any SaveOnExit.
    EXPECT_TRUE(Saved().isEmpty());
    history.SaveOnExit();
    EXPECT_TRUE(IniFile(path).ReadSection("History").isEmpty());
    // Sections other than History stay as they were.
    EXPECT_EQ(IniFile(path).ReadInteger("Form", "Left", 0), 1);
}

TEST_F(HistoryTest, ARefusedWriteThrows) {
    // A folder at the settings path makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("Settings.ini"));
    THistory history(path);
    history.AddFile("/w/a.php");
    EXPECT_THROW(history.SaveOnExit(), IniFileError);
}
