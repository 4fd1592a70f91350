/*
 * Reads and writes the commands' shortcuts through IniFile, turning each key's value into a key
 * combination with TextToShortCut and back with ShortCutToText.
 */
#include "core/shortcuts/ShortCutFile.h"

#include "core/settings/IniFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Shortcuts");

} // namespace

std::optional<TCommandShortCuts> LoadShortCuts(const QString& path, const QStringList& names) {
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return std::nullopt;
    TCommandShortCuts shortCuts;
    // Each name is looked up in the order given. A missing key reads as empty text, and
    // TextToShortCut turns empty text into kNoShortCut.
    IniFile(path).Read([&](const IniFile& ini) {
        for (const QString& name : names)
            shortCuts.push_back({name, TextToShortCut(ini.ReadString(kSection, name, {}))});
    });
    return shortCuts;
}

void SaveShortCuts(const QString& path, const TCommandShortCuts& shortCuts) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    IniFile(path).Update([&](IniFile& ini) {
        for (const TCommandShortCut& command : shortCuts)
            ini.WriteString(kSection, command.Name, ShortCutToText(command.ShortCut));
    });
}
