#pragma once

// The loops behind ByteScan, written once over a vector type `V` that each processor-specific
// source file supplies, and included only by those files. Everything here has internal linkage
// and no library header is included: a file compiled for a wider instruction set must share no
// code with the others, or the linker could keep its copy for all of them.

#include "core/search/ByteScan.h"

namespace ByteScanLoops {
namespace {

template <class V>
std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends) {
    const auto first = V::Splat(ends.First);
    const auto last = V::Splat(ends.Last);
    const auto firstFold = V::Splat(ends.FirstFold);
    const auto lastFold = V::Splat(ends.LastFold);
    std::ptrdiff_t pos = from;
    for (; pos + V::kWidth <= to; pos += V::kWidth) {
        const auto heads = V::Load(data + pos);
        const auto tails = V::Load(data + pos + ends.LastOffset);
        const unsigned mask = V::Mask(
            V::And(V::Eq(V::Or(heads, firstFold), first), V::Eq(V::Or(tails, lastFold), last)));
        if (mask != 0)
            return pos + __builtin_ctz(mask);
    }
    for (; pos < to; ++pos) {
        if (static_cast<unsigned char>(data[pos] | ends.FirstFold) == ends.First &&
            static_cast<unsigned char>(data[pos + ends.LastOffset] | ends.LastFold) == ends.Last)
            return pos;
    }
    return to;
}

template <class V, bool kCrs> std::ptrdiff_t CountLineEnds(const char* p, const char* end) {
    std::ptrdiff_t count = 0;
    const auto lf = V::Splat('\n');
    const auto cr = V::Splat('\r');
    // Each compare gives -1 per line end; subtracting it counts in the bytes of `sums`, which
    // are added up before any of them can overflow.
    while (end - p >= V::kWidth) {
        auto sums = V::Zero();
        for (int block = 0; block < 255 && end - p >= V::kWidth; ++block, p += V::kWidth) {
            const auto here = V::Load(p);
            auto ends = V::Eq(here, lf);
            if constexpr (kCrs)
                ends = V::Or(ends, V::AndNot(V::Eq(V::Load(p + 1), lf), V::Eq(here, cr)));
            sums = V::Sub(sums, ends);
        }
        count += V::SumBytes(sums);
    }
    for (; p < end; ++p)
        count += *p == '\n' || (kCrs && *p == '\r' && p[1] != '\n');
    return count;
}

template <class V> std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs) {
    return crs ? CountLineEnds<V, true>(begin, end) : CountLineEnds<V, false>(begin, end);
}

} // namespace
} // namespace ByteScanLoops
