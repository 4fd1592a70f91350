/*
 * Hashes and compares names with only A to Z folded to lower case, so case variants of a name hash
 * alike and match; every other byte compares unchanged.
 */
#include "core/php/FoldedName.h"

namespace {

unsigned char Fold(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // The unsigned subtraction tests A–Z in one compare: 'C' gives 2 and becomes 'c', while bytes
    // below 'A' wrap to huge values and stay as they are.
    return static_cast<unsigned>(byte - 'A') < 26u ? static_cast<unsigned char>(byte + 32) : byte;
}

} // namespace

size_t FoldedHash::operator()(std::string_view s) const {
    size_t hash = 14695981039346656037ull; // FNV-1a
    for (char c : s)
        hash = (hash ^ Fold(c)) * 1099511628211ull;
    return hash;
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Fold(a[i]) != Fold(b[i]))
            return false;
    }
    return true;
}

bool EqualsFolded(std::string_view word, std::string_view lower) {
    return word.size() == lower.size() && FoldedEqual{}(word, lower);
}
