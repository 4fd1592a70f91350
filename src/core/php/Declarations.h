#pragma once

#include "core/php/CodeElements.h"

#include <string>
#include <string_view>
#include <vector>

class TWordTable;

// The parts of declarations around the names the parser reacts to, read from the source text
// (UTF-8, 0-based indexes): modifiers before a keyword, the type before a property, the return
// type after a parameter list, names after extends and implements, namespace and use statements,
// constants, and the folder expressions of includes. Each reads only as far as its construct
// reaches, so the parse stays linear.
namespace PhpDeclarations {

// The modifier words (public, protected, private, static, abstract, final, readonly, var)
// written before the keyword at `keyword`, separated by blanks.
TPHPMemberModifiers ModifiersBefore(std::string_view s, size_t keyword);

// The modifiers and declared type of the property whose "$" is at `dollar`.
struct TPropertyHead {
    TPHPMemberModifiers Modifiers;
    QString Type;
};
TPropertyHead PropertyHead(std::string_view s, size_t dollar);

// The type written after the ")" at `close` («): ?string»), or empty.
QString DeclaredTypeAfter(std::string_view s, size_t close);

// The names of «extends A implements B, \C\D» in [from, to).
struct TInheritance {
    QString Extends;
    QStringList Implements;
};
TInheritance ReadInheritance(std::string_view s, size_t from, size_t to);

// After the "=>" of an arrow function whose parameter list closes at `close` (a return type may
// stand between); `close` + 1 when there is no "=>".
size_t ArrowBody(std::string_view s, size_t close);
// The last character of the expression starting at `from`: the one before the first "," or ";"
// outside brackets, strings and comments, or before a bracket that closes one opened earlier.
size_t ExpressionEnd(std::string_view s, size_t from);

// A name made of labels and "\" starting at i (blanks are not passed): its end.
size_t NameEnd(std::string_view s, size_t i);
// After blanks and comments from i.
size_t SkipBlanksAndComments(std::string_view s, size_t i);

// «namespace A\B;» or «namespace A\B {» after the keyword (from: the character after it).
struct TNamespace {
    size_t NameStart = 0;
    size_t NameEnd = 0; // NameStart == NameEnd for the global namespace «namespace {»
    size_t End = 0;     // the ";" or "{"
};
bool ReadNamespace(std::string_view s, size_t from, TNamespace& result);

// «use [function|const] A\B [as C], ...;» and «use A\{B, function c as d};» after the keyword.
struct TImport {
    QString Kind; // "class", "function" or "const"
    QString Name; // without a leading "\"
    QString Alias;
    size_t NameStart = 0; // the first character of the name as written
    size_t NameEnd = 0;
};
struct TUseStatement {
    std::vector<TImport> Imports;
    size_t End = 0; // the ";"
};
// The names and aliases come from `names`, which keeps views of s.
bool ReadUse(std::string_view s, size_t from, TUseStatement& result, TWordTable& names);

// «A, B;» or «A, B { ... }» after "use" in a class body: the trait names and the end of the
// statement (its ";" or the "}" of its block).
struct TTraitUse {
    QStringList Traits;
    size_t End = 0;
};
bool ReadTraitUse(std::string_view s, size_t from, TTraitUse& result);

// «[type] NAME = value, NAME = value;» after "const", or «NAME [= value];» after "case".
struct TConstantItem {
    size_t NameStart = 0;
    size_t NameEnd = 0;
    size_t ValueEnd = 0; // after the value, or the name when there is none
    QString Value;
};
struct TConstantStatement {
    std::vector<TConstantItem> Items;
    size_t End = 0; // the ";"
};
bool ReadConstants(std::string_view s, size_t from, bool isCase, TConstantStatement& result);

// The folder expression at the start of an include's path: «__DIR__», «dirname(__FILE__)»,
// «dirname(__DIR__)» (also with a number of levels), followed by «. '/path'». Matched: the path
// relative to the including file's folder and where its text starts; the expression ends at
// PathEnd, after the closing quote.
enum class TFolderMatch { None, Partial, Whole };
struct TFolderPath {
    std::string Prefix; // "" or "../" per folder level up
    size_t PathStart = 0;
    size_t PathEnd = 0;
};
// None: no folder expression starts at i; Partial: one starts but the path is not a literal.
TFolderMatch ReadFolderPath(std::string_view s, size_t i, TFolderPath& result);

} // namespace PhpDeclarations
