/*
 * Builds byte sets at compile time from strings, ranges and unions: byte c is bit c & 63 of word c
 * >> 6, so "A" (65) is bit 1 of word 1, and Contains tests that one bit.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A set of byte values held as a 256-bit map, so a membership test is one bit test.
class TCharSet {
public:
    constexpr TCharSet() = default;

    static constexpr TCharSet Of(std::string_view chars) {
        TCharSet set;
        for (char c : chars)
            set.Add(static_cast<unsigned char>(c));
        return set;
    }
    static constexpr TCharSet Range(unsigned char from, unsigned char to) {
        TCharSet set;
        // The counter is unsigned so Range(0, 255) ends instead of wrapping an unsigned char back
        // to 0.
        for (unsigned c = from; c <= to; ++c)
            set.Add(static_cast<unsigned char>(c));
        return set;
    }

    constexpr TCharSet operator|(const TCharSet& other) const {
        TCharSet set;
        for (int i = 0; i < 4; ++i)
            set.m_bits[i] = m_bits[i] | other.m_bits[i];
        return set;
    }

    constexpr bool Contains(unsigned char c) const { return (m_bits[c >> 6] >> (c & 63)) & 1u; }

private:
    constexpr void Add(unsigned char c) { m_bits[c >> 6] |= std::uint64_t{1} << (c & 63); }

    std::array<std::uint64_t, 4> m_bits{};
};
