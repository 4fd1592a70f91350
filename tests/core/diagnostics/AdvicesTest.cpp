// The tips file: which lines are tips, their line breaks, and the order they show in.
#include "core/diagnostics/Advices.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(Advices, BlankAndCommentLinesAreNoTips) {
    // A line whose first non-blank character is "#" is a comment, even when indented, but a "#"
    // later in a line is kept; blank and space-only lines are dropped, and CR LF and LF both end a
    // line.
    EXPECT_EQ(AdviceLines("# heading\r\n\r\n   \r\nFirst tip\r\n  # indented comment\r\n"
                          "Second # not a comment\n"),
              QStringList({"First tip", "Second # not a comment"}));
    EXPECT_TRUE(AdviceLines("# only\r\n\r\n#\r\n").isEmpty());
}

TEST(Advices, TheLineBreakMarkerWorksInAnyCase) {
    EXPECT_EQ(AdviceText("One.<CR>Two.<cr>Three.<Cr>"), "One.\nTwo.\nThree.\n");
    EXPECT_EQ(AdviceText("No marker"), "No marker");
}

TEST(Advices, TheCycleWrapsFromTheLastTipToTheFirst) {
    // Starting from index 1, the first Next shows "b" as "2 из 3", and after "c" the cycle wraps
    // to "a".
    TAdviceCycle cycle({"a", "b", "c"}, 1);
    const char* expected[][2] = {
        {"b", "2 из 3"}, {"c", "3 из 3"}, {"a", "1 из 3"}, {"b", "2 из 3"}};
    for (const auto& [text, counter] : expected) {
        const std::optional<TAdviceCycle::Shown> shown = cycle.Next();
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->Text, QString(text));
        EXPECT_EQ(shown->Counter, QString(counter));
    }
}

TEST(Advices, NoTipsShowNothing) {
    // An empty list gives nothing on every call, not only on the first.
    TAdviceCycle cycle({}, 0);
    EXPECT_FALSE(cycle.Next().has_value());
    EXPECT_FALSE(cycle.Next().has_value());
}

} // namespace
