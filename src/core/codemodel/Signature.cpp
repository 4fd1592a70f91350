/*
 * Cuts a signature by the 1-based positions Pos finds, where 0 means absent. Copy clips
 * out-of-range ranges to empty strings, so a missing character shortens parts instead of failing.
 */
#include "core/codemodel/Signature.h"

#include <vector>

namespace {

// 1-based position of the first `c`, 0 when absent.
qsizetype Pos(QChar c, const QString& text) {
    return text.indexOf(c) + 1;
}

// `count` characters from the 1-based `index`, clipped to the text.
QString Copy(const QString& text, qsizetype index, qsizetype count) {
    if (index < 1) {
        // A start before the text shortens the count by the part cut off: Copy(t, 0, 3) gives the
        // first two characters.
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > text.size())
        return {};
    return text.mid(index - 1, count);
}

} // namespace

TSignatureParts SplitSignature(const QString& signature) {
    const qsizetype space = Pos(u' ', signature);
    const qsizetype paren = Pos(u'(', signature);
    const qsizetype dash = Pos(u'-', signature);
    TSignatureParts parts;
    // For "int foo(a) - d": space=4, paren=8, dash=12, so the parts are "int ", " foo", "(a) " and
    // "d". Without a "(", paren is 0 and the count for NamePart is negative, which gives an empty
    // name.
    parts.ReturnPart = Copy(signature, 1, space);
    parts.NamePart = Copy(signature, space, paren - space);
    parts.ParamsPart = Copy(signature, paren, dash - paren);
    parts.Description = Copy(signature, dash + 2, signature.size());
    return parts;
}

QString WidestHintText(const QString& signature) {
    const qsizetype dash = signature.indexOf(u'-');
    if (dash < 0)
        return signature;
    const QString before = signature.left(dash);
    const QString after = signature.mid(dash + 1);
    return after.size() > before.size() ? after : before;
}

TParamSplit SplitParamsAt(const QString& text, int n) {
    // 1-based delimiter positions; the last one stored is the closing position.
    std::vector<qsizetype> delimiters;
    auto at = [&](qsizetype pos) {
        return pos >= 1 && pos <= text.size() ? text[pos - 1] : QChar();
    };
    qsizetype closing = text.size() + 1;
    for (qsizetype pos = 1; pos <= text.size(); ++pos) {
        const QChar c = text[pos - 1];
        if (c == u'(') {
            // When the character two places after a "(" is a "[", the delimiter is placed one
            // character further right.
            delimiters.push_back(at(pos + 2) == u'[' ? pos + 1 : pos);
        } else if (c == u',') {
            // A "," directly after a "[" is recorded at the "[", so the bracket goes to the next
            // parameter's text.
            delimiters.push_back(at(pos - 1) == u'[' ? pos - 1 : pos);
        } else if (c == u')' || c == u']') {
            // The first ")" or "]" ends the list, and any "," after it is ignored; with neither,
            // the closing position is one past the end.
            closing = pos;
            break;
        }
    }
    delimiters.push_back(closing);

    // One delimiter comes before each parameter, so the number of parameters is the number of
    // delimiters less the closing one.
    const qsizetype before = qsizetype(delimiters.size()) - 1;
    if (n < 1 || n > before)
        return {text, {}, {}};
    const qsizetype p = delimiters[n - 1];
    const qsizetype next = delimiters[n];
    // For "(a, b)" with n=2: delimiters are 1, 3 and 6, p=3 and next=6, so Before is "(a, ",
    // Current is "b" and After is ")".
    return {Copy(text, 1, p + 1), Copy(text, p + 2, next - p - 2), Copy(text, next, text.size())};
}
