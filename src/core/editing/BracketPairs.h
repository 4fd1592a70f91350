#pragma once

#include <QChar>
#include <optional>

// The bracket characters the caret looks at: ( ) [ ] { } < >.
bool IsBracketChar(QChar c);

// Which character the bracket highlight considers: the one at the caret (offset 0) when it is a
// bracket character, else the one left of it (offset -1) when that is; otherwise none.
std::optional<int> BracketCandidateOffset(QChar atCaret, QChar leftOfCaret);

// The other half of a (), {} or [] pair; a null character for anything else, angle brackets
// included.
QChar BracketPartner(QChar c);
bool IsOpeningBracket(QChar c);
