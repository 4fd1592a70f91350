#pragma once

#include <QString>

// Names that the Ctrl-hover link underlines: letters, digits, "_", "#", "$" and every non-ASCII
// character.
bool IsNameChar(QChar c);

struct NameSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const NameSpan&) const = default;
};
// The run of name characters around `index` of `line`; empty when `index` is not on a name.
NameSpan NameSpanAt(const QString& line, qsizetype index);

// A name starting with a Cyrillic letter is never a link.
bool MayBeLink(const QString& name);
