/*
 * Guesses the type a PHP value or return expression shows, mostly from its first character, and
 * reads further only for numbers and for «new». Letters are folded to lower case first, so "TRUE"
 * and "New" are read like "true" and "new". Types come back as references to QStrings built once.
 */
#include "core/php/ValueTypes.h"

#include "core/php/CharSet.h"

namespace ValueTypes {
namespace {

const TCharSet kSpaces = TCharSet::Of("\t ");
const TCharSet kIdentChars =
    TCharSet::Range('0', '9') | TCharSet::Of("_") | TCharSet::Range('a', 'z');
const TCharSet kNumberEnd = TCharSet::Range(0, 32) | TCharSet::Of(";");

const QString kVar = QStringLiteral("var");
const QString kBool = QStringLiteral("bool");
const QString kString = QStringLiteral("string");
const QString kVarInt = QStringLiteral("Int");
const QString kInt = QStringLiteral("int");
const QString kFloat = QStringLiteral("float");
const QString kArray = QStringLiteral("array");
const QString kFunc = QStringLiteral("func");
const QString kVoid = QStringLiteral("void");

unsigned char Fold(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below "A" wrap around to huge unsigned values, so one comparison tests the range "A"
    // to "Z".
    return static_cast<unsigned>(byte - 'A') < 26u ? static_cast<unsigned char>(byte + 32) : byte;
}

size_t SkipRun(std::string_view s, size_t i, const TCharSet& set) {
    while (i < s.size() && set.Contains(Fold(s[i])))
        ++i;
    return i;
}

} // namespace

Start StartOf(unsigned char c) {
    switch (c) {
    case '!':
    case 'f':
    case 't':
        return Start::Bool;
    case '"':
    case '\'':
        return Start::String;
    case '+':
    case '-':
        return Start::Number;
    case 'a':
        return Start::Array;
    default:
        return c >= '0' && c <= '9' ? Start::Number : Start::Other;
    }
}

const QString& VariableType(std::string_view value) {
    switch (StartOf(value.empty() ? 0 : Fold(value[0]))) {
    case Start::Bool:
        return kBool;
    case Start::String:
        return kString;
    case Start::Array:
        return kArray;
    case Start::Number:
        // Looks for a "." from the second character up to the first blank, control character or
        // ";": "1.5;" gives "float", and "-3" gives "Int".
        for (size_t i = 1; i < value.size() && !kNumberEnd.Contains(Fold(value[i])); ++i) {
            if (value[i] == '.')
                return kFloat;
        }
        return kVarInt;
    case Start::Other:
        break;
    }
    return kVar;
}

std::string_view NewClassName(std::string_view value) {
    if (value.size() < 3 || Fold(value[0]) != 'n' || Fold(value[1]) != 'e' || Fold(value[2]) != 'w')
        return {};
    // After "new" come any tabs and spaces, then a run of letters, digits and "_": «new Foo(1)»
    // gives "Foo", as a view into `value`.
    const size_t start = SkipRun(value, 3, kSpaces);
    return value.substr(start, SkipRun(value, start, kIdentChars) - start);
}

const QString& ReturnType(Start start, bool dotInNumber) {
    switch (start) {
    case Start::Bool:
        return kBool;
    case Start::String:
        return kString;
    case Start::Number:
        return dotInNumber ? kFloat : kInt;
    case Start::Array:
        return kArray;
    case Start::Other:
        break;
    }
    return kFunc;
}

const QString& NoReturnType() {
    return kVoid;
}

} // namespace ValueTypes
