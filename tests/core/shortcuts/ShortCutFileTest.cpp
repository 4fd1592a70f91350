/*
 * Checks that shortcut files load and save key combinations per command name, using a fresh
 * temporary folder for each test. LoadShortCuts returns nothing when the file is absent. Otherwise
 * it returns one entry per requested name, in the requested order, with kNoShortCut where a key is
 * missing, empty or unreadable. SaveShortCuts creates the folder, rewrites only the keys of the
 * Shortcuts section and throws IniFileError when it cannot write. A last test ties the shipped
 * Standard.ini to the command table.
 */
#include "core/shortcuts/ShortCutFile.h"

#include "core/commands/CommandTable.h"
#include "core/settings/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"

namespace {

class ShortCutFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The Shortcuts subfolder does not exist until a test writes or saves, so saving has to create
    // it.
    QString path = dir.filePath("Shortcuts/Standard.ini");
    const QStringList names = {"actFileSave", "actFileSaveAll", "actFind"};

    void Put(const QByteArray& bytes) { WriteBytes(path, bytes); }
    // Loads the whole file and returns one command's key; a name absent from the result fails the
    // test and yields kNoShortCut so later checks still run.
    QKeyCombination Loaded(const QString& name) {
        const auto loaded = LoadShortCuts(path, names);
        EXPECT_TRUE(loaded.has_value());
        for (const TCommandShortCut& command : loaded.value_or(TCommandShortCuts{}))
            if (command.Name == name)
                return command.ShortCut;
        ADD_FAILURE() << qPrintable(name);
        return kNoShortCut;
    }
};

const QKeyCombination kCtrlS(Qt::ControlModifier, Qt::Key_S);

} // namespace

// nullopt, rather than a list of empty keys, lets the caller keep the keys it already has.
TEST_F(ShortCutFileTest, MissingFileLeavesTheKeysAsTheyAre) {
    EXPECT_EQ(LoadShortCuts(path, names), std::nullopt);
}

TEST_F(ShortCutFileTest, EmptyValueAndMissingKeyBothGiveNone) {
    Put("[Shortcuts]\r\nactFileSave=\r\nactFind=^f\r\n");
    // The result follows the order of names, not of the file: actFileSaveAll, which the file
    // lacks, still gets its slot between the other two.
    EXPECT_EQ(LoadShortCuts(path, names),
              (TCommandShortCuts{{"actFileSave", kNoShortCut},
                                 {"actFileSaveAll", kNoShortCut},
                                 {"actFind", QKeyCombination(Qt::ControlModifier, Qt::Key_F)}}));
}

TEST_F(ShortCutFileTest, MalformedFileReadsAsNoKeys) {
    // Binary noise, a key outside any section, and a key naming a mouse wheel each leave
    // actFileSave empty instead of failing the load.
    for (const QByteArray& bytes :
         {QByteArray("\x00\xff\xfe garbage\x01\x02", 12), QByteArray("actFileSave=Ctrl+S\r\n"),
          QByteArray("[Shortcuts]\r\nactFileSave=Ctrl+Wheel\r\nactFind=Ctrl+F")}) {
        Put(bytes);
        EXPECT_EQ(Loaded("actFileSave"), kNoShortCut);
        EXPECT_EQ(Loaded("actFileSaveAll"), kNoShortCut);
    }
    // Only the last file is loaded here: its unreadable actFileSave does not spoil actFind, and a
    // final line without CRLF still reads.
    EXPECT_EQ(Loaded("actFind"), QKeyCombination(Qt::ControlModifier, Qt::Key_F));
}

TEST_F(ShortCutFileTest, SavesEveryCommandAndReadsItBack) {
    const TCommandShortCuts keys = {
        {"actFileSave", kNoShortCut},
        {"actFileSaveAll", kCtrlS},
        {"actFind", QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_S)}};
    SaveShortCuts(path, keys); // the folder is made
    // Lines end in CRLF, a command without a key is written with an empty value, and keys keep the
    // order of the saved list.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Shortcuts]\r\nactFileSave=\r\nactFileSaveAll=Ctrl+S\r\n"
                                          "actFind=Shift+Ctrl+S\r\n"));
    EXPECT_EQ(LoadShortCuts(path, names), keys);
}

TEST_F(ShortCutFileTest, SavingKeepsTheFileOtherLines) {
    Put("; my keys\r\n[Shortcuts]\r\nactFind=^f\r\nactOld=F5\r\n[Other]\r\nx=1\r\n");
    SaveShortCuts(path, {{"actFind", kNoShortCut}, {"actFileSave", kCtrlS}});
    // actFind is changed where it stands, the unknown actOld and the comment stay, and the new
    // actFileSave goes at the end of its section, before [Other].
    EXPECT_EQ(ReadBytes(path), QByteArray("; my keys\r\n[Shortcuts]\r\nactFind=\r\nactOld=F5\r\n"
                                          "actFileSave=Ctrl+S\r\n[Other]\r\nx=1\r\n"));
}

TEST_F(ShortCutFileTest, RefusedWriteThrowsAndLeavesNothing) {
    // A file stands where the folder should be.
    WriteBytes(dir.filePath("Shortcuts"), "not a folder");
    try {
        SaveShortCuts(path, {{"actFileSave", kCtrlS}});
        ADD_FAILURE() << "no error";
    } catch (const IniFileError& error) {
        // The message joins the fixed text with the target path, so the test compares against
        // both.
        EXPECT_EQ(QString::fromStdString(error.what()), "Не могу записать в " + path);
    }
    // The blocking file is left byte for byte as it was.
    EXPECT_EQ(ReadBytes(dir.filePath("Shortcuts")), QByteArray("not a folder"));
}

// The shipped file holds the built-in keys: every command once, in table order, no other key.
TEST(ShippedShortCuts, MatchTheCommandTable) {
    const QString path = QStringLiteral(KESTRUNE_SOURCE_DIR "/data/Shortcuts/Standard.ini");
    ASSERT_TRUE(QFile::exists(path));
    QStringList names;
    for (const TCommandInfo& command : CommandTable())
        names << command.Name;
    // ReadSection lists keys in file order, so this proves each command appears once, in table
    // order, with no extra keys.
    EXPECT_EQ(IniFile(path).ReadSection("Shortcuts"), names);
    const auto loaded = LoadShortCuts(path, names);
    ASSERT_TRUE(loaded.has_value());
    // Index i of the loaded list matches index i of the table because LoadShortCuts keeps the
    // order of names.
    for (size_t i = 0; i < loaded->size(); ++i) {
        const TCommandInfo& command = CommandTable()[i];
        EXPECT_EQ(ShortCutToText((*loaded)[i].ShortCut), command.ShortCut)
            << qPrintable(command.Name);
        // The table writes its keys in the file's form.
        EXPECT_EQ(ShortCutToText(TextToShortCut(command.ShortCut)), command.ShortCut)
            << qPrintable(command.Name);
    }
}
