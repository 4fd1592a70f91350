#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// Names compared with the ASCII letters folded to lower case, as PHP compares class, function
// and variable names here; looked up by views into the parsed text, so nothing is copied.
struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
};

struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// `word` is `lower` (written in lower case) with its ASCII letters folded.
bool EqualsFolded(std::string_view word, std::string_view lower);

using FoldedNameSet = std::unordered_set<std::string_view, FoldedHash, FoldedEqual>;
template <typename Value>
using FoldedNameMap = std::unordered_map<std::string_view, Value, FoldedHash, FoldedEqual>;
