#include "core/search/ByteScanVariants.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A text from a small alphabet, so that candidates, line ends and CR LF pairs are frequent; the
// byte after its end is readable. The kinds: all line ends mixed, LF only, CR LF only.
enum class LineEnds { Mixed, Lf, CrLf };

std::string RandomText(std::mt19937& random, std::size_t length, LineEnds kind) {
    const std::string_view alphabet = kind == LineEnds::Mixed ? "ab\r\nAB" : "abcdAB\n";
    std::string text;
    while (text.size() < length) {
        const char c = alphabet[random() % alphabet.size()];
        if (c == '\n' && kind == LineEnds::CrLf)
            text += '\r';
        text += c;
    }
    text.resize(length);
    text += '\0';
    return text;
}

// What ByteScan runs, and every variant this processor runs on its own.
std::vector<ByteScan::Variant> Variants() {
    std::vector<ByteScan::Variant> variants{{"chosen", ByteScan::NextCandidate, ByteScan::NextLead,
                                             ByteScan::CountLineEnds, ByteScan::CopyWithCrLf}};
    variants.insert(variants.end(), ByteScan::Variants().begin(), ByteScan::Variants().end());
    return variants;
}

} // namespace

TEST(ByteScan, CandidatesLineEndsAndCrLfCopiesAgreeWithAByteByByteLoop) {
    const ByteScan::Ends ends{'a', 'b', 0x20, 0, 2}; // "a?b", the "a" in either case
    for (const ByteScan::Variant& variant : Variants()) {
        // Every length around the vector widths, several texts each.
        std::mt19937 random(7);
        for (std::ptrdiff_t size = 0; size < 140; ++size) {
            for (int round = 0; round < 6; ++round) {
                const std::string text = RandomText(random, std::size_t(size), LineEnds(round % 3));
                const char* data = text.data();

                const std::ptrdiff_t to = std::max<std::ptrdiff_t>(0, size - 2);
                std::ptrdiff_t candidate = 0;
                while (candidate < to &&
                       !((data[candidate] | 0x20) == 'a' && data[candidate + 2] == 'b'))
                    ++candidate;
                EXPECT_EQ(variant.NextCandidate(data, 0, to, ends), candidate)
                    << variant.Name << " " << size;

                std::ptrdiff_t lfs = 0;
                std::ptrdiff_t lineEnds = 0;
                for (std::ptrdiff_t i = 0; i < size; ++i) {
                    lfs += data[i] == '\n';
                    lineEnds += data[i] == '\n' || (data[i] == '\r' && data[i + 1] != '\n');
                }
                EXPECT_EQ(variant.CountLineEnds(data, data + size, false), lfs)
                    << variant.Name << " " << size;
                EXPECT_EQ(variant.CountLineEnds(data, data + size, true), lineEnds)
                    << variant.Name << " " << size;

                std::string crLf;
                for (std::ptrdiff_t i = 0; i < size; ++i) {
                    if (data[i] != '\r' && data[i] != '\n') {
                        crLf += data[i];
                        continue;
                    }
                    crLf += "\r\n";
                    if (data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')
                        ++i;
                }
                std::string copy(2 * std::size_t(size), '\0');
                copy.resize(std::size_t(variant.CopyWithCrLf(data, data + size, copy.data()) -
                                        copy.data()));
                EXPECT_EQ(copy, crLf) << variant.Name << " " << size;
            }
        }
    }
}

TEST(ByteScan, LeadsAgreeWithAByteByByteLoop) {
    // Leads "{" and "r" or "R" before "e" or "E"; the bytes beyond ASCII share their low seven
    // bits with them, and "r" and "e" stand alone, paired with other letters and at the ends.
    ByteScan::Leads leads{};
    for (unsigned char c : {'{', 'r', 'R'})
        ByteScan::Add(leads.Starts, c);
    ByteScan::Add(leads.Paired, 'r');
    ByteScan::Add(leads.Paired, 'R');
    ByteScan::Add(leads.AnyFollower, 'e');
    ByteScan::Add(leads.AnyFollower, 'E');
    leads.Followers['r' - 'a'] = 1u << ('e' - 'a');
    const auto isLead = [](const char* at) {
        return at[0] == '{' || ((at[0] | 0x20) == 'r' && (at[1] | 0x20) == 'e');
    };
    static const char kAlphabet[] = "rReEx{\xF2\xE5\xFB\xD2";
    for (const ByteScan::Variant& variant : Variants()) {
        std::mt19937 random(11);
        for (std::ptrdiff_t size = 0; size < 140; ++size) {
            for (int round = 0; round < 8; ++round) {
                std::string text(std::size_t(size) + 1, '\0');
                for (std::ptrdiff_t i = 0; i < size; ++i)
                    text[std::size_t(i)] = kAlphabet[random() % (sizeof kAlphabet - 1)];
                for (std::ptrdiff_t from = 0; from <= size; from += 7) {
                    std::ptrdiff_t lead = from;
                    while (lead < size && !isLead(text.data() + lead))
                        ++lead;
                    EXPECT_EQ(variant.NextLead(text.data(), from, size, leads), lead)
                        << variant.Name << " " << size << " from " << from;
                }
            }
        }
    }
}

TEST(ByteScan, LongRunsOfLineEndsDoNotOverflowTheCounts) {
    const std::string lfs(100000, '\n');
    const std::string crs = std::string(70000, '\r') + '\0';
    for (const ByteScan::Variant& variant : Variants()) {
        EXPECT_EQ(variant.CountLineEnds(lfs.data(), lfs.data() + lfs.size(), false), 100000)
            << variant.Name;
        EXPECT_EQ(variant.CountLineEnds(crs.data(), crs.data() + 70000, true), 70000)
            << variant.Name;
    }
}
