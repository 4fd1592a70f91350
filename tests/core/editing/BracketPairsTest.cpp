/*
 * Tests bracket matching: which side of the caret holds a bracket, and which characters have
 * partners and count as opening.
 */
#include "core/editing/BracketPairs.h"

#include <QString>
#include <gtest/gtest.h>

// The character at the caret (offset 0) is checked before the one to its left (offset -1); closing
// and angle brackets count here too, and a null QChar never matches.
TEST(BracketPairs, CandidatePrefersTheCharacterAtTheCaret) {
    struct Case {
        QChar at;
        QChar left;
        std::optional<int> expected;
    } cases[] = {
        {u'(', u'x', 0},     {u'x', u')', -1},   {u'{', u']', 0},
        {u'<', u'(', 0},     {u'x', u'>', -1},   {u'x', u'y', std::nullopt},
        {QChar(), u'[', -1}, {u'}', QChar(), 0}, {QChar(), QChar(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BracketCandidateOffset(c.at, c.left), c.expected)
            << QString(c.at).toStdString() << QString(c.left).toStdString();
}

TEST(BracketPairs, OnlyRoundCurlyAndSquarePairsHavePartners) {
    const QString pairs = "(){}[]";
    for (int i = 0; i < pairs.size(); i += 2) {
        EXPECT_EQ(BracketPartner(pairs[i]), pairs[i + 1]);
        EXPECT_EQ(BracketPartner(pairs[i + 1]), pairs[i]);
        EXPECT_TRUE(IsOpeningBracket(pairs[i]));
        EXPECT_FALSE(IsOpeningBracket(pairs[i + 1]));
    }
    // Angle brackets, letters and quotes have no partner, so BracketPartner gives a null QChar.
    for (QChar c : QString("<>x\"")) {
        EXPECT_TRUE(BracketPartner(c).isNull());
        EXPECT_FALSE(IsOpeningBracket(c));
    }
}
