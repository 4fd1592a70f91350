/*
 * Maps byte positions to character positions by subtracting the UTF-8 continuation bytes before
 * them; the constructor stores the running count at each 64-byte block's start, so a query counts
 * at most one block's remainder.
 */
#include "core/php/CharPositions.h"

#include "core/php/ByteCount.h"

#include <algorithm>

namespace {

int Continuations(std::string_view text, size_t from, size_t to) {
    return static_cast<int>(CountBytes(text.data() + from, to - from, IsUtf8Continuation));
}

} // namespace

CharPositions::CharPositions(std::string_view text) : m_text(text) {
    m_before.resize(text.size() / kBlock + 1);
    int count = 0;
    for (size_t block = 0; block < m_before.size(); ++block) {
        m_before[block] = count;
        const size_t from = block * kBlock;
        count += Continuations(text, from, std::min(text.size(), from + kBlock));
    }
    if (count == 0) // every byte is a character
        m_before.clear();
}

int CharPositions::operator()(int bytePos) const {
    if (m_before.empty())
        return bytePos;
    // With "é" (two bytes) then "a", bytePos 3 has two bytes before it, one of them a
    // continuation, giving character 3 − 1 = 2.
    const size_t before = std::min(static_cast<size_t>(std::max(bytePos - 1, 0)), m_text.size());
    const size_t block = before / kBlock;
    return bytePos - m_before[block] - Continuations(m_text, block * kBlock, before);
}
