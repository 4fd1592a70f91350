#include "core/codemodel/TextOffsets.h"

#include <algorithm>

// Maps a model offset into lines joined by two-character breaks; each line uses up its length plus
// 2.
TLineIndex LineIndexAt(const QStringList& lines, qsizetype offset) {
    if (lines.isEmpty())
        return {};
    offset = std::max<qsizetype>(offset, 0);
    for (int line = 0; line < lines.size(); ++line) {
        const qsizetype length = lines[line].size();
        // Offsets length and length+1 fall on the CR and LF and are clamped to the line's end.
        // With lines "ab" and "c", offset 3 gives (0,2) and offset 4 gives (1,0).
        if (offset <= length + 1)
            return {line, int(std::min(offset, length))};
        offset -= length + 2;
    }
    // Reached only when the offset lies past the last line's break, which gives the end of the
    // last line.
    return {int(lines.size() - 1), int(lines.last().size())};
}
