/*
 * Tests TOptions, which reads the editor settings from an INI path on construction and, when given
 * a WindowPlacer, places the window through it. SaveOptions and SaveOnExit later write back their
 * own sets of keys. Reading fills defaults for missing keys, brings numbers into each field's
 * range and never creates the file. The saves keep other sections, unknown keys, comments and
 * out-of-range values they don't write, byte for byte. The fixture's placer records the placement
 * it is handed in placed and reports current as the window's present placement.
 */
#include "core/settings/Options.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/settings/IniFile.h"
#include "support/Files.h"
#include "support/Unprivileged.h"

namespace {

class OptionsTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so dir already exists when this initialiser runs.
    QString path = dir.filePath("Settings.ini");
    // Starts as an empty rectangle, not maximised; the placer's first function overwrites it.
    WindowPlacement placed{{0, 0, 0, 0}, false};
    WindowPlacement current;

    WindowPlacer Window() {
        // The first function receives the placement to apply. The second answers what the window
        // holds now, which SaveOnExit writes.
        return {[this](const WindowPlacement& p) { placed = p; }, [this] { return current; }};
    }
    void Put(const QByteArray& bytes) { WriteBytes(path, bytes); }
    QByteArray Bytes() const { return ReadBytes(path); }
};

} // namespace

TEST_F(OptionsTest, NoSettingsFileGivesTheDefaults) {
    TOptions o(path, Window());
    EXPECT_EQ(o.IniPath, path);
    EXPECT_TRUE(placed.Maximized);
    // Without a file the window starts maximised, with this rectangle to restore to.
    EXPECT_EQ(placed.Normal, QRect(110, 100, 806, 544));
    EXPECT_EQ(o.FontName, QString("Courier New"));
    EXPECT_EQ(o.FontSize, 10);
    EXPECT_EQ(o.TabWidth, 2);
    EXPECT_TRUE(o.ShowNumber);
    EXPECT_TRUE(o.GutterVisible);
    EXPECT_TRUE(o.RightEdgeVisible);
    EXPECT_EQ(o.RightEdge, 80);
    // The save test below shows this colour written in decimal, as 16381168.
    EXPECT_EQ(o.ActiveLineColor, 0xF9F4F0);
    EXPECT_TRUE(o.ShowLineColor);
    for (bool on : o.AutoClose)
        EXPECT_TRUE(on);
    EXPECT_EQ(o.GutterWidth, 38);
    EXPECT_EQ(o.MaxUndo, 100);
    EXPECT_EQ(o.HintColor, 0xFFFFFF);
    EXPECT_TRUE(o.AutoSave);
    EXPECT_EQ(o.AutoSaveTime, 5);
    EXPECT_TRUE(o.ReopenDocuments);
    EXPECT_TRUE(o.NewDocument);
    EXPECT_TRUE(o.AutoCodeHints);
    EXPECT_EQ(o.AutoCodeDelay, 1);
    EXPECT_TRUE(o.MyComputerLastFolder);
    EXPECT_TRUE(o.MyComputerFolder.isEmpty());
    EXPECT_EQ(o.AnsiCodePage, QString("windows-1251"));
    EXPECT_EQ(o.LineBreak, QString("LF"));
    EXPECT_EQ(o.Search.FileTypeList, QStringList{"*.*"});
    EXPECT_TRUE(o.Search.FindList.isEmpty());
    EXPECT_EQ(o.PHP.LocalServerPort, QString("8080"));
    EXPECT_TRUE(o.PHP.Interpreter.isEmpty());
    EXPECT_EQ(o.PHP.RunTimeLimit, 30);
    EXPECT_EQ(o.Help.FeedbackAddress, QString("kestrune@example.org"));
    EXPECT_EQ(o.Help.UpdateAddress, QString("https://kestrune.example.org/"));
    EXPECT_FALSE(QFile::exists(path)); // reading creates nothing
}

