// Plain C++: built on every processor, and on x86-64 too with KESTRUNE_PORTABLE_SEARCH.
#include "core/search/ByteScanLoops.h"

namespace ByteScanPortable {

// Forwards to the plain loop in ByteScanLoops. Each variant has the same signatures, so ByteScan
// can call any of them through the function pointers of a Variant.
std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends) {
    return ByteScanLoops::PlainNextCandidate(data, from, to, ends);
}

std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const ByteScan::Leads& leads) {
    return ByteScanLoops::PlainNextLead(data, from, to, leads);
}

// Turns the runtime flag into the template argument by choosing one of the two instances of
// PlainCountLineEnds.
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs) {
    return crs ? ByteScanLoops::PlainCountLineEnds<true>(begin, end)
               : ByteScanLoops::PlainCountLineEnds<false>(begin, end);
}

char* CopyWithCrLf(const char* begin, const char* end, char* to) {
    return ByteScanLoops::PlainCopyWithCrLf(begin, end, to);
}

} // namespace ByteScanPortable
