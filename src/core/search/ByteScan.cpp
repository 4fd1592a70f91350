/*
 * Sends each ByteScan loop to the last variant in the list: portable always, then SSE2, then AVX2
 * when the processor reports it, so the widest one wins. The list is built once, on first use, by
 * a static initialiser. The remaining functions build the byte sets that the lead loops look up.
 */
#include "core/search/ByteScan.h"

#include "core/search/ByteScanVariants.h"

// KESTRUNE_X86_SEARCH_LOOPS comes from the build: set on x86-64 unless the portable loops are
// asked for, and only then are the SSE2 and AVX2 files built.
const std::vector<ByteScan::Variant>& ByteScan::Variants() {
    static const std::vector<Variant> variants = [] {
        std::vector<Variant> runnable{{"portable", ByteScanPortable::NextCandidate,
                                       ByteScanPortable::NextLead, ByteScanPortable::CountLineEnds,
                                       ByteScanPortable::CopyWithCrLf}};
#ifdef KESTRUNE_X86_SEARCH_LOOPS
        runnable.push_back({"SSE2", ByteScanSse2::NextCandidate, ByteScanSse2::NextLead,
                            ByteScanSse2::CountLineEnds, ByteScanSse2::CopyWithCrLf});
        // Checked at run time: the AVX2 loops are built in but may only be called on a processor
        // that has it.
        if (__builtin_cpu_supports("avx2"))
            runnable.push_back({"AVX2", ByteScanAvx2::NextCandidate, ByteScanAvx2::NextLead,
                                ByteScanAvx2::CountLineEnds, ByteScanAvx2::CopyWithCrLf});
#endif
        return runnable;
    }();
    return variants;
}

namespace ByteScan {

void Add(ByteSet& set, unsigned char c) {
    // 'a' (0x61), for example, sets bit 6 of Rows[1]; bytes 0x80 and up are left out.
    if (c < 0x80)
        set.Rows[c & 15] |= static_cast<unsigned char>(1u << (c >> 4));
}

namespace {

void AddBothCases(ByteSet& set, char letter) {
    Add(set, static_cast<unsigned char>(letter));
    // letter - 32 is the upper case of a lower-case ASCII letter, the form letterPairs uses.
    Add(set, static_cast<unsigned char>(letter - 32));
}

} // namespace

Leads LeadsOf(std::initializer_list<std::string_view> characters,
              std::initializer_list<std::string_view> letterPairs) {
    Leads leads{};
    for (std::string_view some : characters) {
        for (char c : some)
            Add(leads.Starts, static_cast<unsigned char>(c));
    }
    for (std::string_view pair : letterPairs) {
        AddBothCases(leads.Starts, pair[0]);
        AddBothCases(leads.Paired, pair[0]);
        AddBothCases(leads.AnyFollower, pair[1]);
        // Indexed by lower-case letters: pair "as" sets bit 18 of Followers[0].
        leads.Followers[pair[0] - 'a'] |= 1u << (pair[1] - 'a');
    }
    return leads;
}

std::ptrdiff_t NextCandidate(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                             const Ends& ends) {
    // back() is the widest variant, since Variants appends them in ascending width.
    return Variants().back().NextCandidate(data, from, to, ends);
}

std::ptrdiff_t NextLead(const char* data, std::ptrdiff_t from, std::ptrdiff_t to,
                        const Leads& leads) {
    return Variants().back().NextLead(data, from, to, leads);
}

std::ptrdiff_t CountLineEnds(const char* begin, const char* end, bool crs) {
    return Variants().back().CountLineEnds(begin, end, crs);
}

char* CopyWithCrLf(const char* begin, const char* end, char* to) {
    return Variants().back().CopyWithCrLf(begin, end, to);
}

} // namespace ByteScan
