/*
 * Finds a byte pattern in a buffer, exactly or ignoring ASCII letter case. The constructor
 * lower-cases the pattern and derives the Ends that let ByteScan::NextCandidate jump to positions
 * whose first and last bytes fit. MatchesAt then confirms each candidate.
 */
#include "core/search/BytePattern.h"

#include <cstring>

namespace {

constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

} // namespace

BytePattern::BytePattern(const QByteArray& pattern, bool matchCase)
    : m_pattern(pattern), m_matchCase(matchCase) {
    if (pattern.isEmpty())
        return;
    if (!matchCase) {
        for (char& c : m_pattern)
            c = LowerAscii(c);
        // Or-ing 0x20 into a text byte maps 'A' onto 'a', so a lowered letter matches either case;
        // a non-letter gets fold 0, since 0x20 would also map '@' onto '`'.
        m_ends.FirstFold = IsAsciiLetter(m_pattern.front()) ? 0x20 : 0;
        m_ends.LastFold = IsAsciiLetter(m_pattern.back()) ? 0x20 : 0;
    }
    m_ends.First = static_cast<unsigned char>(m_pattern.front());
    m_ends.Last = static_cast<unsigned char>(m_pattern.back());
    m_ends.LastOffset = m_pattern.size() - 1;
}

bool BytePattern::MatchesAt(const char* candidate) const {
    const qsizetype n = m_pattern.size();
    if (m_matchCase)
        return std::memcmp(candidate, m_pattern.constData(), size_t(n)) == 0;
    for (qsizetype i = 0; i < n; ++i)
        if (LowerAscii(candidate[i]) != m_pattern[i])
            return false;
    return true;
}

qsizetype BytePattern::IndexIn(const char* data, qsizetype size, qsizetype from) const {
    const qsizetype n = m_pattern.size();
    // size - from < n also rejects a `from` past the end.
    if (n == 0 || from < 0 || size - from < n)
        return -1;
    const qsizetype end = size - n + 1; // one past the last place a hit can start
    for (qsizetype pos = ByteScan::NextCandidate(data, from, end, m_ends); pos < end;
         pos = ByteScan::NextCandidate(data, pos + 1, end, m_ends)) {
        if (MatchesAt(data + pos))
            return pos;
    }
    return -1;
}
