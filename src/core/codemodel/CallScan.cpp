/*
 * Walks backward from the caret and counts parentheses to find the open call the caret stands in
 * and the number of the argument it is in.
 */
#include "core/codemodel/CallScan.h"

#include <algorithm>

bool IsIdentifierChar(QChar c) {
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') ||
        u == u'_')
        return true;
    return c.isLetter() && c.script() == QChar::Script_Cyrillic;
}

std::optional<TCallAtCaret> FindCallAtCaret(const QString& text, qsizetype caret, TCallWalk walk) {
    caret = std::min(caret, text.size());
    int depth = 1;
    // Depth starts at 1. Each ")" met going back opens a nested pair that its "(" closes, and the
    // loop stops before index 0.
    for (qsizetype i = caret - 1; i >= 1; --i) {
        const QChar c = text[i];
        if (c.unicode() < 33)
            continue;
        if (c == u')') {
            ++depth;
        } else if (c == u'(') {
            if (depth > 1) {
                --depth;
                continue;
            }
            qsizetype start = i;
            while (start > 0 && IsIdentifierChar(text[start - 1]))
                --start;
            if (start < i)
                return TCallAtCaret{text.mid(start, i - start), i + 1};
            // With "f((a" and the caret at the end, the "(" at index 2 has no name. Innermost
            // gives nothing, while InnermostNamed goes on to "f" and returns ArgumentPos 2.
            if (walk == TCallWalk::Innermost)
                return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<int> ArgumentAtCaret(const QString& text, qsizetype caret) {
    caret = std::min(caret, text.size());
    int depth = 1;
    int argument = 1;
    // Commas inside nested pairs are ignored: "f(a, g(b), c" gives 3.
    for (qsizetype i = caret - 1; i >= 1; --i) {
        const QChar c = text[i];
        if (c == u'(') {
            if (depth == 1)
                return argument;
            --depth;
        } else if (c == u')') {
            ++depth;
        } else if (c == u',' && depth == 1) {
            ++argument;
        }
    }
    return std::nullopt;
}
