#include "search/BytePattern.h"

#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    if (matchCase || pattern.isEmpty())
        return;
    for (char& c : m_pattern)
        c = LowerAscii(c);
    m_firstFold = IsAsciiLetter(m_pattern.front()) ? 0x20 : 0;
    m_lastFold = IsAsciiLetter(m_pattern.back()) ? 0x20 : 0;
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
    if (n == 0 || from < 0 || size - from < n)
        return -1;
    qsizetype pos = from;
#ifdef __SSE2__
    const __m128i firstFold = _mm_set1_epi8(m_firstFold);
    const __m128i lastFold = _mm_set1_epi8(m_lastFold);
    const __m128i first = _mm_set1_epi8(m_pattern.front());
    const __m128i last = _mm_set1_epi8(m_pattern.back());
    for (; pos + n - 1 + 16 <= size; pos += 16) {
        const __m128i heads = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos));
        const __m128i tails = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + pos + n - 1));
        const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(heads, firstFold), first),
                                           _mm_cmpeq_epi8(_mm_or_si128(tails, lastFold), last));
        for (unsigned mask = unsigned(_mm_movemask_epi8(both)); mask != 0; mask &= mask - 1) {
            const qsizetype candidate = pos + __builtin_ctz(mask);
            if (MatchesAt(data + candidate))
                return candidate;
        }
    }
#endif
    for (; pos <= size - n; ++pos)
        if (MatchesAt(data + pos))
            return pos;
    return -1;
}
