#include "core/snippets/CaretInsert.h"

#include <gtest/gtest.h>

TEST(SnippetInsertTest, TheFirstMarkerIsTheCaretAndGoes) {
    // Inserted at column 5, "foo()" leaves the caret at 5 + 5 - 1 = 9, between the parentheses.
    EXPECT_EQ(SnippetInsert("foo(|)"), (TCaretInsert{"foo()", 1}));
    EXPECT_EQ(SnippetInsert("a|b|c"), (TCaretInsert{"ab|c", 3}));
    EXPECT_EQ(SnippetInsert("|end"), (TCaretInsert{"end", 3}));
    EXPECT_EQ(SnippetInsert("end|"), (TCaretInsert{"end", 0}));
    EXPECT_EQ(SnippetInsert("no marker"), (TCaretInsert{"no marker", 0}));
    EXPECT_EQ(SnippetInsert(""), (TCaretInsert{"", 0}));
    // Characters, not UTF-16 units, are counted back.
    EXPECT_EQ(SnippetInsert(QString::fromUtf8("(|😀)")),
              (TCaretInsert{QString::fromUtf8("(😀)"), 2}));
}
