#pragma once

#include <QString>
#include <optional>

// Backward walks from the caret that find the call the caret stands in. Strings and comments
// are not recognised; the walk may cross any number of lines. The first character of the text
// is never looked at.

// A letter, digit or "_" of an identifier; Cyrillic letters count too.
bool IsIdentifierChar(QChar c);

struct TCallAtCaret {
    QString Name;          // the identifier directly before the opening "("
    qsizetype ArgumentPos; // 0-based index of the character after that "("
};

// Where the walk stops: at the innermost open "(" (nothing when it has no name), or at the
// innermost open "(" that has a name, passing those without one.
enum class TCallWalk { Innermost, InnermostNamed };

// The call whose "(" is open at the 0-based caret index, when it has a name.
std::optional<TCallAtCaret> FindCallAtCaret(const QString& text, qsizetype caret,
                                            TCallWalk walk = TCallWalk::Innermost);

// The 1-based number of the argument the caret is in, counting "," at the call's own depth;
// nothing when no open "(" precedes the caret.
std::optional<int> ArgumentAtCaret(const QString& text, qsizetype caret);
