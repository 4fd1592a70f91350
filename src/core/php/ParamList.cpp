/*
 * Splits the parameter list of a function declaration at the commas that lie at bracket depth
 * zero, counting "(" and "[" and jumping over strings, comments and attributes with PhpScan.
 * ReadItem reads each item: the first «$label» is the name, CodeText turns the text before it into
 * words for ReadHead, and an "=" after it gives the default. Names are interned in the TWordTable
 * that is passed in, while types and defaults go through SharedWord. Scan also reports where the
 * list ends, so the caller can go on from there.
 */
#include "core/php/ParamList.h"

#include "core/php/CharSet.h"
#include "core/php/FoldedName.h"
#include "core/php/PhpScan.h"
#include "core/php/SharedWords.h"
#include "core/php/WordTable.h"

#include <algorithm>

namespace PhpParams {
namespace {

using PhpScan::At;
using PhpScan::kBlanks;
using PhpScan::kLabelChars;

// Parentheses and blanks are allowed so that types such as "?int" or "A|(B&C)" pass.
const TCharSet kTypeChars = kLabelChars | kBlanks | TCharSet::Of("\\?|&()");

// After the string, heredoc, comment or attribute starting at i; kNone when none starts there.
size_t SkippedEnd(std::string_view s, size_t i) {
    // A string is tried first. A comment or attribute can start only at "#" or "/".
    size_t end = PhpScan::StringEnd(s, i);
    if (end == PhpScan::kNone && (At(s, i) == '#' || At(s, i) == '/'))
        end = PhpScan::CommentEnd(s, i);
    return end;
}

// The words before the name: modifiers are taken out, the rest is the type.
void ReadHead(std::string head, TPHPParam& param) {
    // Trailing "." and "&" belong to the name side. Example: the head "string ..." sets Variadic
    // and leaves "string", and "array &" sets ByRef.
    while (!head.empty() && (head.back() == ' ' || head.back() == '.' || head.back() == '&')) {
        if (head.back() == '.')
            param.Variadic = true;
        else if (head.back() == '&')
            param.ByRef = true;
        head.pop_back();
    }
    std::string type;
    ForEachWord(head, [&](std::string_view word) {
        // Visibility words and "readonly" are modifiers of a promoted parameter. Every other word
        // joins the type, separated by one space.
        if (const TVisibility visibility = VisibilityNamed(word); visibility != TVisibility::None)
            param.Visibility = visibility;
        else if (EqualsFolded(word, "readonly"))
            param.Readonly = true;
        else
            type += (type.empty() ? "" : " ") + std::string(word);
    });
    // A head holding any non-type character gets no type.
    if (IsTypeText(type))
        param.Type = SharedWord(type);
}

// One item of the list, [from, to): nothing when it holds no «$name».
bool ReadItem(std::string_view s, size_t from, size_t to, TPHPParam& param, size_t& dollarAt,
              TWordTable& names) {
    size_t dollar = PhpScan::kNone;
    for (size_t i = from; i < to;) {
        const unsigned char c = At(s, i);
        // The name is the first "$" that is followed by a label character. Strings and comments
        // before it are jumped over, so a "$" inside them does not count.
        if (c == '$' && kLabelChars.Contains(At(s, i + 1))) {
            dollar = i;
            break;
        }
        const size_t end = SkippedEnd(s, i);
        i = end == PhpScan::kNone ? i + 1 : end;
    }
    if (dollar == PhpScan::kNone)
        return false;
    size_t nameEnd = dollar + 1;
    while (nameEnd < to && kLabelChars.Contains(At(s, nameEnd)))
        ++nameEnd;
    param.Name = names.Word(s.substr(dollar + 1, nameEnd - dollar - 1));
    dollarAt = dollar;
    ReadHead(CodeText(s, from, dollar), param);
    const std::string rest = CodeText(s, nameEnd, to);
    // Example: "$x = [1, 2]" leaves the rest "= [1, 2]". The "=" and the space after it are
    // passed, so the default is "[1, 2]".
    if (!rest.empty() && rest[0] == '=') {
        param.HasDefault = true;
        size_t value = 1;
        while (value < rest.size() && rest[value] == ' ')
            ++value;
        param.Default = SharedWord(std::string_view(rest).substr(value));
    }
    return true;
}

} // namespace

std::string CodeText(std::string_view s, size_t from, size_t to) {
    std::string text;
    bool blank = false;
    for (size_t i = from; i < to;) {
        const unsigned char c = At(s, i);
        // A "#" or "/" that starts no comment is copied like any other character.
        if (c == '#' || c == '/') {
            const size_t end = PhpScan::CommentEnd(s, i);
            if (end != PhpScan::kNone) {
                blank = true;
                i = end;
                continue;
            }
        }
        if (kBlanks.Contains(c)) {
            blank = true;
            ++i;
            continue;
        }
        size_t end = PhpScan::StringEnd(s, i);
        // A string running past `to` is cut at `to`. Any other character is copied alone.
        end = end == PhpScan::kNone ? i + 1 : std::min(end, to);
        if (blank && !text.empty())
            text += ' ';
        blank = false;
        text.append(s.substr(i, end - i));
        i = end;
    }
    return text;
}

void ForEachWord(std::string_view text, const std::function<void(std::string_view)>& word) {
    size_t i = 0;
    while (i < text.size()) {
        // find returns npos on the last word, and min maps that to the size of the text.
        const size_t end = std::min(text.find(' ', i), text.size());
        word(text.substr(i, end - i));
        i = end + 1;
    }
}

bool IsTypeText(std::string_view text) {
    for (char c : text)
        if (!kTypeChars.Contains(static_cast<unsigned char>(c)))
            return false;
    return true;
}

TScanned Scan(std::string_view s, size_t open, TWordTable& names) {
    TScanned scanned;
    int depth = 0;
    size_t itemStart = open + 1;
    // Items without a «$name», such as the empty item of "()", add nothing, so Params and Dollars
    // stay in step.
    auto finishItem = [&](size_t end) {
        TPHPParam param;
        size_t dollar = 0;
        if (ReadItem(s, itemStart, end, param, dollar, names)) {
            scanned.Params.push_back(std::move(param));
            scanned.Dollars.push_back(dollar);
        }
        itemStart = end + 1;
    };
    for (size_t i = open + 1; i < s.size();) {
        const unsigned char c = At(s, i);
        switch (c) {
        case '(':
        case '[':
            ++depth;
            break;
        // A ")" at depth zero closes the list. A deeper one closes a nested bracket.
        case ')':
            if (depth == 0) {
                finishItem(i);
                scanned.Close = i;
                scanned.Closed = true;
                return scanned;
            }
            --depth;
            break;
        case ']':
            // A stray "]" never makes the depth negative.
            if (depth > 0)
                --depth;
            break;
        case '{':
        case ';':
            // The list was left open: the declaration goes on from here.
            finishItem(i);
            // Close is one before the "{" or ";", so the caller resumes on it.
            scanned.Close = i - 1;
            scanned.Closed = true;
            return scanned;
        case ',':
            if (depth == 0)
                finishItem(i);
            break;
        default: {
            // Strings, comments and attributes are passed whole, so commas and brackets inside
            // them are not counted.
            const size_t end = SkippedEnd(s, i);
            if (end != PhpScan::kNone) {
                i = end;
                continue;
            }
        }
        }
        ++i;
    }
    // The text ended before the list closed, and Closed stays false.
    scanned.Close = s.size();
    return scanned;
}

} // namespace PhpParams
