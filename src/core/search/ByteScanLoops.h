#pragma once

// The loops behind ByteScan, included only by the files that build one variant each. The vector
// loops are written once over a vector type `V` that each processor-specific file supplies; the
// plain loops are the whole of the portable variant and the tails of the vector ones.
// Everything here has internal linkage and no library header is included: a file compiled for a
// wider instruction set must share no code with the others, or the linker could keep its copy
// for all of them.

#include "core/search/ByteScan.h"

namespace ByteScanLoops {
namespace {

inline std::ptrdiff_t PlainNextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                                         const ByteScan::Ends& ends) {
    for (std::ptrdiff_t pos = from; pos < to; ++pos) {
        if (static_cast<unsigned char>(data[pos] | ends.FirstFold) == ends.First &&
            static_cast<unsigned char>(data[pos + ends.LastOffset] | ends.LastFold) == ends.Last)
            return pos;
    }
    return to;
}

template <bool kCrs> std::ptrdiff_t PlainCountLineEnds(const char* p, const char* end) {
    std::ptrdiff_t count = 0;
    for (; p < end; ++p)
        count += *p == '\n' || (kCrs && *p == '\r' && p[1] != '\n');
    return count;
}

// One line end at `p` written as CR LF; the input after it.
inline const char* PutCrLf(const char* p, const char* end, char*& to) {
    *to++ = '\r';
    *to++ = '\n';
    return p + (*p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1);
}

inline char* PlainCopyWithCrLf(const char* p, const char* end, char* to) {
    while (p < end) {
        if (*p == '\n' || *p == '\r')
            p = PutCrLf(p, end, to);
        else
            *to++ = *p++;
    }
    return to;
}

template <class V>
std::ptrdiff_t VectorNextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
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
    return PlainNextCandidate(data, pos, to, ends);
}

template <class V, bool kCrs> std::ptrdiff_t VectorCountLineEnds(const char* p, const char* end) {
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
    return count + PlainCountLineEnds<kCrs>(p, end);
}

template <class V> char* VectorCopyWithCrLf(const char* p, const char* end, char* to) {
    const auto lf = V::Splat('\n');
    const auto cr = V::Splat('\r');
    // A whole vector is stored, and as much of it kept as comes before its first line end.
    while (end - p >= V::kWidth) {
        const auto here = V::Load(p);
        V::Store(to, here);
        const unsigned mask = V::Mask(V::Or(V::Eq(here, lf), V::Eq(here, cr)));
        if (mask == 0) {
            p += V::kWidth;
            to += V::kWidth;
            continue;
        }
        const int kept = __builtin_ctz(mask);
        to += kept;
        p = PutCrLf(p + kept, end, to);
    }
    return PlainCopyWithCrLf(p, end, to);
}

template <class V>
std::ptrdiff_t VectorCountLineEnds(const char* begin, const char* end, bool crs) {
    return crs ? VectorCountLineEnds<V, true>(begin, end)
               : VectorCountLineEnds<V, false>(begin, end);
}

} // namespace
} // namespace ByteScanLoops
