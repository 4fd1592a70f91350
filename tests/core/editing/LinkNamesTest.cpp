#include "editing/LinkNames.h"

#include <gtest/gtest.h>

TEST(LinkNames, NameSpanAroundTheMouseColumn) {
    struct Case {
        QString line;
        qsizetype index;
        NameSpan expected;
    } cases[] = {
        {"$a = foo($bar);", 0, {0, 2}},
        {"$a = foo($bar);", 1, {0, 2}},
        {"$a = foo($bar);", 6, {5, 3}},
        {"$a = foo($bar);", 10, {9, 4}},
        {"$a = foo($bar);", 2, {2, 0}},
        {"$obj->prop_1", 8, {6, 6}},
        {"#define x", 3, {0, 7}},
        {"имя_x + 1", 2, {0, 5}},
        {"x", 5, {1, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameSpanAt(c.line, c.index), c.expected)
            << c.line.toStdString() << " @" << c.index;
}

TEST(LinkNames, CyrillicNamesAreNeverLinks) {
    EXPECT_TRUE(MayBeLink("$foo"));
    EXPECT_TRUE(MayBeLink(""));
    EXPECT_TRUE(MayBeLink("foo_Ж"));
    EXPECT_FALSE(MayBeLink("Жук"));
    EXPECT_FALSE(MayBeLink("ёлка"));
}
