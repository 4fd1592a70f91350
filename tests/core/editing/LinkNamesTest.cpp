/*
 * MayBeLink rejects empty names and the Cyrillic words here, yet accepts Cyrillic letters after
 * Latin ones.
 */
#include "core/editing/LinkNames.h"

#include <gtest/gtest.h>

TEST(LinkNames, CyrillicNamesAreNeverLinks) {
    EXPECT_TRUE(MayBeLink("$foo"));
    EXPECT_TRUE(MayBeLink("foo_Ж"));
    EXPECT_FALSE(MayBeLink(""));
    EXPECT_FALSE(MayBeLink("Жук"));
    EXPECT_FALSE(MayBeLink("ёлка"));
}
