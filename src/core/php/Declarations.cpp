/*
 * Reads the parts of PHP declarations the parser needs straight from the UTF-8 source, each
 * function starting at an index the parser found and reading forward, or backward for modifiers
 * and property heads, only over its own construct. Shared scanners step over blanks, comments,
 * strings and bracketed values, so a "," or ";" inside a string, call or array does not end a
 * statement. The Read functions write their result only when the whole construct matched and leave
 * it untouched otherwise.
 */
#include "core/php/Declarations.h"

#include "core/php/CharSet.h"
#include "core/php/FoldedName.h"
#include "core/php/ParamList.h"
#include "core/php/PhpScan.h"
#include "core/php/SharedWords.h"
#include "core/php/WordTable.h"

namespace PhpDeclarations {
namespace {

using PhpScan::At;
using PhpScan::kBlanks;
using PhpScan::kLabelChars;

// Backslash joins labels, so a qualified name such as «Foo\Bar» or «\Foo» is read as one name.
const TCharSet kNameChars = kLabelChars | TCharSet::Of("\\");
// What may stand between a property's "$" and the statement before it: modifiers and a type.
const TCharSet kHeadChars = kNameChars | kBlanks | TCharSet::Of("?|&()");

// The word `lower` at i, not followed by a label character.
bool WordAt(std::string_view s, size_t i, std::string_view lower) {
    // The check after the word keeps "as" from matching the start of "assert".
    return i + lower.size() <= s.size() && EqualsFolded(s.substr(i, lower.size()), lower) &&
           !kLabelChars.Contains(At(s, i + lower.size()));
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string_view WithoutLeadingBackslashes(std::string_view name) {
    while (!name.empty() && name.front() == '\\')
        name.remove_prefix(1);
    return name;
}

QString Name(std::string_view name) {
    return Text(WithoutLeadingBackslashes(name));
}

size_t SkipBlanks(std::string_view s, size_t i) {
    while (i < s.size() && kBlanks.Contains(At(s, i)))
        ++i;
    return i;
}

// Takes one modifier word into `modifiers`; false for any other word.
bool TakeModifier(std::string_view word, TPHPMemberModifiers& modifiers) {
    // A later visibility word replaces an earlier one; "var" is accepted but sets nothing, so
    // ModifiersBefore walks past it.
    if (const TVisibility visibility = VisibilityNamed(word); visibility != TVisibility::None) {
        modifiers.Visibility = VisibilityWord(visibility);
        return true;
    }
    if (EqualsFolded(word, "static"))
        modifiers.Static = true;
    else if (EqualsFolded(word, "abstract"))
        modifiers.Abstract = true;
    else if (EqualsFolded(word, "final"))
        modifiers.Final = true;
    else if (EqualsFolded(word, "readonly"))
        modifiers.Readonly = true;
    else if (!EqualsFolded(word, "var"))
        return false;
    return true;
}

// After a value starting at i: the first "," or ";" outside brackets, strings and comments.
size_t ValueEnd(std::string_view s, size_t i, bool stopAtComma) {
    // depth counts brackets opened inside the value; a closing bracket at depth 0 belongs to the
    // enclosing construct, so the default in «f($a = [1, 2])» ends at the ")".
    int depth = 0;
    while (i < s.size()) {
        const unsigned char c = At(s, i);
        // ";" and "?>" end the value at any depth; "," only outside brackets and only when
        // stopAtComma is set, which enum case values leave unset.
        if (c == ';' || (c == ',' && depth == 0 && stopAtComma) ||
            (c == '?' && At(s, i + 1) == '>'))
            return i;
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if (c == ')' || c == ']' || c == '}') {
            if (depth == 0)
                return i;
            --depth;
        } else {
            // Strings are stepped over whole; a "#" or "/" for which CommentEnd finds no comment
            // is taken as one character.
            size_t end = PhpScan::StringEnd(s, i);
            if (end == PhpScan::kNone && (c == '#' || c == '/'))
                end = PhpScan::CommentEnd(s, i);
            if (end != PhpScan::kNone) {
                i = end;
                continue;
            }
        }
        ++i;
    }
    return s.size();
}

} // namespace

// Scans from after ")" to the first "=", ";", "{", "," or ")": in «fn($x): int => $x» it stops at
// "=" and returns the index after ">"; a function with a "{" body gives close + 1.
size_t ArrowBody(std::string_view s, size_t close) {
    size_t i = close + 1;
    while (i < s.size() && At(s, i) != '=' && At(s, i) != ';' && At(s, i) != '{' &&
           At(s, i) != ',' && At(s, i) != ')')
        ++i;
    return At(s, i) == '=' && At(s, i + 1) == '>' ? i + 2 : close + 1;
}

size_t ExpressionEnd(std::string_view s, size_t from) {
    const size_t end = ValueEnd(s, from, true);
    // An empty expression, its terminator at `from`, gives `from` itself rather than the index
    // before it.
    return end > from ? end - 1 : from;
}

size_t NameEnd(std::string_view s, size_t i) {
    while (i < s.size() && kNameChars.Contains(At(s, i)))
        ++i;
    return i;
}

size_t SkipBlanksAndComments(std::string_view s, size_t i) {
    for (;;) {
        i = SkipBlanks(s, i);
        const unsigned char c = At(s, i);
        // "#[" opens an attribute, not a comment, so it is left for the caller.
        if ((c != '#' && c != '/') || (c == '#' && At(s, i + 1) == '['))
            return i;
        const size_t end = PhpScan::CommentEnd(s, i);
        if (end == PhpScan::kNone)
            return i;
        i = end;
    }
}

TPHPMemberModifiers ModifiersBefore(std::string_view s, size_t keyword) {
    TPHPMemberModifiers modifiers;
    size_t end = keyword;
    // Walks back from the keyword one blank-separated word at a time: in «$f = static function»
    // "static" is taken, then the "=" ends the walk with Static set.
    for (;;) {
        size_t wordEnd = end;
        while (wordEnd > 0 && kBlanks.Contains(At(s, wordEnd - 1)))
            --wordEnd;
        if (wordEnd == end && end != keyword)
            break;
        size_t wordStart = wordEnd;
        while (wordStart > 0 && kLabelChars.Contains(At(s, wordStart - 1)))
            --wordStart;
        // The first word that is no modifier, such as "return" or a type, ends the walk, keeping
        // the modifiers read so far.
        if (wordStart == wordEnd ||
            !TakeModifier(s.substr(wordStart, wordEnd - wordStart), modifiers))
            break;
        end = wordStart;
    }
    return modifiers;
}

TPropertyHead PropertyHead(std::string_view s, size_t dollar) {
    size_t start = dollar;
    // Stops at the first character outside kHeadChars, such as the ";" or "{" before the
    // statement.
    while (start > 0 && kHeadChars.Contains(At(s, start - 1)))
        --start;
    const std::string head = PhpParams::CodeText(s, start, dollar);
    TPropertyHead result;
    std::string type;
    // Once one word is not a modifier, it and every later word join the type with single spaces,
    // so a modifier written after the type is kept as type text.
    PhpParams::ForEachWord(head, [&](std::string_view word) {
        // Modifiers come first; whatever follows them is the type.
        if (!type.empty() || !TakeModifier(word, result.Modifiers))
            type += (type.empty() ? "" : " ") + std::string(word);
    });
    result.Type = SharedWord(type);
    return result;
}

QString DeclaredTypeAfter(std::string_view s, size_t close) {
    size_t i = SkipBlanksAndComments(s, close + 1);
    if (At(s, i) != ':')
        return {};
    const size_t from = i + 1;
    for (i = from; i < s.size();) {
        const unsigned char c = At(s, i);
        if (c == '/' || c == '#') {
            const size_t end = PhpScan::CommentEnd(s, i);
            if (end != PhpScan::kNone && !(c == '#' && At(s, i + 1) == '[')) {
                i = end;
                continue;
            }
        }
        // The type ends at the first character outside kHeadChars, such as the "{" of a body, the
        // ";" of an abstract method or the "=" of "=>"; text failing IsTypeText gives an empty
        // result.
        if (!kHeadChars.Contains(c))
            break;
        ++i;
    }
    const std::string type = PhpParams::CodeText(s, from, i);
    return PhpParams::IsTypeText(type) ? SharedWord(type) : QString();
}

TInheritance ReadInheritance(std::string_view s, size_t from, size_t to) {
    TInheritance result;
    bool implementing = false;
    for (size_t i = from; i < to;) {
        if (!kNameChars.Contains(At(s, i))) {
            ++i;
            continue;
        }
        const size_t end = std::min(NameEnd(s, i), to);
        const std::string_view name = s.substr(i, end - i);
        if (EqualsFolded(name, "implements"))
            implementing = true;
        else if (EqualsFolded(name, "extends"))
            implementing = false;
        else if (!implementing && result.Extends.isEmpty())
            result.Extends = Text(name);
        else
            result.Implements.append(Text(name));
        i = end;
    }
    return result;
}

bool ReadNamespace(std::string_view s, size_t from, TNamespace& result) {
    // A label or "\" right after the keyword makes another word or a relative name, not a
    // declaration.
    if (At(s, from) == '\\' || kLabelChars.Contains(At(s, from)))
        return false; // «namespace\f()» names something relative to the namespace
    const size_t name = SkipBlanksAndComments(s, from);
    const size_t nameEnd = NameEnd(s, name);
    const size_t end = SkipBlanksAndComments(s, nameEnd);
    if (At(s, end) != ';' && At(s, end) != '{')
        return false;
    // «namespace;» declares nothing; an empty name counts only before "{", as the global
    // namespace.
    if (nameEnd == name && At(s, end) == ';')
        return false;
    result = {name, nameEnd, end};
    return true;
}

bool ReadUse(std::string_view s, size_t from, TUseStatement& result, TWordTable& names) {
    // A blank must follow "use"; a closure's «use ($x)» then fails at its "(" for lack of a name.
    if (!kBlanks.Contains(At(s, from)))
        return false;
    size_t i = SkipBlanksAndComments(s, from);
    QString kind = QStringLiteral("class");
    // The kind word, when a name follows it.
    auto readKind = [&](QString& into) {
        // A kind word counts only before a blank and a name; otherwise it is read as the imported
        // name itself.
        for (std::string_view word : {"function", "const"}) {
            if (WordAt(s, i, word) && kBlanks.Contains(At(s, i + word.size()))) {
                const size_t next = SkipBlanksAndComments(s, i + word.size());
                if (kNameChars.Contains(At(s, next))) {
                    into = Text(word);
                    i = next;
                    return;
                }
            }
        }
    };
    readKind(kind);
    std::vector<TImport> imports;
    std::string prefix;
    bool grouped = false;
    for (;;) {
        QString itemKind = kind;
        if (grouped)
            readKind(itemKind);
        const size_t nameStart = i;
        const size_t nameEnd = NameEnd(s, i);
        if (nameEnd == nameStart)
            return false;
        i = nameEnd;
        // A name ending in "\" right before "{" opens a group whose items may each give their own
        // kind: «use A\{B, function c as d};» gives class A\B as B and function A\c as d.
        if (!grouped && At(s, i - 1) == '\\' && At(s, i) == '{') {
            prefix = std::string(s.substr(nameStart, nameEnd - nameStart));
            grouped = true;
            i = SkipBlanksAndComments(s, i + 1);
            continue;
        }
        const std::string_view written = s.substr(nameStart, nameEnd - nameStart);
        TImport import{itemKind,
                       prefix.empty() ? names.Word(WithoutLeadingBackslashes(written))
                                      : Name(prefix + std::string(written)),
                       {},
                       nameStart,
                       nameEnd};
        i = SkipBlanksAndComments(s, i);
        // Without «as» the alias is the part after the last "\": «A\B\C» is known as C.
        if (WordAt(s, i, "as")) {
            const size_t alias = SkipBlanksAndComments(s, i + 2);
            const size_t aliasEnd = NameEnd(s, alias);
            if (aliasEnd == alias)
                return false;
            import.Alias = names.Word(s.substr(alias, aliasEnd - alias));
            i = SkipBlanksAndComments(s, aliasEnd);
        } else { // its last part
            import.Alias = names.Word(written.substr(written.rfind('\\') + 1));
        }
        if (import.Name.isEmpty() || import.Alias.isEmpty())
            return false;
        imports.push_back(std::move(import));
        // After "," comes the next item, unless "}" follows as a group's trailing comma; a group's
        // "}" is stepped over, and every form must end in ";".
        if (At(s, i) == ',') {
            i = SkipBlanksAndComments(s, i + 1);
            if (grouped && At(s, i) == '}') // a trailing comma
                i = SkipBlanksAndComments(s, i + 1);
            else
                continue;
        } else if (grouped && At(s, i) == '}') {
            i = SkipBlanksAndComments(s, i + 1);
        }
        if (At(s, i) != ';')
            return false;
        result = {std::move(imports), i};
        return true;
    }
}

bool ReadTraitUse(std::string_view s, size_t from, TTraitUse& result) {
    if (!kBlanks.Contains(At(s, from)))
        return false;
    TTraitUse use;
    size_t i = SkipBlanksAndComments(s, from);
    for (;;) {
        const size_t nameEnd = NameEnd(s, i);
        if (nameEnd == i)
            return false;
        use.Traits.append(Text(s.substr(i, nameEnd - i)));
        i = SkipBlanksAndComments(s, nameEnd);
        if (At(s, i) != ',')
            break;
        i = SkipBlanksAndComments(s, i + 1);
    }
    if (At(s, i) == '{') {
        // The adaptation block holds no braces of its own.
        while (i < s.size() && At(s, i) != '}')
            ++i;
    } else if (At(s, i) != ';') {
        return false;
    }
    // A block that never closes leaves i at the end of the text, so End is clamped to the last
    // character.
    use.End = std::min(i, s.size() - 1);
    result = std::move(use);
    return true;
}

bool ReadConstants(std::string_view s, size_t from, bool isCase, TConstantStatement& result) {
    if (!kBlanks.Contains(At(s, from)))
        return false;
    TConstantStatement statement;
    size_t i = SkipBlanksAndComments(s, from);
    for (;;) {
        size_t nameStart = i;
        size_t nameEnd = NameEnd(s, i);
        i = SkipBlanksAndComments(s, nameEnd);
        // Only the first const item may carry a type: with no "=" after the first word, the name
        // is the label just before the first "=". «const int|string NAME = 1;» takes NAME, and
        // «int|string» must pass IsTypeText.
        if (!isCase && statement.Items.empty() && At(s, i) != '=') {
            // «const int|string NAME = 1»: the name is the word before the "=".
            const size_t stop = ValueEnd(s, i, true);
            size_t equals = i;
            while (equals < stop && At(s, equals) != '=')
                ++equals;
            if (equals >= stop)
                return false;
            nameEnd = equals;
            while (nameEnd > i && kBlanks.Contains(At(s, nameEnd - 1)))
                --nameEnd;
            nameStart = nameEnd;
            while (nameStart > i && kLabelChars.Contains(At(s, nameStart - 1)))
                --nameStart;
            if (!PhpParams::IsTypeText(s.substr(i, nameStart - i)))
                return false;
            i = equals;
        }
        const std::string_view name = s.substr(nameStart, nameEnd - nameStart);
        // Empty names, names starting with a digit and qualified names are not declarations.
        if (name.empty() || (name[0] >= '0' && name[0] <= '9') ||
            name.find('\\') != std::string_view::npos)
            return false;
        TConstantItem item{nameStart, nameEnd, nameEnd, {}};
        if (At(s, i) == '=') {
            const size_t value = SkipBlanksAndComments(s, i + 1);
            const size_t end = ValueEnd(s, value, !isCase);
            item.Value = SharedWord(PhpParams::CodeText(s, value, end));
            size_t valueEnd = end;
            while (valueEnd > value && kBlanks.Contains(At(s, valueEnd - 1)))
                --valueEnd;
            item.ValueEnd = std::max(valueEnd, nameEnd);
            i = end;
        } else if (!isCase) {
            return false;
        }
        statement.Items.push_back(std::move(item));
        // Only const statements list several items; a case must end in ";" right after its one
        // item.
        if (At(s, i) == ',' && !isCase) {
            i = SkipBlanksAndComments(s, i + 1);
            continue;
        }
        if (At(s, i) != ';')
            return false;
        statement.End = i;
        result = std::move(statement);
        return true;
    }
}

TFolderMatch ReadFolderPath(std::string_view s, size_t i, TFolderPath& result) {
    int levels = 0;
    // levels counts folders up from the including file's folder: «__DIR__» and «dirname(__FILE__)»
    // give 0, «dirname(__DIR__)» 1, and «dirname(__DIR__, 2)» 1 + 2 − 1 = 2.
    if (WordAt(s, i, "__dir__")) {
        i += 7;
    } else if (WordAt(s, i, "dirname")) {
        size_t p = SkipBlanks(s, i + 7);
        if (At(s, p) != '(')
            return TFolderMatch::None;
        p = SkipBlanks(s, p + 1);
        if (WordAt(s, p, "__file__"))
            p += 8;
        else if (WordAt(s, p, "__dir__"))
            p += 7, levels = 1;
        else
            return TFolderMatch::None;
        p = SkipBlanks(s, p);
        int count = 1;
        if (At(s, p) == ',') {
            p = SkipBlanks(s, p + 1);
            count = 0;
            // Digits stop being read once the count reaches 100, so a number such as 1000 leaves a
            // digit before ")" and gives Partial; a count of 0 or no digits is Partial too.
            while (At(s, p) >= '0' && At(s, p) <= '9' && count < 100)
                count = count * 10 + (At(s, p++) - '0');
            p = SkipBlanks(s, p);
            if (count < 1)
                return TFolderMatch::Partial;
        }
        if (At(s, p) != ')')
            return TFolderMatch::Partial;
        levels += count - 1;
        i = p + 1;
    } else {
        return TFolderMatch::None;
    }
    size_t p = SkipBlanks(s, i);
    if (At(s, p) != '.')
        return TFolderMatch::Partial;
    p = SkipBlanks(s, p + 1);
    const unsigned char quote = At(s, p);
    // The literal must be quoted and begin with "/" or "\"; PathStart skips that separator, so
    // «'/lib/x.php'» yields "lib/x.php".
    if ((quote != '\'' && quote != '"') || (At(s, p + 1) != '/' && At(s, p + 1) != '\\'))
        return TFolderMatch::Partial;
    const size_t pathStart = p + 2;
    size_t pathEnd = pathStart;
    // A blank, "$" or "{" inside the literal, as in an interpolated string, makes the path
    // Partial, as does an empty one.
    while (pathEnd < s.size() && At(s, pathEnd) != quote && !kBlanks.Contains(At(s, pathEnd)) &&
           At(s, pathEnd) != '$' && At(s, pathEnd) != '{')
        ++pathEnd;
    if (At(s, pathEnd) != quote || pathEnd == pathStart)
        return TFolderMatch::Partial;
    result.Prefix.clear();
    // «dirname(__DIR__) . '/lib/x.php'» gives Prefix "../", so the include names "../lib/x.php".
    for (int level = 0; level < levels; ++level)
        result.Prefix += "../";
    result.PathStart = pathStart;
    result.PathEnd = pathEnd;
    return TFolderMatch::Whole;
}

} // namespace PhpDeclarations
