/*
 * Tests IniFile, which reads and writes keys by section, matching both names without regard to
 * case or surrounding spaces. Reads go back to the file, so a change made between calls is seen. A
 * write rewrites only the lines it touches, keeping comments, unknown lines and line ends. Update
 * gathers writes into one save that a throwing callback cancels. Read holds one view of the file
 * for all reads in its callback. A refused write raises IniFileError and leaves the file
 * unchanged, as does a write to an unreadable file.
 */
#include "core/settings/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/Unprivileged.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so dir already exists when this initialiser runs.
    QString path = dir.filePath("Settings.ini");

    void Put(const QByteArray& bytes) { WriteBytes(path, bytes); }
    QByteArray Bytes() const { return ReadBytes(path); }
};

} // namespace

TEST_F(IniFileTest, SectionsAndKeysIgnoreCaseAndSpaces) {
    Put("[Options]\r\nTabWidth=4\r\n[ Form ]\r\n  Left = 12 \r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "tabwidth", 2), 4);
    EXPECT_EQ(ini.ReadInteger("form", "LEFT", 0), 12);
    EXPECT_EQ(ini.ReadString("Form", "left", "x"), QString("12"));
    EXPECT_EQ(ini.Path(), path);
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Options", "FontName", "Courier New"), QString("Courier New"));
    // Written after the object was made, yet the reads below see it.
    Put("; only a comment\r\nTabWidth=9\r\n[Options]\r\n;TabWidth=7\r\nNoEquals\r\nEmpty=\r\n");
    EXPECT_EQ(ini.ReadInteger("Options", "TabWidth", 2), 2); // neither outside nor commented
    EXPECT_EQ(ini.ReadInteger("Other", "TabWidth", 3), 3);
    EXPECT_EQ(ini.ReadString("Options", "NoEquals", "d"), QString("d"));
    // A key with an empty value gives an empty string, not the default.
    EXPECT_EQ(ini.ReadString("Options", "Empty", "d"), QString());
    EXPECT_FALSE(QFile::exists(dir.filePath("other.ini")));
}

TEST_F(IniFileTest, IntegersAndBooleans) {
    struct Case {
        const char* value;
        int integer;  // read with the default 77
        bool boolean; // read with the default true
    } cases[] = {
        {"0", 0, false},
        {"1", 1, true},
        {"2", 2, true},
        {"-5", -5, true},
        {"+3", 3, true},
        {"abc", 77, true},
        {"12abc", 77, true},
        {"", 77, true},
        {"0x10", 77, true},
        {"99999999999", 77, true},
        {"16381168", 16381168, true},
    };
    IniFile ini(path);
    for (const Case& c : cases) {
        Put(QByteArray("[S]\r\nK=") + c.value + "\r\n");
        // Only plain decimal with an optional sign is a number. Trailing text, hex, an empty value
        // or a value beyond int's range gives the default. ReadBool takes 0 as false, any other
        // number as true, and anything else as the default, as the last read below shows.
        EXPECT_EQ(ini.ReadInteger("S", "K", 77), c.integer) << c.value;
        EXPECT_EQ(ini.ReadBool("S", "K", true), c.boolean) << c.value;
    }
    Put("[S]\r\nK=abc\r\n");
    EXPECT_FALSE(ini.ReadBool("S", "K", false));
}

TEST_F(IniFileTest, LongValuesAreReadThroughTheBuffer) {
    const QString longValue(3000, QChar(u'ж'));
    IniFile ini(path);
    ini.WriteString("S", "K", longValue);
    // Reading returns at most 2047 characters.
    EXPECT_EQ(ini.ReadString("S", "K", ""), longValue.left(2047));
    EXPECT_TRUE(Bytes().contains(longValue.toUtf8())); // stored whole
}

TEST_F(IniFileTest, WritingOneKeyKeepsEveryOtherByte) {
    const QByteArray head = "; settings\r\n[Options]\r\nA = 1\r\n  ;note\r\nb=2\r\n\r\n";
    const QByteArray tail = "[Unknown]\nWeird line\n  key =  spaced value \n\n[Last]\r\nZ=9";
    Put(head + tail);
    IniFile ini(path);

    ini.WriteInteger("options", "B", 5);
    // The key matches as b and keeps its spelling and CR LF; every other byte is untouched.
    EXPECT_EQ(Bytes(), QByteArray(head).replace("b=2", "b=5") + tail);

    ini.WriteString("Options", "New", "x");
    // A new key goes right after the section's last key line, before the section's blank line.
    EXPECT_EQ(Bytes(), QByteArray("; settings\r\n[Options]\r\nA = 1\r\n  ;note\r\nb=5\r\nNew=x\r\n"
                                  "\r\n") +
                           tail);

    ini.WriteBool("Last", "Y", true);
    // Z=9 had no line break, so one is added before the new key.
    EXPECT_TRUE(Bytes().endsWith("[Last]\r\nZ=9\r\nY=1\r\n"));

    ini.WriteBool("Fresh", "On", false);
    // A new section is appended after a blank line.
    EXPECT_TRUE(Bytes().endsWith("Y=1\r\n\r\n[Fresh]\r\nOn=0\r\n"));
    // The LF-only section, with spaces around its key and value, is still read, and the value
    // comes back trimmed.
    EXPECT_EQ(ini.ReadString("Unknown", "KEY", ""), QString("spaced value"));
}

TEST_F(IniFileTest, NewFileIsUtf8WithCrLf) {
    IniFile ini(path);
    ini.WriteString("Options", "Name", "Привет");
    ini.WriteInteger("Options", "Size", 10);
    EXPECT_EQ(Bytes(), QString("[Options]\r\nName=Привет\r\nSize=10\r\n").toUtf8());
}

TEST_F(IniFileTest, AnsiFileStaysAnsiUntilAValueNeedsMore) {
    const QByteArray cp1251 = "[\xd0\xe0\xe7\xed\xee\xe5]\r\nK=\xef\xf0\xe8\xe2\xe5\xf2\r\n";
    Put(cp1251);
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("Разное", "K", ""), QString("привет"));
    ini.WriteString("Разное", "L", "мир");
    // мир fits the code page, so only its line is added, in code-page bytes.
    EXPECT_EQ(Bytes(), cp1251 + "L=\xec\xe8\xf0\r\n");
    ini.WriteString("Разное", "M", "日本");
    // 日本 does not fit, so the whole file is rewritten in UTF-8.
    EXPECT_EQ(Bytes(), QString("[Разное]\r\nK=привет\r\nL=мир\r\nM=日本\r\n").toUtf8());
}

