#pragma once

#include <string_view>
#include <vector>

// Turns 1-based byte positions in a UTF-8 text into 1-based character positions (a character
// being one UTF-8 sequence, as the editor counts them). Pure ASCII maps to itself.
class CharPositions {
public:
    explicit CharPositions(std::string_view text);

    // bytePos in 1 .. size + 1; the position after the last byte maps past the last character.
    int operator()(int bytePos) const;

private:
    static constexpr int kBlock = 64;

    std::string_view m_text;
    // Continuation bytes before each block of kBlock bytes; empty when there are none.
    std::vector<int> m_before;
};
