/*
 * Resolves the editor font from the settings: the stored family is checked against the installed
 * fonts, and a size of zero falls back to ten points.
 */
#include "settings/EditorFont.h"

#include <QFontDatabase>
#include <QFontInfo>

#include "core/settings/Options.h"

QString InstalledFontFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family))
        return family;
    // The fallback order is the system's fixed font if it is fixed-pitch, then the first installed
    // fixed-pitch family, then the stored name unchanged.
    const QString system = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    if (QFontDatabase::isFixedPitch(system))
        return system;
    for (const QString& installed : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(installed))
            return installed;
    return family;
}

QFont EditorFont(const TOptions& options) {
    constexpr int kDefaultSize = 10;
    QFont font(InstalledFontFamily(options.FontName));
    font.setPointSize(options.FontSize > 0 ? options.FontSize : kDefaultSize);
    font.setFixedPitch(true);
    return font;
}