TEST_F(IniFileTest, ReadSectionListsKeyNamesInOrder) {
    Put("[History]\r\nFile1=a\r\n;c=1\r\nfile0=b\r\nbare\r\n[Other]\r\nX=1\r\n");
    IniFile ini(path);
    // Names keep the file's spelling. The commented key and the bare line are left out.
    EXPECT_EQ(ini.ReadSection("history"), QStringList({"File1", "file0"}));
    EXPECT_EQ(ini.ReadSection("Missing"), QStringList());
}

TEST_F(IniFileTest, ReadSectionValuesListsValuesInLineOrderWhateverTheKeys) {
    Put("[Modules]\r\n5=five\r\n;2=comment\r\n2= two \r\n5=again\r\n=bare\r\n[Other]\r\nX=1\r\n");
    IniFile ini(path);
    // Duplicate keys and an empty key each give their trimmed value, in line order.
    EXPECT_EQ(ini.ReadSectionValues("modules"), QStringList({"five", "two", "again", "bare"}));
    EXPECT_EQ(ini.ReadSectionValues("Missing"), QStringList());
}

TEST_F(IniFileTest, EraseSectionRemovesItWhole) {
    Put("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n[a]\r\nz=3\r\n[C]\r\nw=4\r\n");
    IniFile ini(path);
    ini.EraseSection("a");
    // Both [A] and [a] go, each with its lines up to the next section.
    EXPECT_EQ(Bytes(), QByteArray("[B]\r\ny=2\r\n\r\n[C]\r\nw=4\r\n"));
    ini.EraseSection("Missing");
    EXPECT_EQ(Bytes(), QByteArray("[B]\r\ny=2\r\n\r\n[C]\r\nw=4\r\n"));
}

