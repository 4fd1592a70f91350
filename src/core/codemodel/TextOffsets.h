#pragma once

#include <QStringList>

// Code-model positions count the characters of the text with its lines joined by CR LF; the
// editor addresses a character by line and index in the line.
struct TLineIndex {
    int Line = 0;
    int Index = 0;
    bool operator==(const TLineIndex&) const = default;
};

// The line and index of the 0-based `offset`; an offset inside a line break or past the end is
// clamped to the end of that line, respectively of the text.
TLineIndex LineIndexAt(const QStringList& lines, qsizetype offset);
