#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Colours are stored the Windows way, $00BBGGRR as a decimal integer.
// ColorNone means "no colour of its own": the text's default colour shows through.
inline constexpr int ColorNone = 0x1FFFFFFF;

// The colour value of 0xRRGGBB.
constexpr int ColorRefOfRgb(quint32 rgb) {
    return static_cast<int>(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu));
}
// A colour value names a colour of its own when it lies in 0..$FFFFFF; ColorNone and the
// special values of other programs (system colours, "default") do not.
bool IsOwnColor(int colorRef);
// 0xRRGGBB of a colour of its own.
quint32 RgbOfColorRef(int colorRef);

// The "Style" bits.
enum SchemeStyle { StyleBold = 1, StyleItalic = 2, StyleUnderline = 4, StyleStrikeOut = 8 };

// One named attribute of a highlighter, as its scheme file stores it.
struct SchemeAttribute {
    QString Name;
    int Background = ColorNone;
    int Foreground = ColorNone;
    int Style = 0;

    bool operator==(const SchemeAttribute&) const = default;
};
using Scheme = std::vector<SchemeAttribute>;

// Applies the scheme file at `path` over `scheme`: each attribute's section (named after the
// attribute) sets only the keys "Background", "Foreground" and "Style" it holds; missing
// sections, keys and values that are not decimal integers keep the current values. A missing
// file changes nothing.
void ReadScheme(const QString& path, Scheme& scheme);

// Writes all three keys of every attribute; other sections and keys of the file stay.
// Throws IniFileError when the file cannot be written.
void WriteScheme(const QString& path, const Scheme& scheme);
