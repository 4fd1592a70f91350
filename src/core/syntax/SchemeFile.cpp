/*
 * Converts colour values to 0xRRGGBB and reads or writes a scheme in an ini file, with one section
 * per attribute name holding Background, Foreground and Style.
 */
#include "core/syntax/SchemeFile.h"

#include "core/settings/IniFile.h"

namespace {

const QString kBackground = QStringLiteral("Background");
const QString kForeground = QStringLiteral("Foreground");
const QString kStyle = QStringLiteral("Style");

} // namespace

// Negative values and ColorNone (0x1FFFFFFF) fall outside this range.
bool IsOwnColor(int colorRef) {
    return colorRef >= 0 && colorRef <= 0xFFFFFF;
}

quint32 RgbOfColorRef(int colorRef) {
    const auto value = static_cast<quint32>(colorRef);
    // This is the same byte swap as ColorRefOfRgb, so it undoes it: 0xB33300 gives back 0x0033B3.
    return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}

void ReadScheme(const QString& path, Scheme& scheme) {
    const IniFile ini(path);
    for (SchemeAttribute& attribute : scheme) {
        // The attribute's current value is the fallback, which is how whatever the file lacks
        // keeps its default.
        attribute.Background = ini.ReadInteger(attribute.Name, kBackground, attribute.Background);
        attribute.Foreground = ini.ReadInteger(attribute.Name, kForeground, attribute.Foreground);
        attribute.Style = ini.ReadInteger(attribute.Name, kStyle, attribute.Style);
    }
}

void WriteScheme(const QString& path, const Scheme& scheme) {
    IniFile ini(path);
    for (const SchemeAttribute& attribute : scheme) {
        // ColorNone is written out as a number too, so a saved file records "no colour"
        // explicitly.
        ini.WriteInteger(attribute.Name, kBackground, attribute.Background);
        ini.WriteInteger(attribute.Name, kForeground, attribute.Foreground);
        ini.WriteInteger(attribute.Name, kStyle, attribute.Style);
    }
}
