#pragma once

#include "core/text/TextPosition.h"

#include <functional>
#include <optional>

// Byte offsets met in increasing order turned into positions, as find in files meets its hits in
// a file's bytes: UTF-8, or of a single-byte code page (a byte is a character). `isUtf8` tells
// which, asked only once the two would count the bytes before an offset differently, so a file
// searched for ASCII text is rarely checked whole. Counting starts at `start` (after a byte order
// mark); data[size] must be readable, as the zero after a QByteArray's bytes is. Each byte is
// looked at a bounded number of times whatever the number of offsets, also on one long line.
class TByteLineCursor {
public:
    TByteLineCursor(const char* data, qsizetype size, qsizetype start,
                    std::function<bool()> isUtf8);

    // `offset` in start .. size, not before the offset of the previous call.
    TTextPosition At(qsizetype offset);

private:
    bool IsUtf8();

    const char* m_data;
    qsizetype m_pos;
    qsizetype m_lineStart;
    qsizetype m_characters = 0; // in the line up to m_pos
    std::function<bool()> m_isUtf8;
    std::optional<bool> m_utf8;
    bool m_hasCrs;
    int m_line = 0;
};
