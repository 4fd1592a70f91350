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

inline bool Contains(const ByteScan::ByteSet& set, unsigned char c) {
    return c < 0x80 && ((set.Rows[c & 15] >> (c >> 4)) & 1u) != 0;
}

// The byte c, one of leads.Starts, is a lead with `next` after it.
inline bool Accepts(const ByteScan::Leads& leads, unsigned char c, unsigned char next) {
    if (!Contains(leads.Paired, c))
        return true;
    const unsigned follower = (next | 0x20u) - 'a';
    return follower < 26 && ((leads.Followers[(c | 0x20u) - 'a'] >> follower) & 1u) != 0;
}

inline std::ptrdiff_t PlainNextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                                    const ByteScan::Leads& leads) {
    for (std::ptrdiff_t pos = from; pos < to; ++pos) {
        const auto c = static_cast<unsigned char>(data[pos]);
        if (Contains(leads.Starts, c) &&
            Accepts(leads, c, static_cast<unsigned char>(data[pos + 1])))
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

// One byte at `p` copied, or one line end written as CR LF; the input after it.
inline const char* PutByteWithCrLf(const char* p, const char* end, char*& to) {
    if (*p == '\n' || *p == '\r')
        return PutCrLf(p, end, to);
    *to++ = *p;
    return p + 1;
}

inline char* PlainCopyWithCrLf(const char* p, const char* end, char* to) {
    while (p < end)
        p = PutByteWithCrLf(p, end, to);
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

// For vectors with a byte shuffle (V::Lookup): each byte's row of a ByteSet is looked up by its
// low half, and the bit of its high half by that half, which leaves no bit for bytes beyond ASCII.
template <class V> struct VectorByteSet {
    typename V::Vec rows;
    static constexpr unsigned char kHighBits[16] = {1, 2, 4, 8, 16, 32, 64, 128};
    explicit VectorByteSet(const ByteScan::ByteSet& set) : rows(V::Table(set.Rows)) {}
    // 0xFF in the bytes that are not in the set.
    typename V::Vec Outside(typename V::Vec lows, typename V::Vec highBits) const {
        return V::Eq(V::And(V::Lookup(rows, lows), highBits), V::Zero());
    }
};

template <class V>
std::ptrdiff_t VectorNextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                              const ByteScan::Leads& leads) {
    const VectorByteSet<V> starts(leads.Starts);
    const VectorByteSet<V> paired(leads.Paired);
    const VectorByteSet<V> followers(leads.AnyFollower);
    const auto highBits = V::Table(VectorByteSet<V>::kHighBits);
    const auto lowMask = V::Splat(0x0F);
    std::ptrdiff_t pos = from;
    for (; pos + V::kWidth <= to; pos += V::kWidth) {
        const auto here = V::Load(data + pos);
        const auto next = V::Load(data + pos + 1);
        const auto hereLows = V::And(here, lowMask);
        const auto hereHighs = V::Lookup(highBits, V::HighHalves(here));
        const auto nextHighs = V::Lookup(highBits, V::HighHalves(next));
        // Not a start, or a paired start before a byte that is no follower.
        const auto passed = V::Or(starts.Outside(hereLows, hereHighs),
                                  V::AndNot(paired.Outside(hereLows, hereHighs),
                                            followers.Outside(V::And(next, lowMask), nextHighs)));
        for (unsigned candidates = ~V::Mask(passed) & V::kAllLanes; candidates != 0;
             candidates &= candidates - 1) {
            const std::ptrdiff_t at = pos + __builtin_ctz(candidates);
            if (Accepts(leads, static_cast<unsigned char>(data[at]),
                        static_cast<unsigned char>(data[at + 1])))
                return at;
        }
    }
    return PlainNextLead(data, pos, to, leads);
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
