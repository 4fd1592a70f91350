/*
 * Finds where PHP constructs end by moving an index forward over the text. Strings, heredocs,
 * nowdocs, comments and attributes each have their own end finder, and StringEnd and CommentEnd
 * pick one from the byte at the index. ValueEnd and StatementEnd jump over bytes that are not in
 * their stop set and hand each stop to those pickers. They skip whole constructs, so a ";" or line
 * end inside one is not taken as the end.
 */
#include "core/php/PhpScan.h"

#include "core/php/CharSet.h"

#include <cstring>

namespace PhpScan {
namespace {

// Bytes the value and statement scans must look at; everything else is passed in a tight loop.
const TCharSet kValueStops = TCharSet::Range(0, 13) | TCharSet::Of(";\"'<?/#");
// Only the line ends stop the statement scan, since a line end inside parentheses does not end a
// statement; "(" and ")" stop it so depth can be tracked.
const TCharSet kStatementStops = TCharSet::Of("\r\n;()\"'<?/#");

bool IsLineEnd(unsigned char c) {
    return c == '\r' || c == '\n';
}

size_t SkipTabsAndSpaces(std::string_view s, size_t i) {
    while (At(s, i) == ' ' || At(s, i) == '\t')
        ++i;
    return i;
}

// Returns the index after the line end at or past i, counting "\r\n" as one: for "ab\r\ncd" from 0
// it gives 4, and at the end of the text it gives s.size().
size_t NextLineStart(std::string_view s, size_t i) {
    while (i < s.size() && !IsLineEnd(static_cast<unsigned char>(s[i])))
        ++i;
    if (At(s, i) == '\r' && At(s, i + 1) == '\n')
        return i + 2;
    return i < s.size() ? i + 1 : s.size();
}

size_t Skip(std::string_view s, size_t i, const TCharSet& stops) {
    while (i < s.size() && !stops.Contains(static_cast<unsigned char>(s[i])))
        ++i;
    return i;
}

} // namespace

size_t QuoteCloseEnd(std::string_view s, size_t from, char quote) {
    size_t i = from;
    while (i < s.size()) {
        const void* found = std::memchr(s.data() + i, quote, s.size() - i);
        if (!found)
            return s.size();
        const size_t q = static_cast<const char*>(found) - s.data();
        size_t backslashes = 0;
        // Counts the backslashes right before the quote without going back past from: in «"a\"b"»
        // the quote at 3 has one, so it is escaped and the search goes on to the quote at 5,
        // giving 6.
        while (q - backslashes > from && s[q - backslashes - 1] == '\\')
            ++backslashes;
        if (backslashes % 2 == 0)
            return q + 1;
        i = q + 1;
    }
    return s.size();
}

size_t QuotedEnd(std::string_view s, size_t open) {
    return QuoteCloseEnd(s, open + 1, s[open]);
}

size_t HeredocEnd(std::string_view s, size_t open) {
    if (s.compare(open, 3, "<<<") != 0)
        return kNone;
    size_t i = SkipTabsAndSpaces(s, open + 3);
    const unsigned char quote = At(s, i);
    if (quote == '\'' || quote == '"')
        ++i;
    const size_t labelStart = i;
    if (!kLabelStart.Contains(At(s, i)))
        return kNone;
    while (kLabelChars.Contains(At(s, i)))
        ++i;
    const std::string_view label = s.substr(labelStart, i - labelStart);
    if (quote == '\'' || quote == '"') {
        if (At(s, i) != quote)
            return kNone;
        ++i;
    }
    // The label, with its quotes for a nowdoc, must end its line. Searching starts on the next
    // line, and a marker that runs on into more name characters does not close: "EOTX" does not
    // end "EOT".
    if (!IsLineEnd(At(s, i)))
        return kNone;
    for (size_t line = NextLineStart(s, i); line < s.size(); line = NextLineStart(s, line)) {
        const size_t marker = SkipTabsAndSpaces(s, line);
        if (s.compare(marker, label.size(), label) == 0 &&
            !kLabelChars.Contains(At(s, marker + label.size())))
            return marker + label.size();
    }
    return s.size();
}

size_t StringEnd(std::string_view s, size_t i) {
    const unsigned char c = At(s, i);
    if (c == '"' || c == '\'')
        return QuotedEnd(s, i);
    return c == '<' ? HeredocEnd(s, i) : kNone;
}

size_t LineCommentEnd(std::string_view s, size_t i) {
    for (; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (IsLineEnd(c) || (c == '?' && At(s, i + 1) == '>'))
            return i;
    }
    return s.size();
}

size_t BlockCommentEnd(std::string_view s, size_t i) {
    while (i < s.size()) {
        const void* star = std::memchr(s.data() + i, '*', s.size() - i);
        if (!star)
            return s.size();
        i = static_cast<const char*>(star) - s.data() + 1;
        if (At(s, i) == '/')
            return i + 1;
    }
    return s.size();
}

size_t AttributeEnd(std::string_view s, size_t open) {
    int depth = 0;
    // Starts on the "[" after "#", which raises depth to 1, and the "]" that brings it back to 0
    // ends the attribute; quoted text is jumped whole, so a "]" inside a string does not count.
    size_t i = open + 1;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\'') {
            i = QuotedEnd(s, i);
            continue;
        }
        if (c == '[')
            ++depth;
        else if (c == ']' && --depth == 0)
            return i + 1;
        ++i;
    }
    return s.size();
}

size_t CommentEnd(std::string_view s, size_t i) {
    if (At(s, i) == '#')
        return At(s, i + 1) == '[' ? AttributeEnd(s, i) : LineCommentEnd(s, i + 1);
    if (At(s, i + 1) == '/')
        return LineCommentEnd(s, i + 2);
    if (At(s, i + 1) == '*')
        return BlockCommentEnd(s, i + 2);
    return kNone;
}

size_t ValueEnd(std::string_view s, size_t i) {
    for (i = Skip(s, i, kValueStops); i < s.size(); i = Skip(s, i, kValueStops)) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const unsigned char next = At(s, i + 1);
        // These stops end the value where they stand, so a trailing line comment is not part of
        // it; a "#" followed by "[" is an attribute and is skipped instead.
        if (c <= 13 || c == ';' || (c == '?' && next == '>'))
            return i;
        if ((c == '/' && next == '/') || (c == '#' && next != '['))
            return i;
        size_t end = StringEnd(s, i);
        if (end == kNone && (c == '/' || c == '#'))
            end = CommentEnd(s, i);
        // A "<" that starts no heredoc and a lone "/" are passed one byte at a time.
        i = end == kNone ? i + 1 : end;
    }
    return s.size();
}

StatementStop StatementEnd(std::string_view s, size_t i, int depth) {
    for (i = Skip(s, i, kStatementStops); i < s.size(); i = Skip(s, i, kStatementStops)) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == ';')
            return {i, true};
        // A line end counts only with no parenthesis open, so «define('A',\n 1);» runs on to its
        // ";".
        if ((c == '?' && At(s, i + 1) == '>') || (IsLineEnd(c) && depth == 0))
            return {i, false};
        if (c == '(')
            ++depth;
        else if (c == ')' && depth > 0)
            --depth;
        size_t end = StringEnd(s, i);
        if (end == kNone && (c == '/' || c == '#'))
            end = CommentEnd(s, i);
        i = end == kNone ? i + 1 : end;
    }
    return {s.size(), false};
}

} // namespace PhpScan
