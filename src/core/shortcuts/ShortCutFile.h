#pragma once

#include "core/shortcuts/ShortCutText.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A command, by its name, with its shortcut.
struct TCommandShortCut {
    QString Name;
    QKeyCombination ShortCut = kNoShortCut;

    bool operator==(const TCommandShortCut&) const = default;
};
using TCommandShortCuts = std::vector<TCommandShortCut>;

// The shortcut file holds the section [Shortcuts] with one key per command, named as the
// command, its value in the text form (empty for none).

// The shortcuts of the commands `names`, in their order. A command the file has no key for gets
// none, so the file replaces the built-in keys as a whole. nullopt when the file does not exist
// or cannot be read: the commands keep the keys they have.
std::optional<TCommandShortCuts> LoadShortCuts(const QString& path, const QStringList& names);

// Writes every command's key in one atomic replacement of the file, keeping its other lines, and
// creates the file's folder when it is missing. Throws IniFileError when the write is refused.
void SaveShortCuts(const QString& path, const TCommandShortCuts& shortCuts);
