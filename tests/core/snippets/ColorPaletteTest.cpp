/*
 * Checks the colour grid behind the palette menu: 8 columns by 9 rows of colours, each stored as a
 * 32-bit value with red in the low byte. ColorCode turns a stored colour into an HTML "#RRGGBB"
 * code. A TColorPalette starts with the built-in grid, LoadPalette overlays a .pal file's leading
 * bytes in row order, and ResetToDefault brings the built-in grid back. The folder's .pal files
 * are listed by name and told to a callback, both when it is set and after Rescan.
 */
#include "core/snippets/ColorPalette.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"

namespace {

// The codes of one row of the grid, as the menu inserts them.
QStringList Row(const TColorPalette& palette, int row) {
    QStringList codes;
    // ColorCode takes the column first and the row second.
    for (int column = 0; column < TPaletteColors::kColumns; ++column)
        codes << palette.ColorCode(column, row);
    return codes;
}

QStringList Codes(const char* row) {
    return QString::fromLatin1(row).split(u' ');
}

class ColorPaletteTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Write(const QString& name, const QByteArray& bytes) const {
        return WriteBytes(dir.filePath(name), bytes);
    }
};

} // namespace

TEST(HtmlColorCodeTest, RedGreenBlueInUpperCaseHexadecimal) {
    // Red comes first in the code although it is the low byte of the stored value.
    EXPECT_EQ(HtmlColorCode(PaletteColor(1, 2, 255)), "#0102FF");
    EXPECT_EQ(HtmlColorCode(PaletteColor(0xab, 0xcd, 0xef)), "#ABCDEF");
    EXPECT_EQ(HtmlColorCode(PaletteColor(0, 0, 0)), "#000000");
    // The high byte of a stored colour takes no part.
    EXPECT_EQ(HtmlColorCode(0xFF000080), "#800000");
}

TEST_F(ColorPaletteTest, TheDefaultGridIsTheBuiltInPalette) {
    const TColorPalette palette(dir.path());
    EXPECT_EQ(palette.ColorCode(2, 2), "#FF8000");
    EXPECT_EQ(palette.ColorCode(0, 0), "#FFFFFF");
    EXPECT_EQ(Row(palette, 0),
              Codes("#FFFFFF #FFC0C0 #FFE0C0 #FFFFC0 #C0FFC0 #C0FFFF #C0C0FF #FFC0FF"));
    EXPECT_EQ(Row(palette, 1),
              Codes("#E0E0E0 #FF8080 #FFC080 #FFFF80 #80FF80 #80FFFF #8080FF #FF80FF"));
    EXPECT_EQ(Row(palette, 2),
              Codes("#C0C0C0 #FF0000 #FF8000 #FFFF00 #00FF00 #00FFFF #0000FF #FF00FF"));
    EXPECT_EQ(Row(palette, 3),
              Codes("#808080 #C00000 #C04000 #C0C000 #00C000 #00C0C0 #0000C0 #C000C0"));
    EXPECT_EQ(Row(palette, 4),
              Codes("#404040 #800000 #804000 #808000 #008000 #008080 #000080 #800080"));
    EXPECT_EQ(Row(palette, 5),
              Codes("#000000 #400000 #804040 #404000 #004000 #004040 #000040 #400040"));
    // Rows 6 to 8 of the built-in grid are all white.
    for (int row = 6; row < 9; ++row)
        EXPECT_EQ(Row(palette, row), QStringList(8, "#FFFFFF")) << row;
    // Stored with the red in the low byte.
    EXPECT_EQ(palette.ColorAt(1, 2), 0x000000FFu);
}

