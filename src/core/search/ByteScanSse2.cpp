// Every x86-64 processor has SSE2.
#include "core/search/ByteScanLoops.h"

#include <emmintrin.h>

namespace {

// Adapter that the ByteScanLoops vector templates are instantiated with: 16-byte vectors, and one
// SSE2 intrinsic for each operation they use. Loads and stores are unaligned, so the pointers need
// no particular alignment.
struct Sse2 {
    static constexpr int kWidth = 16;
    using Vec = __m128i;
    static Vec Splat(unsigned char c) { return _mm_set1_epi8(static_cast<char>(c)); }
    static Vec Zero() { return _mm_setzero_si128(); }
    static void Store(char* p, Vec v) { _mm_storeu_si128(reinterpret_cast<Vec*>(p), v); }
    static Vec Load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const Vec*>(p)); }
    static Vec Eq(Vec a, Vec b) { return _mm_cmpeq_epi8(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm_or_si128(a, b); }
    static Vec And(Vec a, Vec b) { return _mm_and_si128(a, b); }
    static Vec AndNot(Vec a, Vec b) { return _mm_andnot_si128(a, b); }
    static Vec Sub(Vec a, Vec b) { return _mm_sub_epi8(a, b); }
    // Gives one bit per byte, set where that byte's top bit is set. Eq yields all-ones bytes for
    // matches, so after Eq the low 16 bits mark the matching positions.
    static unsigned Mask(Vec v) { return unsigned(_mm_movemask_epi8(v)); }
    // Adds the 16 bytes as unsigned values. _mm_sad_epu8 against zero leaves the sum of bytes 0-7
    // in the low 64-bit half and the sum of bytes 8-15 in the high half. The low 32 bits and
    // 16-bit element 4 hold those sums, each at most 8 × 255 = 2040.
    static std::ptrdiff_t SumBytes(Vec v) {
        const Vec halves = _mm_sad_epu8(v, _mm_setzero_si128());
        return _mm_cvtsi128_si32(halves) + _mm_extract_epi16(halves, 4);
    }
};

} // namespace

namespace ByteScanSse2 {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends) {
    return ByteScanLoops::VectorNextCandidate<Sse2>(data, from, to, ends);
}

std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const ByteScan::Leads& leads) {
    // SSE2 has no byte shuffle to look the bytes up with.
    return ByteScanLoops::PlainNextLead(data, from, to, leads);
}

// Unlike the portable variant, this one passes the flag on to the vector template as a runtime
// value.
std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs) {
    return ByteScanLoops::VectorCountLineEnds<Sse2>(begin, end, crs);
}

char* CopyWithCrLf(const char* begin, const char* end, char* to) {
    return ByteScanLoops::VectorCopyWithCrLf<Sse2>(begin, end, to);
}

} // namespace ByteScanSse2
