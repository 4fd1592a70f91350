/*
 * Maps a 0-based index over the joined lines, each break two characters wide, to a line and
 * column.
 */
#include "core/search/CharacterPosition.h"

TLineColumn CharacterPosition(const QStringList& lines, qsizetype index) {
    qsizetype before = 0;
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const qsizetype after = before + lines.at(line).size() + 2;
        if (after > index)
            return {int(line + 1), int(index - before + 1)};
        before = after;
    }
    return {int(lines.size() + 1), 1};
}