TEST_F(OptionsTest, EveryKeyIsReadFromItsSection) {
    Put("[form]\r\nLeft=5\r\nTop=6\r\nWidth=700\r\nHeight=500\r\nMaximized=0\r\n"
        "[OPTIONS]\r\nActiveLineColor=255\r\nRightEdge=100\r\nMaxUndo=7\r\nGutterWidth=20\r\n"
        "TabWidth=4\r\nShowLine=0\r\nShowNumber=0\r\nShowGutter=0\r\nGroupUndo=0\r\n"
        "ShowLineColor=0\r\nSpacesInTabs=0\r\ncb_1=0\r\ncb_3=0\r\ncb_5=0\r\nHintColor=1\r\n"
        "ShowAdvices=0\r\nShowAbout=0\r\nAutoSave=1\r\nAutoSaveTime=9\r\nNewDocument=0\r\n"
        "ReopenDocuments=0\r\n"
        "Associations=.php,.htm\r\nFontName=Liberation Mono\r\nFontSize=266\r\n"
        "PHPHelp=/h/php\r\nHTMHelp=/h/htm\r\nCSSHelp=/h/css\r\nSQLHelp=/h/sql\r\n"
        "AnsiCodePage=KOI8-R\r\nLineBreak=CRLF\r\nBracket=0\r\n"
        "FeedbackAddress=me@host.test\r\nUpdateAddress=https://host.test/editor\r\n"
        "[FindRepDlg]\r\nMatchCase=1\r\nWholeWord=1\r\nSelectedOnly=1\r\nRegExp=1\r\n"
        "SubDir=1\r\nFind=b,a,\r\nReplace=x\r\nFolder=/srv,,/tmp,\r\nFileType=\r\n"
        "[PHP]\r\nfile_name=/usr/bin/php\r\nsettings=/etc/php.ini\r\nsettings_use=1\r\n"
        "local_server_use=1\r\nlocal_server_path=/var/www\r\nlocal_server_port=80\r\n"
        "run_time_limit=5\r\n");
    TOptions o(path, Window());
    EXPECT_FALSE(placed.Maximized);
    EXPECT_EQ(placed.Normal, QRect(5, 6, 700, 500));
    EXPECT_EQ(o.ActiveLineColor, 255);
    EXPECT_EQ(o.RightEdge, 100);
    EXPECT_EQ(o.MaxUndo, 7);
    EXPECT_EQ(o.GutterWidth, 20);
    EXPECT_EQ(o.TabWidth, 4);
    EXPECT_FALSE(o.GutterVisible || o.ShowNumber || o.RightEdgeVisible || o.GroupUndo ||
                 o.ShowLineColor || o.SpacesInTabs || o.ShowAdvices || o.ShowAbout ||
                 o.NewDocument || o.ReopenDocuments || o.Bracket);
    // cb_1, cb_3 and cb_5 are 0 and cb_2 and cb_4 are absent, so only the second and fourth stay
    // on.
    EXPECT_EQ(o.AutoClose, (std::array<bool, 5>{false, true, false, true, false}));
    EXPECT_EQ(o.HintColor, 1);
    EXPECT_TRUE(o.AutoSave);
    EXPECT_EQ(o.AutoSaveTime, 9);
    EXPECT_EQ(o.Associations, QString(".php,.htm"));
    EXPECT_EQ(o.FontName, QString("Liberation Mono"));
    EXPECT_EQ(o.FontSize, 10); // 266 cut to its low byte
    EXPECT_EQ(o.Help.PHPHelp, QString("/h/php"));
    EXPECT_EQ(o.Help.HTMHelp, QString("/h/htm"));
    EXPECT_EQ(o.Help.CSSHelp, QString("/h/css"));
    EXPECT_EQ(o.Help.SQLHelp, QString("/h/sql"));
    EXPECT_EQ(o.Help.FeedbackAddress, QString("me@host.test"));
    EXPECT_EQ(o.Help.UpdateAddress, QString("https://host.test/editor"));
    EXPECT_EQ(o.AnsiCodePage, QString("KOI8-R"));
    EXPECT_EQ(o.LineBreak, QString("CRLF"));
    EXPECT_TRUE(o.Search.MatchCase && o.Search.WholeWord && o.Search.SelectedOnly &&
                o.Search.RegExp && o.Search.SubDir);
    // A trailing comma ends the list rather than adding an empty entry, while the empty entry
    // between /srv and /tmp is kept.
    EXPECT_EQ(o.Search.FindList, QStringList({"b", "a"}));
    EXPECT_EQ(o.Search.ReplaceList, QStringList({"x"}));
    EXPECT_EQ(o.Search.FolderList, QStringList({"/srv", "", "/tmp"}));
    EXPECT_TRUE(o.Search.FileTypeList.isEmpty()); // present but empty: not the default
    EXPECT_EQ(o.PHP.Interpreter, QString("/usr/bin/php"));
    EXPECT_EQ(o.PHP.SettingsFile, QString("/etc/php.ini"));
    EXPECT_TRUE(o.PHP.UseSettings && o.PHP.UseLocalServer);
    EXPECT_EQ(o.PHP.LocalServerPath, QString("/var/www"));
    EXPECT_EQ(o.PHP.LocalServerPort, QString("80"));
    EXPECT_EQ(o.PHP.RunTimeLimit, 5);
}

