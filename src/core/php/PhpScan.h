#pragma once

#include "core/php/CharSet.h"

#include <cstddef>
#include <string_view>

// Where the lexical constructs of PHP code end. Every function takes the source text and a
// 0-based index and returns a 0-based index; an unclosed construct runs to s.size().
namespace PhpScan {

constexpr size_t kNone = std::string_view::npos;

// PHP's name characters: ASCII letters, "_" and every byte beyond ASCII start a name; digits may
// follow.
constexpr TCharSet kLabelStart = TCharSet::Range('a', 'z') | TCharSet::Range('A', 'Z') |
                                 TCharSet::Of("_") | TCharSet::Range(128, 255);
constexpr TCharSet kLabelChars = kLabelStart | TCharSet::Range('0', '9');
constexpr TCharSet kBlanks = TCharSet::Range(0, 32);

// The byte at i, or 0 past the end.
inline unsigned char At(std::string_view s, size_t i) {
    return i < s.size() ? static_cast<unsigned char>(s[i]) : 0;
}

// After the closing quote of the string whose opening quote is at open. A backslash escapes the
// next character.
size_t QuotedEnd(std::string_view s, size_t open);
// After the closing quote of a string already open, searching from from.
size_t QuoteCloseEnd(std::string_view s, size_t from, char quote);
// After the closing marker of the heredoc or nowdoc whose "<<<" is at open; kNone when no
// heredoc starts there. The closing marker may be indented.
size_t HeredocEnd(std::string_view s, size_t open);
// After a quoted string, heredoc or nowdoc starting at i; kNone when none starts there.
size_t StringEnd(std::string_view s, size_t i);
// The end of a "//" or "#" comment whose text starts at from: the first line end or "?>".
size_t LineCommentEnd(std::string_view s, size_t from);
// After the "*/" closing a block comment whose text starts at from.
size_t BlockCommentEnd(std::string_view s, size_t from);
// After the "]" matching the "[" of the attribute "#[" at open; strings inside are skipped.
size_t AttributeEnd(std::string_view s, size_t open);
// The end of a comment or attribute starting at i (on "#" or "/"); kNone for a lone "/".
size_t CommentEnd(std::string_view s, size_t i);

// The character that ends a variable's value starting at from: the first ";", control character
// (0 to 13), "?>" or line comment outside strings, heredocs, attributes and block comments.
size_t ValueEnd(std::string_view s, size_t from);

struct StatementStop {
    size_t at; // the ";" when found, else where the scan stopped
    bool found;
};
// The ";" that ends a define or include statement, searching from from with depth parentheses
// open. Strings, heredocs and comments are skipped; a line end with no parenthesis open, a "?>"
// or the end of the text comes first when there is none. An unmatched ")" counts for nothing.
StatementStop StatementEnd(std::string_view s, size_t from, int depth);

} // namespace PhpScan
