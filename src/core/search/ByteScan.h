#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// The byte loops of find in files and of reading text, run with the widest vectors the processor
// has.
namespace ByteScan {

// Where a pattern may start: its first and last bytes, each compared after or-ing a fold into
// the text byte (0x20 folds the two cases of an ASCII letter together, 0 compares exactly), and
// the distance from the first to the last.
struct Ends {
    unsigned char First = 0;
    unsigned char Last = 0;
    unsigned char FirstFold = 0;
    unsigned char LastFold = 0;
    std::ptrdiff_t LastOffset = 0;
};

// The first position in [from, to) where `ends` match, or `to`. Reads the bytes up to
// to - 1 + ends.LastOffset.
std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const Ends& ends);

// A set of ASCII bytes as 16 rows of 8 bits, which vector code looks up by the low and the
// high half of a byte: c is in the set when bit c >> 4 of Rows[c & 15] is set. No byte beyond
// ASCII is in a set. (Plain data: the loops built for AVX2 may share no inline code.)
struct ByteSet {
    unsigned char Rows[16];
};

// Puts c, if it is ASCII, into set.
void Add(ByteSet& set, unsigned char c);

// The bytes a parser stops at: those of Starts, where an ASCII letter of Paired counts only
// before one of its followers, bit (follower - 'a') of Followers[letter - 'a'] (both letters in
// lower case; either case in the text). AnyFollower holds every follower, for the vector loops'
// first test.
struct Leads {
    ByteSet Starts;
    ByteSet Paired;
    ByteSet AnyFollower;
    unsigned Followers[26];
};

// Leads of single characters, and of the first letters of lower-case letter pairs (a keyword's
// start): a letter is a lead only before the second letter of one of its pairs, in either case.
Leads LeadsOf(std::initializer_list<std::string_view> characters,
              std::initializer_list<std::string_view> letterPairs);

// The first position in [from, to) that holds a lead, or `to`. Reads data[to].
std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const Leads& leads);

// Line ends in [begin, end): LFs, and with `crs` CRs not followed by an LF too, in which case
// *end must be readable.
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);

// Copies [begin, end) to `to` with every LF, CR LF and lone CR written as CR LF (a CR at end - 1
// is a lone one); returns the end of what it wrote. `to` must have room for 2 * (end - begin)
// bytes: bytes past the returned end may be overwritten.
char* CopyWithCrLf(const char* begin, const char* end, char* to);

} // namespace ByteScan