TEST_F(OptionsTest, OddValuesReadAsTheRulesSay) {
    struct Case {
        const char* line;
        bool showNumber;
        int fontSize;
    } cases[] = {
        {"ShowNumber=2", true, 10},
        {"ShowNumber=0", false, 10},
        {"ShowNumber=yes", true, 10},
        // The low byte, then the size brought into 1 to 255.
        {"FontSize=-1", true, 255},
        {"FontSize=512", true, 1},
        {"FontSize=big", true, 10},
        {"FontSize=12", true, 12},
    };
    // ShowNumber: any number but 0 is on, and a non-number keeps the default, on. FontSize: -1 has
    // low byte 255. 512 has low byte 0, which rises to 1. big keeps the default of 10.
    for (const Case& c : cases) {
        Put(QByteArray("[Options]\r\n") + c.line + "\r\n");
        // Built without a placer, so no window is placed.
        TOptions o(path);
        EXPECT_EQ(o.ShowNumber, c.showNumber) << c.line;
        EXPECT_EQ(o.FontSize, c.fontSize) << c.line;
    }
}

TEST_F(OptionsTest, NumbersOutOfRangeReadAsTheNearestSaneValue) {
    struct Case {
        QByteArray line;
        std::function<int(const TOptions&)> field;
        int value;
    } cases[] = {
        {"RightEdge=-5", [](const TOptions& o) { return o.RightEdge; }, 0},
        {"RightEdge=2147483647", [](const TOptions& o) { return o.RightEdge; }, 1000},
        {"RightEdge=120", [](const TOptions& o) { return o.RightEdge; }, 120},
        {"MaxUndo=-1", [](const TOptions& o) { return o.MaxUndo; }, 0},
        {"MaxUndo=2147483647", [](const TOptions& o) { return o.MaxUndo; }, 2147483647},
        {"GutterWidth=-2147483648", [](const TOptions& o) { return o.GutterWidth; }, 0},
        {"GutterWidth=2147483647", [](const TOptions& o) { return o.GutterWidth; }, 200},
        {"GutterWidth=200", [](const TOptions& o) { return o.GutterWidth; }, 200},
        {"TabWidth=0", [](const TOptions& o) { return o.TabWidth; }, 1},
        {"TabWidth=33", [](const TOptions& o) { return o.TabWidth; }, 32},
        {"TabWidth=32", [](const TOptions& o) { return o.TabWidth; }, 32},
        {"AutoSaveTime=0", [](const TOptions& o) { return o.AutoSaveTime; }, 1},
        {"AutoSaveTime=99999", [](const TOptions& o) { return o.AutoSaveTime; }, 1440},
        {"FontSize=0", [](const TOptions& o) { return int(o.FontSize); }, 1},
        {"FontSize=1", [](const TOptions& o) { return int(o.FontSize); }, 1},
        {"FontSize=255", [](const TOptions& o) { return int(o.FontSize); }, 255},
        {"AutoCodeDelay=0", [](const TOptions& o) { return o.AutoCodeDelay; }, 1},
        {"AutoCodeDelay=16", [](const TOptions& o) { return o.AutoCodeDelay; }, 15},
        // Colours keep every value: out of $000000..$FFFFFF they mean no colour.
        {"ActiveLineColor=-2147483643", [](const TOptions& o) { return o.ActiveLineColor; },
         -2147483643},
    };
    // Ranges traced from the cases: RightEdge 0 to 1000, MaxUndo 0 with no upper bound,
    // GutterWidth 0 to 200, TabWidth 1 to 32, AutoSaveTime 1 to 1440, FontSize 1 to 255,
    // AutoCodeDelay 1 to 15.
    for (const Case& c : cases) {
        Put("[Options]\r\n" + c.line + "\r\n");
        // Each case reads its field, through the stored function, from a TOptions built on the
        // fresh file.
        EXPECT_EQ(c.field(TOptions(path)), c.value) << c.line.toStdString();
    }
    const struct {
        QByteArray line;
        int seconds;
        int megabytes;
    } php[] = {
        {"run_time_limit=0\r\noutput_limit=0", 1, 1},
        {"run_time_limit=-7\r\noutput_limit=-7", 1, 1},
        {"run_time_limit=999999\r\noutput_limit=999999", 3600, 1024},
        {"run_time_limit=600\r\noutput_limit=512", 600, 512},
    };
    // run_time_limit is kept to 1 to 3600 seconds and output_limit to 1 to 1024 megabytes; zero
    // and negative values rise to 1.
    for (const auto& c : php) {
        Put("[PHP]\r\n" + c.line + "\r\n");
        const TOptions o(path);
        EXPECT_EQ(o.PHP.RunTimeLimit, c.seconds) << c.line.toStdString();
        EXPECT_EQ(o.PHP.OutputLimit, c.megabytes) << c.line.toStdString();
    }
}

