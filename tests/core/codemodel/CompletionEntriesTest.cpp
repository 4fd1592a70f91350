/*
 * Tests the strings that describe completion entries and the markup inside them. ClassEntry,
 * FunctionEntry and VariableEntry build a Display string of backslash commands, plus the Insert
 * text. ParseDisplayMarkup splits Display into runs, MarkupColor reads colour values, and
 * PlainDisplayText keeps only the text. MatchesToken and TokenBeforeCaret decide which entries fit
 * the word being typed.
 */
#include "core/codemodel/CompletionEntries.h"
#include "core/codemodel/DisplayMarkup.h"

#include <gtest/gtest.h>

TEST(CompletionEntries, EntryFormsOfClassMethodAndProperty) {
    const TCompletionEntry shape = ClassEntry("Shape", 12);
    EXPECT_EQ(shape.Display,
              "\\image{2}\\color{clTeal} class  \\color{0}\\column{}\\style{+B} Shape\\style{-B} "
              "(12)");
    // Insert is the bare class name, the function name with "()", or the variable with "$".
    EXPECT_EQ(shape.Insert, "Shape");
    EXPECT_EQ(PlainDisplayText(shape.Display), " class   Shape (12)");

    const TCompletionEntry area = FunctionEntry("func", "area", " w [, h ]");
    EXPECT_EQ(area.Display, "\\image{4}\\color{clBlue} func \\color{0}\\column{}\\style{+B} "
                            "area\\style{-B} ( w [, h ] )");
    EXPECT_EQ(area.Insert, "area()");

    const TCompletionEntry sides = VariableEntry("Int", "sides", "4");
    EXPECT_EQ(sides.Display, "\\image{3}\\color{clMaroon} Int \\color{0}\\column{}\\style{+B} "
                             "sides\\style{-B} = \\color{clBlue}4\\color{clNone};");
    EXPECT_EQ(sides.Insert, "$sides");
    EXPECT_EQ(PlainDisplayText(sides.Display), " Int  sides = 4;");

    // With an empty value, the entry ends after the name, with no " = ...;" part.
    const TCompletionEntry bare = VariableEntry("var", "name", "");
    EXPECT_EQ(bare.Display,
              "\\image{3}\\color{clMaroon} var \\color{0}\\column{}\\style{+B} name\\style{-B}");
}

TEST(CompletionEntries, FilterByTheStartOfTheInsertTextIgnoringCase) {
    struct Case {
        QString insert, token;
        bool match;
    } cases[] = {
        {"$sides", "$", true}, {"$sides", "$SI", true},   {"strlen()", "STR", true},
        {"Shape", "", true},   {"strlen()", "$s", false}, {"area()", "rea", false},
        {"Ёлка", "ёл", true},  {"$_GET", "$_get", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesToken(c.insert, c.token), c.match)
            << c.insert.toStdString() << " / " << c.token.toStdString();
}

TEST(CompletionEntries, TokenRunsBackToABlankOrEndCharacter) {
    struct Case {
        QString line;
        qsizetype column;
        QString token;
    } cases[] = {
        {"  $", 3, "$"},      {"$o->", 4, ""},     {"$o->na", 6, "na"},
        {"echo st", 7, "st"}, {"f(str", 5, "str"}, {"\tabc", 4, "abc"},
        {"x.y", 3, "y"},      {"abc", 1, "a"},     {"abc", 99, "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenBeforeCaret(c.line, c.column, kCodeEndChars), c.token)
            << c.line.toStdString();
}

TEST(DisplayMarkup, SplitsTextIntoStyledColumns) {
    const auto runs = ParseDisplayMarkup(FunctionEntry("int", "f", " a").Display);
    // The first run carries only \image{4}, with no colour. \color{0} gives 0x000000 and \column{}
    // moves the later runs to column 1, where \style{+B} makes " f" bold. The runs show -1 where
    // no image is given.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], (TMarkupRun{0, 4, "", false, std::nullopt}));
    EXPECT_EQ(runs[1], (TMarkupRun{0, -1, " int ", false, 0x0000FF}));
    EXPECT_EQ(runs[2], (TMarkupRun{1, -1, " f", true, 0x000000}));
    EXPECT_EQ(runs[3], (TMarkupRun{1, -1, " ( a )", false, 0x000000}));
}

TEST(DisplayMarkup, ColoursByNameOrBlueGreenRedNumber) {
    // Names map to fixed values, and a plain number is read in blue-green-red order. So "255" is
    // 0xFF0000 and the hex "$FF0000" is 0x0000FF. clNone and unknown names give no colour.
    EXPECT_EQ(MarkupColor("clTeal"), 0x008080u);
    EXPECT_EQ(MarkupColor("clMaroon"), 0x800000u);
    EXPECT_EQ(MarkupColor("0"), 0x000000u);
    EXPECT_EQ(MarkupColor("255"), 0xFF0000u);
    EXPECT_EQ(MarkupColor("$FF0000"), 0x0000FFu);
    EXPECT_EQ(MarkupColor("clNone"), std::nullopt);
    EXPECT_EQ(MarkupColor("nonsense"), std::nullopt);
}

TEST(DisplayMarkup, UnknownCommandsAndStrayBackslashesAreText) {
    // Unknown commands and stray backslashes stay in the text as written.
    EXPECT_EQ(PlainDisplayText("a\\b c"), "a\\b c");
    EXPECT_EQ(PlainDisplayText("\\foo{x}y"), "\\foo{x}y");
    EXPECT_EQ(PlainDisplayText("path\\{"), "path\\{");
}
