#include "core/text/ByteLineCursor.h"

#include "core/search/ByteScan.h"

#include <cstring>

namespace {

// A line ends at LF, or at a CR not followed by LF. `data[q + 1]` exists: the buffer goes on.
bool IsLineEnd(const char* data, qsizetype q) {
    return data[q] == '\n' || (data[q] == '\r' && data[q + 1] != '\n');
}

} // namespace

TByteLineCursor::TByteLineCursor(const char* data, qsizetype size, qsizetype start,
                                 std::function<bool()> isUtf8)
    : m_data(data), m_pos(start), m_lineStart(start), m_isUtf8(std::move(isUtf8)),
      m_hasCrs(std::memchr(data, '\r', size_t(size)) != nullptr) {}

bool TByteLineCursor::IsUtf8() {
    if (!m_utf8)
        m_utf8 = m_isUtf8();
    return *m_utf8;
}

TTextPosition TByteLineCursor::At(qsizetype offset) {
    // Without CRs in the text only LFs are counted, which takes half the work.
    if (const auto lineEnds = ByteScan::CountLineEnds(m_data + m_pos, m_data + offset, m_hasCrs)) {
        m_line += int(lineEnds);
        qsizetype q = offset - 1;
        while (!IsLineEnd(m_data, q))
            --q;
        m_lineStart = q + 1;
        m_pos = m_lineStart;
        m_characters = 0;
    }
    // Only the bytes since the last offset are counted: many offsets on one long line stay linear.
    m_characters += Utf8CharacterCount(std::string_view(m_data + m_pos, size_t(offset - m_pos)));
    m_pos = offset;
    const qsizetype bytes = offset - m_lineStart;
    return {m_line, int(m_characters < bytes && !IsUtf8() ? bytes : m_characters)};
}