TEST_F(OptionsTest, AWindowOutOfRangeIsKeptToNumbersARectangleHolds) {
    const struct {
        QByteArray form;
        QRect placed;
    } cases[] = {
        {"Left=-2147483648\r\nTop=2147483647\r\nWidth=2147483647\r\nHeight=2147483647",
         {-100000, 100000, 100000, 100000}},
        {"Left=10\r\nTop=20\r\nWidth=-300\r\nHeight=-1", {10, 20, 0, 0}},
    };
    // Left and Top are kept within -100000 to 100000, and Width and Height within 0 to 100000. So
    // even int's extremes give values a QRect holds.
    for (const auto& c : cases) {
        Put("[Form]\r\n" + c.form + "\r\n");
        TOptions o(path, Window());
        EXPECT_EQ(placed.Normal, c.placed) << c.form.toStdString();
    }
}

TEST_F(OptionsTest, OutOfRangeValuesStayInTheFileWithEveryOtherKey) {
    const QByteArray file = "[Form]\r\nWidth=2147483647\r\nMaximized=1\r\n\r\n"
                            "[Options]\r\nGutterWidth=9999\r\nFontSize=0\r\nMine=-1\r\n\r\n"
                            "[PHP]\r\nrun_time_limit=0\r\n\r\n[History]\r\nFile0=/a.php\r\n";
    Put(file);
    TOptions o(path, Window());
    // The field reads clamped while the file still says 9999.
    EXPECT_EQ(o.GutterWidth, 200);
    // Maximised on exit, so SaveOnExit writes only Maximized and the huge Width stays.
    current = {{0, 0, 800, 600}, true};
    o.SaveOnExit();
    const QByteArray bytes = Bytes();
    for (const char* kept : {"Width=2147483647\r\n", "GutterWidth=9999\r\n", "FontSize=0\r\n",
                             "Mine=-1\r\n", "run_time_limit=0\r\n", "[History]\r\nFile0=/a.php"})
        EXPECT_TRUE(bytes.contains(kept)) << kept;
    // Confirming the options dialog writes what the program uses; the others stay.
    o.SaveOptions();
    // SaveOptions writes its keys with the clamped values: 9999 becomes 200, FontSize 0 becomes 1
    // and run_time_limit 0 becomes 1.
    const QByteArray saved = Bytes();
    for (const char* written : {"GutterWidth=200\r\n", "FontSize=1\r\n", "run_time_limit=1\r\n"})
        EXPECT_TRUE(saved.contains(written)) << written;
    for (const char* kept : {"Width=2147483647\r\n", "Mine=-1\r\n", "[History]\r\nFile0=/a.php"})
        EXPECT_TRUE(saved.contains(kept)) << kept;
}

