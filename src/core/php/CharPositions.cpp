#include "php/CharPositions.h"

#include <algorithm>

namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsAscii(std::string_view text) {
    unsigned char any = 0;
    for (char c : text)
        any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

int Continuations(std::string_view text, size_t from, size_t to) {
    return static_cast<int>(std::count_if(text.begin() + from, text.begin() + to, IsContinuation));
}

} // namespace

CharPositions::CharPositions(std::string_view text) : m_text(text) {
    if (IsAscii(text))
        return;
    m_before.resize(text.size() / kBlock + 1);
    int count = 0;
    for (size_t block = 0; block < m_before.size(); ++block) {
        m_before[block] = count;
        const size_t from = block * kBlock;
        count += Continuations(text, from, std::min(text.size(), from + kBlock));
    }
}

int CharPositions::operator()(int bytePos) const {
    if (m_before.empty())
        return bytePos;
    const size_t before = std::min(static_cast<size_t>(std::max(bytePos - 1, 0)), m_text.size());
    const size_t block = before / kBlock;
    return bytePos - m_before[block] - Continuations(m_text, block * kBlock, before);
}
