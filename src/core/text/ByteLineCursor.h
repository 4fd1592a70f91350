#pragma once

#include "core/text/TextPosition.h"

// Byte offsets met in increasing order turned into positions, as find in files meets its hits in
// a file's bytes: UTF-8, or with `utf8` false a single-byte code page (a byte is a character).
// Counting starts at `start` (after a byte order mark); data[size] must be readable, as the zero
// after a QByteArray's bytes is.
class TByteLineCursor {
public:
    TByteLineCursor(const char* data, qsizetype size, qsizetype start, bool utf8);

    // `offset` in start .. size, not before the offset of the previous call.
    TTextPosition At(qsizetype offset);

private:
    const char* m_data;
    qsizetype m_pos;
    qsizetype m_lineStart;
    bool m_utf8;
    bool m_hasCrs;
    int m_line = 0;
};
