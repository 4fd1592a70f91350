/*
 * Resolves go-to-definition targets against the parsed model. FindDefinition matches a token
 * against the members of the class around the caret; outside any class it matches global
 * variables, then functions, then the members of any class. It returns the file and name position
 * of the first hit. FindClassDeclaration uses small backward and forward scanners to decide from
 * the surrounding syntax whether the word at the caret is written as a class name, then has a
 * TCaretContext resolve it. IncludeAt finds the include whose range holds an index.
 */
#include "core/codemodel/DefinitionLookup.h"

#include "core/codemodel/CaretContext.h"
#include "core/text/TextPosition.h"

#include <algorithm>

namespace {

bool SameFolded(const QString& a, const QString& b) {
    // File names, $this and global function names are all compared ignoring case.
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// T names a variable or property `name` (kept without "$").
bool NamesVariable(const QString& token, const QString& name, Qt::CaseSensitivity cs) {
    // For a property "count", both "count" and "$count" match.
    return token.compare(name, cs) == 0 || token.compare(u'$' + name, cs) == 0;
}

TDefinitionTarget TargetOf(const TPHPCodeElement& element, const QString& fileName) {
    // The target is the element's name position, not its start.
    return {fileName, element.NamePos};
}

// The class of the document `fileName` whose body holds the character after the caret.
const TPHPClass* EnclosingClass(const TPHPDefinition& model, const QString& fileName,
                                qsizetype caretIndex) {
    // The character after the caret is tested, with strict bounds at both ends. When classes
    // overlap, the last one in model order wins.
    const qsizetype position = caretIndex + 1;
    const TPHPClass* enclosing = nullptr;
    for (const auto& aClass : model.Classes())
        if (SameFolded(aClass->FileName, fileName) && aClass->Start < position &&
            position < aClass->Start + aClass->Length)
            enclosing = aClass.get();
    return enclosing;
}

std::optional<TDefinitionTarget> MemberOf(const TPHPClass& aClass, const QString& token,
                                          Qt::CaseSensitivity cs, bool dollarProperty) {
    // Methods are checked before properties, and the first match is returned.
    for (const auto& method : aClass.Functions)
        if (token.compare(method->Name, cs) == 0)
            return TargetOf(*method, aClass.FileName);
    for (const auto& property : aClass.Variables)
        if (dollarProperty ? NamesVariable(token, property->Name, cs)
                           : token.compare(property->Name, cs) == 0)
            return TargetOf(*property, aClass.FileName);
    return std::nullopt;
}

bool IsNameChar(QChar c) {
    // Backslash keeps a qualified name such as "App\Foo" whole, and codes 0x80 and above keep
    // non-ASCII identifiers whole.
    return c.isLetterOrNumber() || c == u'_' || c == u'\\' || c.unicode() >= 0x80;
}

qsizetype SkipBlanksBack(QStringView text, qsizetype at) {
    while (at > 0 && text[at - 1].isSpace())
        --at;
    return at;
}

qsizetype SkipBlanks(QStringView text, qsizetype at) {
    while (at < text.size() && text[at].isSpace())
        ++at;
    return at;
}

qsizetype NameStartBefore(QStringView text, qsizetype end) {
    while (end > 0 && IsNameChar(text[end - 1]))
        --end;
    return end;
}

QChar CharBefore(QStringView text, qsizetype at) {
    return at > 0 ? text[at - 1] : QChar();
}

QChar CharAt(QStringView text, qsizetype at) {
    return at < text.size() ? text[at] : QChar();
}

// The word that ends at `end`, skipping the blanks before it.
QStringView WordBefore(QStringView text, qsizetype end) {
    end = SkipBlanksBack(text, end);
    const qsizetype start = NameStartBefore(text, end);
    return text.mid(start, end - start);
}

bool IsAnyOf(QStringView word, std::initializer_list<const char*> keywords) {
    for (const char* keyword : keywords)
        if (word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The start of a list «A, B, C» that ends with the name starting at `start`.
qsizetype ListStart(QStringView text, qsizetype start) {
    // In "implements A, B", with `start` at B, the loop sees the comma before B, moves to the
    // start of A, and repeats while another comma precedes.
    for (qsizetype before = SkipBlanksBack(text, start); CharBefore(text, before) == u',';
         before = SkipBlanksBack(text, start))
        start = NameStartBefore(text, SkipBlanksBack(text, before - 1));
    return start;
}

bool NamesClassAt(QStringView text, qsizetype start, qsizetype end) {
    const qsizetype after = SkipBlanks(text, end);
    const QChar next = CharAt(text, after);
    // The name is a type when followed by "::" (static access), "$" or "&" (a typed parameter),
    // "|" (a union) or "..." (variadic).
    if (text.mid(after, 2) == u"::" || next == u'$' || next == u'&' || next == u'|' ||
        text.mid(after, 3) == u"...")
        return true;
    const qsizetype before = SkipBlanksBack(text, start);
    const QChar previous = CharBefore(text, before);
    if (previous == u'|')
        return true;
    // A "?" marks a nullable type only after "(", "," or ":", so in a ternary such as "x ? Foo"
    // the name is not taken as a type.
    if (previous == u'?') {
        const QChar opener = CharBefore(text, SkipBlanksBack(text, before - 1));
        return opener == u'(' || opener == u',' || opener == u':';
    }
    // A single ":" after ")" starts a return type. The name after "A::" fails this test and goes
    // on to the keyword checks.
    if (previous == u':' && CharBefore(text, before - 1) != u':')
        return CharBefore(text, SkipBlanksBack(text, before - 1)) == u')';
    if (IsAnyOf(WordBefore(text, start), {"new", "instanceof"}))
        return true;
    // Any name in the list after extends, implements or use counts, not only the first.
    return IsAnyOf(WordBefore(text, ListStart(text, start)), {"extends", "implements", "use"});
}

} // namespace

std::optional<TDefinitionTarget> FindDefinition(const TPHPDefinition& model, const QString& token,
                                                const QString& fileName, qsizetype caretIndex) {
    // An empty token finds nothing.
    if (token.isEmpty())
        return std::nullopt;
    if (const TPHPClass* enclosing = EnclosingClass(model, fileName, caretIndex)) {
        // Inside a class, "$this" goes to the class itself. Otherwise only that class's members
        // are searched, case-sensitively, with "$name" matching properties, and there is no
        // fallback to globals.
        if (SameFolded(token, QStringLiteral("$this")))
            return TargetOf(*enclosing, enclosing->FileName);
        return MemberOf(*enclosing, token, Qt::CaseSensitive, true);
    }
    // Outside any class, matching ignores case, and class members match only by their plain name.
    for (const auto& variable : model.Variables())
        if (NamesVariable(token, variable->Name, Qt::CaseInsensitive))
            return TargetOf(*variable, variable->FileName);
    for (const auto& function : model.Functions())
        if (SameFolded(token, function->Name))
            return TargetOf(*function, function->FileName);
    for (const auto& aClass : model.Classes())
        if (auto member = MemberOf(*aClass, token, Qt::CaseInsensitive, false))
            return member;
    return std::nullopt;
}

std::optional<TWrittenName> ClassNameWrittenAt(QStringView text, qsizetype offset) {
    // The offset is clamped so that an offset past either end reads as being at that end.
    offset = std::clamp<qsizetype>(offset, 0, text.size());
    const qsizetype start = NameStartBefore(text, offset);
    qsizetype end = offset;
    while (end < text.size() && IsNameChar(text[end]))
        ++end;
    // An empty name, one starting with a digit, or one ending in "\" is not taken as a class name.
    if (start == end || text[start].isDigit() || text[end - 1] == u'\\')
        return std::nullopt;
    const QChar previous = CharBefore(text, start);
    // "$Foo" is a variable and "->Foo" a member, so neither counts.
    if (previous == u'$' || (previous == u'>' && CharBefore(text, start - 1) == u'-'))
        return std::nullopt;
    if (!NamesClassAt(text, start, end))
        return std::nullopt;
    return TWrittenName{text.mid(start, end - start).toString(), start};
}

std::optional<TDefinitionTarget> FindClassDeclaration(const TPHPDefinition& model,
                                                      const QString& text, const QString& fileName,
                                                      qsizetype caretIndex) {
    const TTextPositions positions(text);
    // caretIndex becomes a text offset through the model position caretIndex + 1. The context
    // below takes the opposite step, ToModel(...) - 1, for the name's start.
    const qsizetype caret = positions.ToUtf16(positions.FromModel(caretIndex + 1));
    const std::optional<TWrittenName> written = ClassNameWrittenAt(text, caret);
    if (!written)
        return std::nullopt;
    // The context is placed at the name's start, so the name is resolved where it is written.
    const TCaretContext context(text, positions.ToModel(positions.FromUtf16(written->Start)) - 1,
                                fileName, model);
    const TPHPClass* found = context.ClassNamed(written->Name);
    if (!found)
        return std::nullopt;
    return TargetOf(*found, found->FileName);
}

const TPHPInclude* IncludeAt(const TPHPDefinition& model, qsizetype index) {
    for (const auto& include : model.Includes())
        if (include->Start - 1 <= index && index <= include->Start - 1 + include->Length)
            return include.get();
    return nullptr;
}
