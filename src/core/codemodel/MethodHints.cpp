/*
 * Finds the method that a call's "(" belongs to. It reads the name before the parenthesis, tells
 * from the token before that whether the call is "new", "->" or "::", and resolves the class
 * through a caret context built at the name. The method is then looked up on that class, inherited
 * methods included, and formatted as a signature line. All offsets are taken on a CR LF copy of
 * the text, so that they agree with code-model counting.
 */
#include "core/codemodel/MethodHints.h"

#include "core/codemodel/CallScan.h"
#include "core/codemodel/CaretContext.h"
#include "core/codemodel/ClassMembers.h"
#include "core/php/PHPDefinition.h"
#include "core/php/Signatures.h"
#include "core/text/TextCodec.h"

namespace {

qsizetype SkipBlanksBack(const QString& text, qsizetype i) {
    // Every character with a code of 32 or less counts as blank, control characters included.
    while (i > 0 && text[i - 1].unicode() <= 32)
        --i;
    return i;
}

qsizetype NameStart(const QString& text, qsizetype end) {
    // Backslashes are taken as part of the name, so a qualified "\App\User" is read whole.
    while (end > 0 && (IsIdentifierChar(text[end - 1]) || text[end - 1] == u'\\'))
        --end;
    return end;
}

} // namespace

std::optional<QString> MethodCallSignature(const TPHPDefinition& model, const QString& text,
                                           TTextPosition openParen, const QString& fileName) {
    const QString code = WithCrLfLineEnds(text);
    const TTextPositions positions(code);
    const qsizetype open = positions.ToUtf16(openParen);
    // The position must point at a "(" with at least one character before it, because a name must
    // stand there.
    if (open <= 0 || open >= code.size() || code[open] != u'(')
        return std::nullopt;
    const qsizetype nameEnd = open;
    const qsizetype nameStart = NameStart(code, nameEnd);
    if (nameStart == nameEnd)
        return std::nullopt;
    const QString name = code.mid(nameStart, nameEnd - nameStart);
    const qsizetype before = SkipBlanksBack(code, nameStart);
    const QStringView head = QStringView(code).left(before);
    // "new" counts only as a whole word: in "renew (" the character before "new" is an identifier
    // character, so it is rejected; `before < 4` covers "new" at the very start of the text.
    const bool isNew = head.endsWith(u"new", Qt::CaseInsensitive) &&
                       (before < 4 || !IsIdentifierChar(code[before - 4]));
    if (!isNew && !head.endsWith(u"->") && !head.endsWith(u"::"))
        return std::nullopt;

    const TCaretContext context(code, positions.ToModel(positions.FromUtf16(nameStart)) - 1,
                                fileName, model);
    const std::string_view source = context.Source();
    const size_t name8 = context.Caret();
    size_t op = name8;
    // Steps back over blanks in the context's source from the name, so `op` lands just after the
    // operator.
    while (op > 0 && static_cast<unsigned char>(source[op - 1]) <= 32)
        --op;
    const TPHPClass* target = nullptr;
    QString method = name;
    if (isNew) {
        target = context.ClassNamed(name);
        method = QStringLiteral("__construct");
    } else if (head.endsWith(u"->")) {
        // Takes off the operator's length, 3 for "?->" and 2 for "->", so that the position given
        // is just before the expression the method is called on.
        target = context.ClassBefore(op - (head.endsWith(u"?->") ? 3 : 2));
    } else {
        // `before - 2` skips the "::", then blanks are skipped, and the class name ends there;
        // "self", "parent" and plain names all go through ClassNamed.
        const qsizetype classEnd = SkipBlanksBack(code, before - 2);
        target = context.ClassNamed(
            code.mid(NameStart(code, classEnd), classEnd - NameStart(code, classEnd)));
    }
    // When no class is resolved, the method is never looked up and there is no hint.
    const TPHPFunction* found = target ? MethodOf(context.Lookup(), *target, method) : nullptr;
    if (!found)
        return std::nullopt;
    return SignatureLine(*found);
}
