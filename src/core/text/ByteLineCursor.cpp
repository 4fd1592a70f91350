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
    m_line += int(ByteScan::CountLineEnds(m_data + m_pos, m_data + offset, m_hasCrs));
    for (qsizetype q = offset - 1; q >= m_pos; --q) {
        if (IsLineEnd(m_data, q)) {
            m_lineStart = q + 1;
            break;
        }
    }
    m_pos = offset;
    const std::string_view line(m_data + m_lineStart, size_t(offset - m_lineStart));
    const qsizetype characters = Utf8CharacterCount(line);
    return {m_line,
            int(characters < qsizetype(line.size()) && !IsUtf8() ? line.size() : characters)};
}