TEST_F(OptionsTest, SaveOptionsWritesTheDialogKeysInOrder) {
    TOptions o(path);
    o.TabWidth = 8;
    o.FontName = "DejaVu Sans Mono";
    o.FontSize = 12;
    o.PHP.Interpreter = "/usr/bin/php-cgi";
    o.Search.FindList = {"not", "yet"};
    o.SaveOptions();
    // Colours are written in decimal: 16381168 is 0xF9F4F0 and 16777215 is 0xFFFFFF. Neither the
    // Form section nor the search lists are among these keys.
    EXPECT_EQ(Bytes(), QByteArray("[Options]\r\nActiveLineColor=16381168\r\nRightEdge=80\r\n"
                                  "MaxUndo=100\r\nGutterWidth=38\r\nTabWidth=8\r\nShowLine=1\r\n"
                                  "ShowNumber=1\r\nShowGutter=1\r\nGroupUndo=1\r\n"
                                  "ShowLineColor=1\r\nSpacesInTabs=1\r\ncb_1=1\r\ncb_2=1\r\n"
                                  "cb_3=1\r\ncb_4=1\r\ncb_5=1\r\nHintColor=16777215\r\n"
                                  "ShowAbout=1\r\nAutoSave=1\r\nAutoSaveTime=5\r\n"
                                  "NewDocument=1\r\nReopenDocuments=1\r\nAssociations=\r\n"
                                  "MyCompLastFolder=1\r\nMyCompFolder=\r\n"
                                  "AutoCodeHints=1\r\nAutoCodeDelay=1\r\n"
                                  "FontName=DejaVu Sans Mono\r\nFontSize=12\r\nPHPHelp=\r\n"
                                  "HTMHelp=\r\nCSSHelp=\r\nSQLHelp=\r\n"
                                  "AnsiCodePage=windows-1251\r\nLineBreak=LF\r\n"
                                  "Bracket=1\r\n"
                                  "FeedbackAddress=kestrune@example.org\r\n"
                                  "UpdateAddress=https://kestrune.example.org/\r\n\r\n"
                                  "[PHP]\r\nfile_name=/usr/bin/php-cgi\r\nsettings=\r\n"
                                  "settings_use=0\r\nlocal_server_use=0\r\n"
                                  "local_server_path=\r\nlocal_server_port=8080\r\n"
                                  "run_time_limit=30\r\noutput_limit=64\r\ncgi_use=0\r\n"));
    TOptions again(path);
    EXPECT_EQ(again.FontName, QString("DejaVu Sans Mono"));
    EXPECT_EQ(again.FontSize, 12);
    // FindList was set but not written by SaveOptions, so it reads back empty.
    EXPECT_TRUE(again.Search.FindList.isEmpty());
}

TEST_F(OptionsTest, MaximisedExitWritesOnlyMaximized) {
    const QByteArray form = "[Form]\r\nLeft=10\r\nTop=20\r\nWidth=600\r\nHeight=400\r\n";
    Put(form + "Maximized=0\r\n");
    TOptions o(path, Window());
    current = {{0, 0, 1280, 800}, true};
    o.SaveOnExit();
    // Left, Top, Width and Height keep the old normal rectangle; only Maximized turns to 1.
    EXPECT_TRUE(Bytes().startsWith(form + "Maximized=1\r\n"));
}

TEST_F(OptionsTest, NormalExitWritesThePlacementAndTheSearchSettings) {
    TOptions o(path, Window());
    current = {{30, 40, 900, 700}, false};
    o.ShowAdvices = false;
    o.Search.RegExp = true;
    o.Search.FindList = {"needle", "", "hay"};
    o.TabWidth = 3; // written by SaveOptions only
    o.SaveOnExit();
    // SaveOnExit writes Form from current, then ShowAdvices and ExplorerFolder in Options, then
    // the search flags and lists. Each list entry is followed by a comma, and an empty list gives
    // an empty value.
    EXPECT_EQ(Bytes(),
              QByteArray("[Form]\r\nLeft=30\r\nTop=40\r\nWidth=900\r\nHeight=700\r\n"
                         "Maximized=0\r\n\r\n[Options]\r\nShowAdvices=0\r\nExplorerFolder=\r\n\r\n"
                         "[FindRepDlg]\r\nMatchCase=0\r\nWholeWord=0\r\n"
                         "SelectedOnly=0\r\nRegExp=1\r\nSubDir=0\r\n"
                         "Find=needle,,hay,\r\nReplace=\r\nFolder=\r\n"
                         "FileType=*.*,\r\n"));
    // A second TOptions reads the lists back, the empty middle entry included.
    TOptions again(path);
    EXPECT_EQ(again.Search.FindList, QStringList({"needle", "", "hay"}));
    EXPECT_EQ(again.Search.FileTypeList, QStringList{"*.*"});
}

