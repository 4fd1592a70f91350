/*
 * Tests the indentation helpers: the leading whitespace of a line, and turning an indent into a
 * column count, into spaces only, and into tabs plus spaces.
 */
#include "core/text/Indentation.h"

#include <gtest/gtest.h>

TEST(Indentation, LeadingWhitespaceStopsAtTheFirstOtherCharacter) {
    EXPECT_EQ(LeadingWhitespace(u" \t  x\ty"), QStringView(u" \t  "));
    // A line that starts with other text has an empty indent, whatever follows.
    EXPECT_EQ(LeadingWhitespace(u"x  "), QStringView());
    EXPECT_EQ(LeadingWhitespace(u"   "), QStringView(u"   "));
}

// Each row is converted three ways. For example, five spaces at width 4 reach column 5, so the tab
// form is one tab to column 4 plus one space.
TEST(Indentation, ConvertsByTabStops) {
    struct Case {
        QString indent;
        int tabWidth;
        int columns;
        QString spaces;
        QString tabs;
    } cases[] = {
        {"", 4, 0, "", ""},
        {"\t", 4, 4, "    ", "\t"},
        {"  \t", 4, 4, "    ", "\t"}, // a tab after two spaces reaches the same stop
        {"     ", 4, 5, "     ", "\t "},
        {"\t\t ", 2, 5, "     ", "\t\t "},
        {"        ", 4, 8, "        ", "\t\t"},
        {" \t \t", 3, 6, "      ", "\t\t"},
        {"\t", 0, 1, " ", "\t"}, // a zero width counts as one
    };
    for (const Case& c : cases) {
        // Each failure is labelled with the indent and the width.
        SCOPED_TRACE(c.indent.toStdString() + " / " + std::to_string(c.tabWidth));
        EXPECT_EQ(IndentColumns(c.indent, c.tabWidth), c.columns);
        EXPECT_EQ(IndentWithSpaces(c.indent, c.tabWidth), c.spaces);
        EXPECT_EQ(IndentWithTabs(c.indent, c.tabWidth), c.tabs);
    }
}
