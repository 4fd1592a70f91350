#pragma once

#include <QStringList>

// A 1-based line and column.
struct TLineColumn {
    int Line = 1;
    int Column = 1;
    bool operator==(const TLineColumn&) const = default;
};

// Where the character with the 0-based `index` in the whole text stands, each line break counted
// as two characters. An index at or past the end gives column 1 of the line after the last.
TLineColumn CharacterPosition(const QStringList& lines, qsizetype index);
