#pragma once

#include <cstddef>

// The byte loops of find in files, run with the widest vectors the processor has.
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

// Line ends in [begin, end): LFs, and with `crs` CRs not followed by an LF too, in which case
// *end must be readable.
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs);

} // namespace ByteScan
