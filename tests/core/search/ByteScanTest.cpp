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

std::string CrLfByteByByte(std::string_view text) {
    std::string crLf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            crLf += text[i];
            continue;
        }
        crLf += "\r\n";
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
    }
    return crLf;
}

std::string CopiedWithCrLf(const ByteScan::Variant& variant, std::string_view text) {
    std::string copy(2 * text.size(), '\0');
    copy.resize(std::size_t(
        variant.CopyWithCrLf(text.data(), text.data() + text.size(), copy.data()) - copy.data()));
    return copy;
}

} // namespace

TEST(ByteScan, CandidatesLineEndsAndCrLfCopiesAgreeWithAByteByByteLoop) {
    const ByteScan::Ends ends{'a', 'b', 0x20, 0, 2}; // "a?b", the "a" in either case
    for (const ByteScan::Variant& variant : Variants()) {
        // Every length around the vector widths, several texts each.
        std::mt19937 random(7);
        for (std::ptrdiff_t size = 0; size < 140; ++size) {
            for (int round = 0; round < 12; ++round) {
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

                EXPECT_EQ(CopiedWithCrLf(variant, text.substr(0, std::size_t(size))),
                          CrLfByteByByte(text.substr(0, std::size_t(size))))
                    << variant.Name << " " << size;
            }
        }
    }
}

TEST(ByteScan, CrLfCopiesKeepPairsAndLoneCrsAtTheVectorEdges) {
    const std::string x15(15, 'x');
    const std::string y20(20, 'y');
    const std::vector<std::string> texts{
        x15 + "\r\n\r" + y20, // a pair across two blocks, a lone CR after it
        x15 + "\r\r" + y20,   // lone CRs at the end of a block and the start of the next
        x15 + "\r" + y20,     // a lone CR last in a block
        x15 + "\r\n" + x15 + "\r\n" + y20, // pairs split at two block ends
        std::string(31, 'x') + "\r\n",     // a pair where the vector loop ends
        std::string(33, 'x') + "\r",       // a lone CR last of all
        "\rx" + std::string(40, '\n'),     // a lone CR first, then LFs only
    };
    for (const ByteScan::Variant& variant : Variants())
        for (const std::string& text : texts)
            EXPECT_EQ(CopiedWithCrLf(variant, text), CrLfByteByByte(text))
                << variant.Name << " " << text.size();
}

TEST(ByteScan, LeadsAgreeWithAByteByByteLoop) {
    // Leads "{", "r" before "e", "c" before "l" or "o", "f" before "u" or "n", in either case; the
    // vector loops' first test passes any follower, so "c" before "u" must still be refused. The
    // bytes beyond ASCII share their low seven bits with the leads.
    const ByteScan::Leads leads = ByteScan::LeadsOf({"{"}, {"re", "cl", "co", "fu", "fn"});
    const auto isLead = [](const char* at) {
        const char first = char(at[0] | 0x20);
        const char second = char(at[1] | 0x20);
        return at[0] == '{' || (first == 'r' && second == 'e') ||
               (first == 'c' && (second == 'l' || second == 'o')) ||
               (first == 'f' && (second == 'u' || second == 'n'));
    };
    static const char kAlphabet[] = "rReEx{cClLuUfFoOnN\xF2\xE5\xFB\xD2\xE3";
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
