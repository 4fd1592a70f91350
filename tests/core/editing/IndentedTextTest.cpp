/*
 * Tests reindenting a multi-line text to a given column.
 */
#include "core/editing/IndentedText.h"

#include <gtest/gtest.h>

// Any of \r\n, \n or \r breaks a line; lines are joined with \r\n, each after the first gets the
// indent, and a trailing break leaves no empty last line.
TEST(IndentedText, IndentsEveryLineAfterTheFirst) {
    struct Case {
        QString text;
        int indent;
        QString expected;
    } cases[] = {
        {"<ol>\r  <li>x</li>\r</ol>", 4, "<ol>\r\n      <li>x</li>\r\n    </ol>"},
        {"<ol>\r  <li>x</li>\r</ol>", 0, "<ol>\r\n  <li>x</li>\r\n</ol>"},
        {"a\r\nb\nc\r", 2, "a\r\n  b\r\n  c"},
        {"one", 8, "one"},
        {"", 3, ""},
        {"a\n\nb", 1, "a\r\n \r\n b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IndentFollowingLines(c.text, c.indent), c.expected) << c.text.toStdString();
}

TEST(IndentedText, JoinsWithTheGivenLineBreak) {
    // The third argument replaces \r\n as the joiner.
    EXPECT_EQ(IndentFollowingLines("a\rb", 1, "\n"), QString("a\n b"));
}
