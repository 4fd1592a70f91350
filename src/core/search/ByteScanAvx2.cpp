// Compiled with -mavx2: nothing here may run before the processor is known to have AVX2.
#include "core/search/ByteScanLoops.h"

#include <immintrin.h>

namespace {

struct Avx2 {
    static constexpr int kWidth = 32;
    static constexpr unsigned kAllLanes = ~0u;
    using Vec = __m256i;
    static Vec Splat(unsigned char c) { return _mm256_set1_epi8(static_cast<char>(c)); }
    static Vec Zero() { return _mm256_setzero_si256(); }
    static void Store(char* p, Vec v) { _mm256_storeu_si256(reinterpret_cast<Vec*>(p), v); }
    static Vec Load(const char* p) { return _mm256_loadu_si256(reinterpret_cast<const Vec*>(p)); }
    static Vec Eq(Vec a, Vec b) { return _mm256_cmpeq_epi8(a, b); }
    static Vec Or(Vec a, Vec b) { return _mm256_or_si256(a, b); }
    static Vec And(Vec a, Vec b) { return _mm256_and_si256(a, b); }
    static Vec AndNot(Vec a, Vec b) { return _mm256_andnot_si256(a, b); }
    static Vec Sub(Vec a, Vec b) { return _mm256_sub_epi8(a, b); }
    // Each byte's low half picks a byte of `table`, whose 16 bytes fill both halves of a Vec.
    static Vec Lookup(Vec table, Vec lowHalves) { return _mm256_shuffle_epi8(table, lowHalves); }
    static Vec Table(const unsigned char (&bytes)[16]) {
        return _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
    }
    static Vec HighHalves(Vec v) { return And(_mm256_srli_epi16(v, 4), Splat(0x0F)); }
    static unsigned Mask(Vec v) { return unsigned(_mm256_movemask_epi8(v)); }
    static std::ptrdiff_t SumBytes(Vec v) {
        const Vec quarters = _mm256_sad_epu8(v, _mm256_setzero_si256());
        return _mm256_extract_epi64(quarters, 0) + _mm256_extract_epi64(quarters, 1) +
               _mm256_extract_epi64(quarters, 2) + _mm256_extract_epi64(quarters, 3);
    }
};

} // namespace

namespace ByteScanAvx2 {

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const ByteScan::Ends& ends) {
    return ByteScanLoops::VectorNextCandidate<Avx2>(data, from, to, ends);
}

std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const ByteScan::Leads& leads) {
    return ByteScanLoops::VectorNextLead<Avx2>(data, from, to, leads);
}

std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs) {
    return ByteScanLoops::VectorCountLineEnds<Avx2>(begin, end, crs);
}

char* CopyWithCrLf(const char* begin, const char* end, char* to) {
    return ByteScanLoops::VectorCopyWithCrLf<Avx2>(begin, end, to);
}

} // namespace ByteScanAvx2
