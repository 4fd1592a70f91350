/*
 * Finds the token under a character from the attribute index of each character. Runs of whole-run
 * attributes are one token, blanks join into a run shown with the default attribute, name
 * characters group together, and any other character stands alone. A token only widens from
 * `index` while its neighbours have the same attribute and pass the chosen character test.
 */
#include "core/syntax/TokenSpan.h"

#include <QStringList>
#include <algorithm>

namespace {

// Attributes whose tokens run as far as the attribute does.
bool IsWholeRunAttribute(const QString& name) {
    // These are compared against the scheme's attribute names, so they must match the names
    // DefaultScheme uses.
    static const QStringList names = {QStringLiteral("Comment"),
                                      QStringLiteral("String"),
                                      QStringLiteral("Number"),
                                      QStringLiteral("Regular Expression"),
                                      QStringLiteral("CDATA"),
                                      QStringLiteral("Entity"),
                                      QStringLiteral("Processing Instruction")};
    return names.contains(name);
}

// "-" joins CSS and XML names; elsewhere it is an operator of a style of its own.
bool IsNameChar(QChar c) {
    // Every UTF-16 code unit from 128 up counts, both halves of a surrogate pair included, so a
    // character beyond the BMP does not split a name.
    return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'-' ||
           c.unicode() >= 128;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

TokenSpan FindTokenSpan(QStringView line, std::span<const int> attributes, int index,
                        const Scheme& scheme, int defaultAttribute) {
    // Both bounds use the shorter of the two lengths, so a line and an attribute array of
    // different sizes are never read past either end.
    const int size = static_cast<int>(std::min<qsizetype>(line.size(), attributes.size()));
    if (index < 0 || index >= size)
        return {};
    const int attribute = attributes[index];
    auto sameRun = [&](int i) { return attributes[i] == attribute; };
    // For example, in "x $ab+1" with every character Identifier and index 3 on "a", start moves
    // back to the "$" and stops at the blank, and end stops at "+", giving Start 2, Length 3.
    auto extend = [&](auto&& belongs) {
        int start = index;
        int end = index + 1;
        while (start > 0 && sameRun(start - 1) && belongs(line[start - 1]))
            --start;
        while (end < size && sameRun(end) && belongs(line[end]))
            ++end;
        return TokenSpan{start, end - start, attribute};
    };

    // An attribute outside the scheme, such as -1, skips the whole-run test and is split by
    // character class like any other.
    const bool known = attribute >= 0 && attribute < static_cast<int>(scheme.size());
    if (known && IsWholeRunAttribute(scheme[attribute].Name))
        return extend([](QChar) { return true; });
    const QChar c = line[index];
    if (IsBlank(c)) {
        TokenSpan blanks = extend(IsBlank);
        // Blanks reach this point only outside whole-run attributes, so a blank inside a comment
        // or string stays part of that run.
        blanks.Attribute = defaultAttribute;
        return blanks;
    }
    if (IsNameChar(c))
        return extend(IsNameChar);
    // Characters such as "=", "+" or "(" form a token of one character.
    return {index, 1, attribute};
}
