#include "core/text/ByteLineCursor.h"

#include "core/search/ByteScan.h"

#include <cstring>

namespace {

// A line ends at LF, or at a CR not followed by LF. `data[q + 1]` exists: the buffer goes on.
bool IsLineEnd(const char* data, qsizetype q) {
    return data[q] == '\n' || (data[q] == '\r' && data[q + 1] != '\n');
}

} // namespace

TByteLineCursor::TByteLineCursor(const char* data, qsizetype size, qsizetype start, bool utf8)
    : m_data(data), m_pos(start), m_lineStart(start), m_utf8(utf8),
      m_hasCrs(std::memchr(data, '\r', size_t(size)) != nullptr) {}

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
    return {m_line, int(m_utf8 ? Utf8CharacterCount(line) : qsizetype(line.size()))};
}
