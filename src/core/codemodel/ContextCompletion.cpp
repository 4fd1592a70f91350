/*
 * Chooses the completion list from what stands before the caret. The text gets CRLF line ends and
 * the caret becomes a UTF-16 offset into it. TokenStart and PlaceOf then classify the place as
 * after "$", after "->", after "::", or anywhere. Anywhere returns CodeCompletionLists. For the
 * other places a TCaretContext is built at the token start; it supplies the locals, the enclosing
 * class and function, and class lookup, and MembersOf collects the members. When the context
 * cannot tell, because no function surrounds a "$" or no class is found, the whole list is
 * returned.
 */
#include "core/codemodel/ContextCompletion.h"

#include "core/codemodel/CaretContext.h"
#include "core/codemodel/ClassMembers.h"
#include "core/codemodel/CodeCompletionLists.h"
#include "core/php/PHPDefinition.h"
#include "core/php/Signatures.h"
#include "core/text/TextCodec.h"

namespace {

// Where the typed token starts: after blanks, the end-of-token characters and "::".
qsizetype TokenStart(const QString& text, qsizetype caret) {
    // This uses the same rule as TokenBeforeCaret, with kCodeEndChars as the end characters.
    qsizetype start = caret;
    while (start > 0 && text[start - 1].unicode() > 32 &&
           !kCodeEndChars.contains(text[start - 1]) &&
           !(text[start - 1] == u':' && start > 1 && text[start - 2] == u':'))
        --start;
    return start;
}

enum class TPlace { Anywhere, Variable, Member, Static };

TPlace PlaceOf(const QString& text, qsizetype tokenStart, qsizetype caret) {
    const QStringView before = QStringView(text).left(tokenStart);
    // Only the text before the token is checked. For "$obj->na", ">" ends the token, so the text
    // before it ends with "->". For "$na", "$" is not an end character, so it begins the token.
    if (before.endsWith(u"->"))
        return TPlace::Member;
    if (before.endsWith(u"::"))
        return TPlace::Static;
    // `tokenStart < caret` keeps an empty token from reading text[tokenStart], which may be past
    // the end.
    return tokenStart < caret && text[tokenStart] == u'$' ? TPlace::Variable : TPlace::Anywhere;
}

void AppendMembers(TCompletionLists& lists, const TClassMembers& members, bool instance) {
    // Constants come first, then methods, then properties.
    for (const TPHPConstant* constant : members.Constants)
        lists.Append(
            ConstantEntry(constant->IsCase ? QStringLiteral("case") : QStringLiteral("const"),
                          constant->Name, constant->Value));
    for (const TPHPFunction* method : members.Methods)
        lists.Append(FunctionEntry(method->ReturnType, method->Name, ParamText(*method),
                                   TypeShown(method->DeclaredType)));
    for (const TPHPVariable* property : members.Properties)
        lists.Append(
            VariableEntry(ShownType(*property), property->Name, property->Value, !instance));
}

void AppendVariables(TCompletionLists& lists, const TCaretContext& context,
                     const TPHPDefinition& model, const QStringList& full,
                     const QStringList& lite) {
    for (const TCaretContext::TLocal& local : context.Locals())
        lists.Append(LocalEntry(TypeShown(local.Type), local.Name));
    // The caller has already returned when there is no function, so Function() is set here. $this
    // is offered only in a non-static method.
    if (context.Class() && !context.Function()->Modifiers.Static)
        lists.Append(LocalEntry(context.Class()->Name, QStringLiteral("this")));
    for (const auto& variable : model.Variables())
        lists.Append(VariableEntry(variable->VarType, variable->Name, variable->Value));
    // Only fixed entries whose insert begins with "$" are kept. The loop stops at the shorter
    // list, so display and insert stay paired.
    for (qsizetype i = 0; i < full.size() && i < lite.size(); ++i) {
        if (lite[i].startsWith(u'$'))
            lists.Append({full[i], lite[i]});
    }
}

} // namespace

TCompletionLists ContextCompletionLists(const TPHPDefinition& model, const QStringList& full,
                                        const QStringList& lite, const QString& text,
                                        TTextPosition caret, const QString& fileName) {
    // Everything below works on this CRLF form, so the caret is mapped into it through
    // `positions`.
    const QString code = WithCrLfLineEnds(text);
    const TTextPositions positions(code);
    const qsizetype at = positions.ToUtf16(caret);
    const qsizetype tokenStart = TokenStart(code, at);
    const TPlace place = PlaceOf(code, tokenStart, at);
    if (place == TPlace::Anywhere)
        return CodeCompletionLists(model, full, lite);

    // The context is built where the typed token begins, using the same ToModel(...) - 1 step as
    // FindClassDeclaration.
    const TCaretContext context(code, positions.ToModel(positions.FromUtf16(tokenStart)) - 1,
                                fileName, model);
    TCompletionLists lists;
    if (place == TPlace::Variable) {
        if (!context.Function())
            return CodeCompletionLists(model, full, lite);
        AppendVariables(lists, context, model, full, lite);
        return lists;
    }
    // Source() is a byte string and Caret() an offset into it; the operator is found by looking
    // back from that offset.
    const std::string_view source = context.Source();
    const size_t op = context.Caret();
    const TPHPClass* target = nullptr;
    TMemberAccess access = TMemberAccess::Instance;
    if (place == TPlace::Member) {
        // The expression ends before the operator. For "$a?->x" the class is sought 3 bytes back;
        // for "$a->x" it is sought 2 bytes back.
        target = context.ClassBefore(op - (op >= 3 && source.substr(op - 3, 3) == "?->" ? 3 : 2));
    } else {
        // Past the "::", the walk goes back over letters, digits, "_" and "\" to collect the name,
        // so "\App\Foo::" yields "\App\Foo".
        size_t nameStart = op - 2;
        while (nameStart > 0 && (QChar::fromLatin1(source[nameStart - 1]).isLetterOrNumber() ||
                                 source[nameStart - 1] == '_' || source[nameStart - 1] == '\\'))
            --nameStart;
        const QString name =
            QString::fromUtf8(source.data() + nameStart, qsizetype(op - 2 - nameStart));
        target = context.ClassNamed(name);
        // The comparison folds case, so "Parent::" also counts as parent access, which adds the
        // other methods. self and static use plain static access.
        access = FoldAscii(name) == QLatin1String("parent") ? TMemberAccess::Parent
                                                            : TMemberAccess::Static;
    }
    if (!target)
        return CodeCompletionLists(model, full, lite);
    AppendMembers(lists, MembersOf(context.Lookup(), *target, context.Class(), access),
                  access == TMemberAccess::Instance);
    return lists;
}

bool OffersWholeCodeList(const QString& lineBeforeCaret) {
    // PlaceOf looks only at the token and the two characters before it. A blank or line end stops
    // the token, so the rest of the text cannot change the answer.
    const qsizetype caret = lineBeforeCaret.size();
    return PlaceOf(lineBeforeCaret, TokenStart(lineBeforeCaret, caret), caret) == TPlace::Anywhere;
}
