#pragma once

#include "core/php/CodeElements.h"

#include <functional>
#include <string_view>
#include <vector>

class TWordTable;

// The parameter list of a function declaration, read from the source text (UTF-8, 0-based
// indexes). The list is split at the commas outside brackets, strings, comments and
// attributes; each item's name is its «$name», the text before it less the modifiers of a
// promoted parameter is its type, and an "=" after the name gives it a default value.
namespace PhpParams {

struct TScanned {
    std::vector<TPHPParam> Params;
    std::vector<size_t> Dollars; // the "$" of each parameter's name
    // The ")" closing the list; when a "{" or ";" comes first, which a list never holds, the
    // character before it; s.size() when the text ends first.
    size_t Close = 0;
    bool Closed = false;
};

// open: the "(" of the list. The names come from `names`, which keeps views of s.
TScanned Scan(std::string_view s, size_t open, TWordTable& names);

// The text from `from` to `to` without its comments and attributes, every run of blanks made one
// space, and trimmed.
std::string CodeText(std::string_view s, size_t from, size_t to);

// Calls `word` for each space-separated word of text made by CodeText.
void ForEachWord(std::string_view text, const std::function<void(std::string_view)>& word);

// The text is made of the characters of a type only: names, "\", "?", "|", "&", "(", ")", blanks.
bool IsTypeText(std::string_view text);

} // namespace PhpParams