TEST_F(IniFileTest, ValuesStayOnOneLine) {
    IniFile ini(path);
    ini.WriteString("S", "K", "a\r\nb");
    ini.WriteString("S", "Next", "n");
    // CR and LF are each written as a space, so the value cannot spill onto a second line.
    EXPECT_EQ(ini.ReadString("S", "K", ""), QString("a  b"));
    EXPECT_EQ(ini.ReadSection("S"), QStringList({"K", "Next"}));
}

TEST_F(IniFileTest, SeveralObjectsOnOneFileKeepEachOthersKeys) {
    IniFile first(path), second(path);
    first.WriteInteger("A", "x", 1);
    second.WriteInteger("B", "y", 2);
    first.WriteInteger("A", "z", 3);
    // First's later write keeps second's key, and second reads first's key as well.
    EXPECT_EQ(second.ReadInteger("B", "y", 0), 2);
    EXPECT_EQ(second.ReadInteger("A", "x", 0), 1);
}

TEST_F(IniFileTest, RefusedWriteThrowsAndLeavesTheFile) {
    Put("[S]\r\nK=1\r\n");
    IniFile ini(path);
    // With the file read-only and its folder not writable, no write to this path can succeed.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
    {
        Unprivileged guard;
        try {
            ini.WriteInteger("S", "K", 2);
            ADD_FAILURE() << "the write was not refused";
        } catch (const IniFileError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), "Не могу записать в " + path);
            EXPECT_EQ(e.path(), path);
        }
        EXPECT_NO_THROW(ini.WriteInteger("S", "K", 1)); // an unchanged value writes nothing
    }
    // Write permission on the folder comes back so the temporary folder can be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(Bytes(), QByteArray("[S]\r\nK=1\r\n"));
}

TEST_F(IniFileTest, UnreadableFileReadsDefaultsAndIsNeverOverwritten) {
    Put("[S]\r\nK=1\r\n");
    // The file can be written but not read, so the object cannot know its content and must not
    // replace it.
    QFile::setPermissions(path, QFile::WriteOwner | QFile::WriteOther);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther);
    IniFile ini(path);
    {
        Unprivileged guard;
        EXPECT_EQ(ini.ReadInteger("S", "K", 7), 7);
        EXPECT_THROW(ini.WriteInteger("S", "K", 2), IniFileError);
    }
    // Read permission comes back so Bytes can check the contents.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Bytes(), QByteArray("[S]\r\nK=1\r\n"));
}

TEST_F(IniFileTest, UpdateWritesEverythingOnceOrNothing) {
    Put("[S]\r\nK=1\r\n");
    IniFile ini(path);
    ini.Update([](IniFile& batch) {
        batch.WriteInteger("S", "K", 2);
        batch.WriteString("T", "L", "x");
        EXPECT_EQ(batch.ReadInteger("S", "K", 0), 2); // the batch reads its own writes
        // Another object on the same path still sees the old value while the batch runs.
        EXPECT_EQ(IniFile(batch.Path()).ReadInteger("S", "K", 0), 1);
    });
    EXPECT_EQ(Bytes(), QByteArray("[S]\r\nK=2\r\n\r\n[T]\r\nL=x\r\n"));

    EXPECT_THROW(ini.Update([](IniFile& batch) {
        batch.EraseSection("S");
        throw std::runtime_error("stop");
    }),
                 std::runtime_error);
    // The throw leaves the file, and later reads, as they were after the first batch.
    EXPECT_EQ(Bytes(), QByteArray("[S]\r\nK=2\r\n\r\n[T]\r\nL=x\r\n"));
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 2);
}

TEST_F(IniFileTest, ReadSeesTheFileAsItWasWhenTheReadsBegan) {
    Put("[S]\r\nK=1\r\nL=x\r\n");
    const IniFile ini(path);
    ini.Read([this](const IniFile& once) {
        Put("[S]\r\nK=2\r\n");
        // The file was changed inside the callback, yet reads there see it as it was.
        EXPECT_EQ(once.ReadInteger("S", "K", 0), 1);
        EXPECT_EQ(once.ReadString("s", "l", "d"), QString("x"));
        EXPECT_EQ(once.ReadSection("S"), QStringList({"K", "L"}));
    });
    // Outside Read, the next read sees the change.
    EXPECT_EQ(ini.ReadInteger("S", "K", 0), 2);
}
