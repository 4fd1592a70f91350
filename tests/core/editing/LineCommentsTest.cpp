#include "editing/LineComments.h"

#include <gtest/gtest.h>

TEST(LineComments, CommentPrefixesEveryLine) {
    EXPECT_EQ(CommentLine("echo 1;"), QString("//echo 1;"));
    EXPECT_EQ(CommentLine(""), QString("//"));
    EXPECT_EQ(CommentLine("//x"), QString("////x"));
}

TEST(LineComments, UncommentOnlyLinesStartingWithTheMarker) {
    struct Case {
        QString line;
        QString expected;
    } cases[] = {
        {"//x", "x"},     {"////x", "//x"}, {"//", ""}, {"  //x", "  //x"}, {"\t//x", "\t//x"},
        {"/ /x", "/ /x"}, {"x//", "x//"},   {"", ""},   {"/", "/"},         {"// Жжж", " Жжж"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UncommentLine(c.line), c.expected) << c.line.toStdString();
}
