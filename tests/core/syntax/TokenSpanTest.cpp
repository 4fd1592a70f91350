/*
 * Tests FindTokenSpan. It takes a line, one attribute index per character, a position, the scheme
 * and the space attribute index, and returns the start, length and attribute of the token at that
 * position. Attributes turns a string of letters into that per-character list, using the PHP
 * attribute indexes in the enum.
 */
#include "core/syntax/TokenSpan.h"
#include "core/syntax/SchemeDefaults.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// PHP attribute indexes.
enum {
    // These values follow the order of DefaultScheme(0) that SchemeDefaultsTest checks: Comment,
    // Identifier, Reserved Word, Number, Space, String, Symbol, Variable.
    Comment = 0,
    Identifier = 1,
    Reserved = 2,
    Number = 3,
    Space = 4,
    String = 5,
    Symbol = 6,
    Variable = 7
};

// One attribute letter per character: c comment, i identifier, r reserved word, n number,
// s string, y symbol, v variable, ' ' space.
std::vector<int> Attributes(const char* letters) {
    std::vector<int> result;
    for (const char* p = letters; *p; ++p) {
        switch (*p) {
        case 'c':
            result.push_back(Comment);
            break;
        case 'i':
            result.push_back(Identifier);
            break;
        case 'r':
            result.push_back(Reserved);
            break;
        case 'n':
            result.push_back(Number);
            break;
        case 's':
            result.push_back(String);
            break;
        case 'y':
            result.push_back(Symbol);
            break;
        case 'v':
            result.push_back(Variable);
            break;
        // Any letter not listed, the blank included, becomes Space.
        default:
            result.push_back(Space);
            break;
        }
    }
    return result;
}

} // namespace

TEST(TokenSpan, TokensByAttributeAndCharacterKind) {
    // The identifier style also covers the blanks between names, as Scintilla's PHP lexer does.
    const QString line = "echo $имя  foo(3.5, 'a b'); // note";
    // Each letter lines up with one UTF-16 unit of the line. "$имя" is four units, and 425 checks
    // that the lengths agree.
    const char* kinds = "rrrr vvvv  iiiynnny sssssyy ccccccc";
    const std::vector<int> attributes = Attributes(kinds);
    const Scheme php = DefaultScheme(0);
    struct Case {
        int index;
        const char* token;
        int attribute;
    } cases[] = {
        {0, "echo", Reserved},    {3, "echo", Reserved},    {5, "$имя", Variable},
        {8, "$имя", Variable},    {9, "  ", Space},         {10, "  ", Space},
        {11, "foo", Identifier},  {14, "(", Symbol},        {15, "3.5", Number},
        {17, "3.5", Number},      {18, ",", Symbol},        {19, " ", Space},
        {22, "'a b'", String},    {25, ")", Symbol},        {26, ";", Symbol},
        {28, "// note", Comment}, {34, "// note", Comment},
    };
    ASSERT_EQ(attributes.size(), static_cast<size_t>(line.size()));
    // The identifier run "  foo" is styled alike; the name stops at the blanks.
    std::vector<int> styled = attributes;
    // Positions 9 and 10 are styled Identifier, yet the cases expect "  " with Space there. Blanks
    // inside one run are still split from the name and reported with the space attribute.
    styled[9] = styled[10] = Identifier;
    // Blanks inside a string or comment do not split it ("'a b'", "// note"), while the adjacent
    // symbols ")" and ";" are separate tokens.
    for (const Case& c : cases) {
        const TokenSpan span = FindTokenSpan(line, styled, c.index, php, Space);
        EXPECT_EQ(line.mid(span.Start, span.Length), QString::fromUtf8(c.token)) << c.index;
        EXPECT_EQ(span.Attribute, c.attribute) << c.index;
    }
}

TEST(TokenSpan, BracketsNextToEachOtherAreSeparateTokens) {
    const QString line = "f()";
    const std::vector<int> attributes = Attributes("iyy");
    // Both brackets are Symbol characters, but the span at the "(" covers only that one character.
    const TokenSpan open = FindTokenSpan(line, attributes, 1, DefaultScheme(0), Space);
    EXPECT_EQ(open.Start, 1);
    EXPECT_EQ(open.Length, 1);
    EXPECT_EQ(open.Attribute, Symbol);
}

TEST(TokenSpan, NoTokenOutsideTheLine) {
    const QString line = "ab";
    const std::vector<int> attributes = Attributes("ii");
    // Position 2 equals the line length and -1 lies before the line, so both give an empty span.
    EXPECT_EQ(FindTokenSpan(line, attributes, 2, DefaultScheme(0), Space).Length, 0);
    EXPECT_EQ(FindTokenSpan(line, attributes, -1, DefaultScheme(0), Space).Length, 0);
}