TEST_F(OptionsTest, LongHistoryIsCutAtTheLastCommaWithinTheLimit) {
    TOptions o(path);
    for (int i = 0; i < 150; ++i)
        o.Search.FindList.append(QString("entry%1").arg(i, 4, 10, QChar('0'))); // 9 + ","
    const QString joined = o.Search.FindList.join(',') + ',';
    ASSERT_EQ(joined.size(), 1500);
    // Each entry takes 10 characters, so the commas sit at 9, 19 and so on up to 1499. The last
    // one at or before 1023 is at 1019, so the value keeps the first 102 entries without their
    // final comma.
    const QString expected = joined.left(joined.lastIndexOf(',', 1023));
    ASSERT_EQ(expected.size(), 1019);
    o.Search.ReplaceList = {QString(1100, 'r'), "tail"}; // no comma in reach: written whole
    o.SaveOnExit();
    const IniFile ini(path);
    EXPECT_EQ(ini.ReadString("FindRepDlg", "Find", ""), expected);
    // The first comma is at 1100, out of reach, so Replace is written whole with its trailing
    // commas.
    EXPECT_EQ(ini.ReadString("FindRepDlg", "Replace", ""), QString(1100, 'r') + ",tail,");
    TOptions again(path);
    // Reading back gives the 102 entries that fit.
    EXPECT_EQ(again.Search.FindList, o.Search.FindList.mid(0, 102));
}

TEST_F(OptionsTest, CommaInsideASearchTextComesBackAsTwoEntries) {
    TOptions o(path);
    o.Search.FindList = {"a, b", "c"};
    o.SaveOnExit();
    TOptions again(path);
    // The value is split at every comma with no quoting, and the space after the comma stays.
    EXPECT_EQ(again.Search.FindList, QStringList({"a", " b", "c"}));
}

TEST_F(OptionsTest, OtherOwnersAndUnknownKeysSurviveByteForByte) {
    const QByteArray history = "[History]\r\nFile0=/home/u/a.php\r\nFile1=/home/u/b.php\r\n\r\n";
    const QByteArray print = "[Print]\nMargins = 1,2,3,4\n; kept\n\n";
    const QByteArray options = "[Options]\r\n; mine\r\nTabWidth=2\r\nFutureKey=x y\r\n"
                               "ShowAdvices=1\r\n\r\n";
    const QByteArray templates = "[Templates]\r\nСтраница=page.php\r\n";
    Put(history + options + print + templates);
    TOptions o(path, Window());
    // TabWidth is written by SaveOptions and ShowAdvices by SaveOnExit, so both saves are run.
    o.TabWidth = 4;
    o.ShowAdvices = false;
    o.SaveOptions();
    current = {{1, 2, 300, 200}, true};
    o.SaveOnExit();
    const QByteArray bytes = Bytes();
    // Both saves edit keys in place in Options, after History, and keep the comment and FutureKey
    // in their lines.
    EXPECT_TRUE(bytes.startsWith(history + "[Options]\r\n; mine\r\nTabWidth=4\r\n"
                                           "FutureKey=x y\r\nShowAdvices=0\r\n"));
    // Print still follows a blank line, and it stays byte for byte with Templates after it.
    EXPECT_TRUE(bytes.contains("\r\n\r\n" + print + templates)) << bytes.constData();
}

TEST_F(OptionsTest, RefusedSaveThrowsTheSettingsError) {
    Put("[Options]\r\nTabWidth=2\r\n");
    // The file is read-only and its folder not writable, so the save must fail.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    QFile::setPermissions(dir.path(),
                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    TOptions o(path);
    o.TabWidth = 4;
    {
        Unprivileged guard;
        try {
            o.SaveOptions();
            ADD_FAILURE() << "the write was not refused";
        } catch (const IniFileError& e) {
            // SaveOptions lets the IniFileError through, with its message.
            EXPECT_EQ(QString::fromUtf8(e.what()), "Не могу записать в " + path);
        }
    }
    // Write permission on the folder comes back so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Bytes(), QByteArray("[Options]\r\nTabWidth=2\r\n"));
}
