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

// For each mask of 8 bits, the byte shuffle that puts a CR (lane 8) before each byte of lanes 0
// to 7 whose bit is set, and how many bytes that makes.
struct CrInsertion {
    alignas(16) unsigned char Shuffle[16] = {};
    unsigned char Length = 0;
};

// A plain array, not std::array: no library code may be compiled for AVX2 here.
struct CrInsertions {
    CrInsertion ForMask[256];
};

constexpr CrInsertions MakeCrInsertions() {
    CrInsertions insertions{};
    for (unsigned mask = 0; mask < 256; ++mask) {
        CrInsertion& insertion = insertions.ForMask[mask];
        for (unsigned char lane = 0; lane < 8; ++lane) {
            if ((mask >> lane) & 1u)
                insertion.Shuffle[insertion.Length++] = 8;
            insertion.Shuffle[insertion.Length++] = lane;
        }
    }
    return insertions;
}

constexpr CrInsertions kCrInsertions = MakeCrInsertions();

// Writes the 8 bytes in the low half of `bytes` to `to` with a CR before those of `crsBefore`.
char* PutWithCrs(__m128i bytes, unsigned crsBefore, char* to) {
    const CrInsertion& insertion = kCrInsertions.ForMask[crsBefore];
    const __m128i withCrs = _mm_unpacklo_epi64(bytes, _mm_set1_epi8('\r'));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_shuffle_epi8(withCrs, _mm_load_si128(reinterpret_cast<const __m128i*>(
                                                   insertion.Shuffle))));
    return to + insertion.Length;
}

unsigned LineEndMask(const char* p, char lineEnd) {
    return unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8(lineEnd))));
}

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

// 16 bytes a step without a branch on their line ends: each byte looks at its neighbours, an LF
// not after a CR gets a CR before it, put there by a byte shuffle. A lone CR, rare, sends its 16
// bytes the plain way.
char* CopyWithCrLf(const char* begin, const char* end, char* to) {
    const char* p = begin;
    if (p < end)
        p = ByteScanLoops::PutByteWithCrLf(p, end, to);
    // Where the bytes go the plain way after vectors, a CR LF may be split: its CR is written.
    const auto passSplitPair = [&p, end, &to] {
        if (p < end && p[-1] == '\r' && *p == '\n') {
            *to++ = '\n';
            ++p;
        }
    };
    while (end - p > 16) {
        const unsigned lfs = LineEndMask(p, '\n');
        const unsigned crs = LineEndMask(p, '\r');
        if (crs & ~LineEndMask(p + 1, '\n')) {
            const char* stop = p + 16;
            passSplitPair();
            while (p < stop)
                p = ByteScanLoops::PutByteWithCrLf(p, end, to);
            continue;
        }
        const unsigned crsBefore = lfs & ~LineEndMask(p - 1, '\r');
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        to = PutWithCrs(bytes, crsBefore & 0xFF, to);
        to = PutWithCrs(_mm_unpackhi_epi64(bytes, bytes), crsBefore >> 8, to);
        p += 16;
    }
    if (p > begin)
        passSplitPair();
    return ByteScanLoops::PlainCopyWithCrLf(p, end, to);
}

} // namespace ByteScanAvx2
