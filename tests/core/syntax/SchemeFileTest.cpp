/*
 * Tests reading a scheme from, and writing it to, an INI file with one section per attribute.
 * Colours go through ColorRefOfRgb and RgbOfColorRef, which swap red and blue, and IsOwnColor
 * tells real colours apart from ColorNone and other special values. ReadScheme overwrites only the
 * fields whose keys are present and parse. WriteScheme writes all three keys of every attribute,
 * keeps the rest of the file, and throws IniFileError when refused. TwoAttributes is the known
 * scheme the results are compared against.
 */
#include "core/syntax/SchemeFile.h"
#include "core/settings/IniFile.h"
#include "core/syntax/SchemeDefaults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Unprivileged.h"

namespace {

// ASSERT_* may only be used in a function returning void, which is why this helper returns nothing
// while ReadText uses EXPECT.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray ReadText(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

Scheme TwoAttributes() {
    return {{"Comment", ColorNone, ColorRefOfRgb(0x808080), StyleItalic},
            {"String", ColorRefOfRgb(0xFFFFE0), ColorRefOfRgb(0x0000FF), StyleBold}};
}

} // namespace

TEST(SchemeFile, ColoursAreStoredBlueGreenRed) {
    // Red FF and blue 00 trade places: 0xFF8000 becomes 0x0080FF, and the round trip at 267
    // restores the value.
    EXPECT_EQ(ColorRefOfRgb(0xFF8000), 0x0080FF);
    EXPECT_EQ(RgbOfColorRef(0x0080FF), 0xFF8000u);
    EXPECT_EQ(RgbOfColorRef(ColorRefOfRgb(0x123456)), 0x123456u);
    // Only values from 0 to 0xFFFFFF are own colours; ColorNone and values with high bits set are
    // not.
    EXPECT_TRUE(IsOwnColor(0));
    EXPECT_TRUE(IsOwnColor(0xFFFFFF));
    EXPECT_FALSE(IsOwnColor(ColorNone));
    EXPECT_FALSE(IsOwnColor(0x20000000));                   // "default"
    EXPECT_FALSE(IsOwnColor(static_cast<int>(0xFF000005))); // a system colour
}

TEST(SchemeFile, OnlyTheKeysPresentChangeAnything) {
    QTemporaryDir dir;
    const QString path = dir.filePath("php.ini");
    // The file gives only the Comment foreground, so the background, the style and the whole
    // String attribute keep their values.
    WriteText(path, "[Comment]\r\nForeground=255\r\n");
    Scheme scheme = TwoAttributes();
    Scheme expected = scheme;
    expected[0].Foreground = 255;
    ReadScheme(path, scheme);
    EXPECT_EQ(scheme, expected);
}

TEST(SchemeFile, BadValuesEmptySectionsAndMissingFilesKeepTheCurrentValues) {
    QTemporaryDir dir;
    const QString path = dir.filePath("php.ini");
    Scheme scheme = TwoAttributes();
    const Scheme before = scheme;
    // A missing file is not an error and leaves every value unchanged.
    ReadScheme(dir.filePath("missing.ini"), scheme);
    EXPECT_EQ(scheme, before);

    // "$FF", an empty value and "bold" are not read as numbers and are ignored. The empty [String]
    // section changes nothing.
    WriteText(path, "[Comment]\r\nForeground=$FF\r\nBackground=\r\nStyle=bold\r\n[String]\r\n");
    ReadScheme(path, scheme);
    EXPECT_EQ(scheme, before);
}

TEST(SchemeFile, ReadingMatchesSectionsAndKeysWithoutRegardToCase) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Css.ini");
    // The value 536870911 is what WriteScheme stores for ColorNone (see 318), so reading it back
    // gives ColorNone.
    WriteText(path, "[string]\r\nSTYLE=3\r\nbackground=536870911\r\n");
    Scheme scheme = TwoAttributes();
    ReadScheme(path, scheme);
    EXPECT_EQ(scheme[1].Style, StyleBold | StyleItalic);
    EXPECT_EQ(scheme[1].Background, ColorNone);
    EXPECT_EQ(scheme[1].Foreground, ColorRefOfRgb(0x0000FF));
}

TEST(SchemeFile, WritingStoresAllThreeKeysOfEveryAttributeAndKeepsOtherSections) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Js.ini");
    WriteText(path, "; kept\r\n[Other]\r\nKey=1\r\n[Comment]\r\nForeground=1\r\n");
    WriteScheme(path, TwoAttributes());

    const IniFile ini(path);
    // The existing Comment section keeps its key order, with Foreground first, while the new
    // String section gets Background, Foreground, Style.
    EXPECT_EQ(ini.ReadSection("Comment"), (QStringList{"Foreground", "Background", "Style"}));
    EXPECT_EQ(ini.ReadInteger("Comment", "Background", 0), 536870911);
    EXPECT_EQ(ini.ReadInteger("Comment", "Foreground", 0), 0x808080);
    EXPECT_EQ(ini.ReadInteger("Comment", "Style", 0), StyleItalic);
    EXPECT_EQ(ini.ReadSection("String"), (QStringList{"Background", "Foreground", "Style"}));
    // The blue foreground 0x0000FF is stored swapped, as 0xFF0000.
    EXPECT_EQ(ini.ReadString("String", "Foreground", {}), QString::number(0xFF0000));
    EXPECT_EQ(ini.ReadInteger("Other", "Key", 0), 1);
    EXPECT_TRUE(ReadText(path).startsWith("; kept\r\n"));

    // The reread scheme starts from PHP defaults cut to two entries. Matching TwoAttributes
    // afterwards shows that every field was read from the file.
    Scheme reread = DefaultScheme(0);
    reread.resize(2);
    reread[0].Name = "Comment";
    reread[1].Name = "String";
    ReadScheme(path, reread);
    EXPECT_EQ(reread, TwoAttributes());
}

TEST(SchemeFile, ARefusedWriteThrowsAndLeavesTheFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("SQL.ini");
    WriteText(path, "[Comment]\r\nStyle=2\r\n");
    // Without write bits on the folder or the file, the write cannot replace the file in any way.
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    QFile::setPermissions(dir.path(), readOnly);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        Unprivileged guard;
        EXPECT_THROW(WriteScheme(path, TwoAttributes()), IniFileError);
    }
    // The folder's write bit is restored so the file can be read and QTemporaryDir can remove the
    // folder.
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
    EXPECT_EQ(ReadText(path), QByteArray("[Comment]\r\nStyle=2\r\n"));
}
