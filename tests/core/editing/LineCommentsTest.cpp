/*
 * Tests HasLineComment: a line counts as commented only when it starts with "//", with no leading
 * spaces or tabs.
 */
#include "core/editing/LineComments.h"

#include <gtest/gtest.h>

TEST(LineComments, OnlyLinesStartingWithTheMarkerAreCommented) {
    struct Case {
        QString line;
        bool commented;
    } cases[] = {
        {"//x", true},    {"////x", true}, {"//", true},   {"// Жжж", true}, {"  //x", false},
        {"\t//x", false}, {"/ /x", false}, {"x//", false}, {"", false},      {"/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HasLineComment(c.line), c.commented) << c.line.toStdString();
}
