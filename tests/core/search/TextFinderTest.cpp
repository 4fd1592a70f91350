/*
 * Exercises TextFinder over a range of a QString. It is built from a pattern and three flags, used
 * here as regular expression, match case and whole word. The calls are FindAll, FindFirst,
 * FindLast, Replacement and IsValid.
 */
#include "core/search/TextFinder.h"

#include <gtest/gtest.h>

namespace {

QList<qsizetype> Starts(const QList<TextMatch>& matches) {
    QList<qsizetype> starts;
    for (const TextMatch& match : matches)
        starts << match.Start;
    return starts;
}

} // namespace

TEST(TextFinder, PlainSearchWithCaseAndWholeWords) {
    // Starts: Кот 0, кот 4, котик 8, and кот 18 after cat_. The underscore joins cat_кот into one
    // word, so the whole-word search keeps only 0 and 4.
    const QString text = "Кот кот котик cat_кот";
    EXPECT_EQ(Starts(TextFinder("кот", false, false, false).FindAll(text, 0, text.size())),
              (QList<qsizetype>{0, 4, 8, 18}));
    EXPECT_EQ(Starts(TextFinder("кот", false, true, false).FindAll(text, 0, text.size())),
              (QList<qsizetype>{4, 8, 18}));
    EXPECT_EQ(Starts(TextFinder("кот", false, false, true).FindAll(text, 0, text.size())),
              (QList<qsizetype>{0, 4}));
    // Only occurrences lying wholly inside the range count.
    EXPECT_EQ(TextFinder("кот", false, true, false).FindFirst(text, 5, text.size()).Start, 8);
    // The occurrence at 8 ends at 11, past the range end of 10, so the last one inside is at 4.
    EXPECT_EQ(TextFinder("кот", false, true, false).FindLast(text, 0, 10).Start, 4);
    EXPECT_EQ(TextFinder("кот", false, true, false).FindFirst(text, 0, 2).Start, -1);
}

TEST(TextFinder, RegularExpressionsWithGroupsInTheReplacement) {
    const TextFinder finder("(\\w+)@(\\w+)", true, false, false);
    const QString text = "mail ann@site and bob@host";
    const QList<TextMatch> matches = finder.FindAll(text, 0, text.size());
    ASSERT_EQ(matches.size(), 2);
    EXPECT_EQ(finder.Replacement("$2 at $1 ($0) $ $x", matches.at(1)),
              QString("host at bob (bob@host) $ $x"));
    EXPECT_EQ(TextFinder("x", false, false, false).Replacement("$0", matches.at(0)), "$0");
    // ^ matches at each line start: 0, and 3 after the LF. The b after CR LF is no a.
    EXPECT_EQ(Starts(TextFinder("^a", true, false, false).FindAll("ab\nab\r\nb", 0, 8)),
              (QList<qsizetype>{0, 3}));
    EXPECT_FALSE(TextFinder("(", true, false, false).IsValid());
    // An invalid pattern finds nothing, not even the literal "(".
    EXPECT_TRUE(TextFinder("(", true, false, false).FindAll("(", 0, 1).isEmpty());
}
