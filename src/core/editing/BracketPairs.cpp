/*
 * Decides which character next to the caret the bracket highlight looks at, and finds the partner
 * of a bracket. The opening and closing strings are kept in the same order, so a character's index
 * in one string gives its partner in the other.
 */
#include "core/editing/BracketPairs.h"

#include <QStringView>

namespace {

const QStringView kBracketChars = u"()[]{}<>";
const QStringView kOpening = u"([{";
const QStringView kClosing = u")]}";

} // namespace

bool IsBracketChar(QChar c) {
    // A null character, as given for a place past the text, is never a bracket.
    return !c.isNull() && kBracketChars.contains(c);
}

std::optional<int> BracketCandidateOffset(QChar atCaret, QChar leftOfCaret) {
    if (IsBracketChar(atCaret))
        return 0;
    if (IsBracketChar(leftOfCaret))
        return -1;
    return std::nullopt;
}

QChar BracketPartner(QChar c) {
    if (c.isNull())
        return {};
    if (const qsizetype i = kOpening.indexOf(c); i >= 0)
        return kClosing[i];
    if (const qsizetype i = kClosing.indexOf(c); i >= 0)
        return kOpening[i];
    return {};
}

bool IsOpeningBracket(QChar c) {
    return !c.isNull() && kOpening.contains(c);
}