TEST_F(ColorPaletteTest, AFullFileReplacesTheGridInRowOrderLittleEndian) {
    QByteArray bytes;
    // Colour i is written as the bytes i, 02, 03, 00, so a little-endian read gives red i, green 2
    // and blue 3.
    for (int i = 0; i < TPaletteColors::kCount; ++i)
        bytes +=
            QByteArray::fromHex(QByteArray::number(i, 16).rightJustified(2, '0') + "0203" + "00");
    Write("numbered.pal", bytes);
    TColorPalette palette(dir.path());
    palette.LoadPalette("numbered");
    EXPECT_EQ(palette.ColorCode(0, 0), "#000203");
    // Column 7, row 8 is colour 8 * 8 + 7 = 71, hex 47, hence "#470203".
    EXPECT_EQ(palette.ColorCode(7, 8), "#470203");
    // Column 3, row 1 is colour 8 + 3 = 11, stored as 0x0003020B.
    EXPECT_EQ(palette.ColorAt(3, 1), 0x0003020Bu);
    EXPECT_EQ(palette.Colors().Bytes(), bytes);
    palette.ResetToDefault();
    EXPECT_EQ(palette.Colors(), TPaletteColors::Default());
}

TEST_F(ColorPaletteTest, AShortFileChangesOnlyTheFirstEntries) {
    Write("row.pal", QByteArray(32, '\0'));
    // Two bytes more change only the red and green of the next colour.
    Write("partial.pal", QByteArray(32, '\0') + QByteArray::fromHex("1122"));
    TColorPalette palette(dir.path());
    palette.LoadPalette("row");
    EXPECT_EQ(Row(palette, 0), QStringList(8, "#000000"));
    EXPECT_EQ(Row(palette, 1),
              Codes("#E0E0E0 #FF8080 #FFC080 #FFFF80 #80FF80 #80FFFF #8080FF #FF80FF"));
    palette.ResetToDefault();
    palette.LoadPalette("partial");
    EXPECT_EQ(palette.ColorCode(0, 1), "#1122E0");
    EXPECT_EQ(palette.ColorCode(1, 1), "#FF8080");
}

TEST_F(ColorPaletteTest, ALongerFileReadsItsFirst288Bytes) {
    // Bytes past kFileSize are ignored, so the 0x7f tail never reaches a colour.
    Write("long.pal", QByteArray(TPaletteColors::kFileSize, '\x10') + QByteArray(40, '\x7f'));
    TColorPalette palette(dir.path());
    palette.LoadPalette("long");
    EXPECT_EQ(palette.ColorCode(7, 8), "#101010");
}

TEST_F(ColorPaletteTest, AnUnreadablePaletteThrowsAndKeepsTheGrid) {
    TColorPalette palette(dir.path());
    EXPECT_THROW(palette.LoadPalette("missing"), std::runtime_error);
    // A failed load must not leave a half-filled grid behind.
    EXPECT_EQ(palette.Colors(), TPaletteColors::Default());
}

TEST_F(ColorPaletteTest, PalettesAreListedAndRescannedOnRequest) {
    Write("web.pal", "");
    Write("dark.theme.pal", "");
    Write("._mac.pal", "");
    TColorPalette palette(dir.path());
    QStringList told;
    int tellings = 0;
    palette.SetOnNamesChanged([&](const QStringList& names) {
        told = names;
        ++tellings;
    });
    // The callback is called at once when set, which is why told is filled before any Rescan;
    // "._mac.pal" is not listed.
    EXPECT_EQ(told, QStringList({"dark.theme", "web"}));
    Write("new.pal", "");
    // Names are read again only on Rescan, so the file added after construction is not yet listed.
    EXPECT_EQ(palette.PaletteNames().size(), 2);
    palette.Rescan();
    EXPECT_EQ(told, QStringList({"dark.theme", "new", "web"}));
    EXPECT_EQ(tellings, 2);
}

TEST_F(ColorPaletteTest, ASavedPaletteHoldsTheGridIn288Bytes) {
    TPaletteColors colors = TPaletteColors::Default();
    colors.Set(2, 3, PaletteColor(1, 2, 255));
    const QString path = dir.filePath("saved.pal");
    colors.SaveFile(path);
    // The grid is written whole, one 4-byte colour per cell, and reads back equal.
    EXPECT_EQ(ReadBytes(path).size(), TPaletteColors::kFileSize);
    TPaletteColors read;
    read.LoadFile(path);
    EXPECT_EQ(read, colors);
    EXPECT_EQ(HtmlColorCode(read.At(2, 3)), "#0102FF");
}

TEST_F(ColorPaletteTest, AMissingFolderListsNothing) {
    const TColorPalette palette(dir.filePath("ColorPalette"));
    EXPECT_TRUE(palette.PaletteNames().isEmpty());
}
