/*
 * Tests TParser, the byte scanner under the PHP parser. The constructor appends LF CR to the text
 * and, when not case-sensitive, lower-cases ASCII letters. Parse resets the cursor to position 1
 * and the line to 1. Positions count from 1, Len() is the appended CR, and CurrentChar is 0 before
 * the start and past the end. Next and Back move the cursor and keep Line in step; the Match and
 * Skip calls move it only when they succeed.
 */
#include "core/php/Parser.h"

#include <gtest/gtest.h>

namespace {

const TCharSet kLetters = TCharSet::Range('a', 'z');

// A scanner over text, reset and standing on position pos.
struct Scanner : TParser {
    // Parse comes first because it resets the cursor; Pos is then set, and the default 1 is the
    // first character.
    Scanner(const QByteArray& text, int pos = 1, bool caseSensitive = true)
        : TParser(text, caseSensitive) {
        Parse();
        Pos = pos;
    }
};

} // namespace

TEST(Parser, EmptySourceIsTheTwoEndCharacters) {
    Scanner scanner("", 0);
    EXPECT_EQ(scanner.Text(), QByteArray("\n\r"));
    EXPECT_EQ(scanner.Len(), 2);
    EXPECT_EQ(scanner.Line(), 1);
    EXPECT_EQ(scanner.CurrentChar(), 0);
    EXPECT_EQ(scanner.Next(), '\n');
    EXPECT_EQ(scanner.Line(), 1);
    EXPECT_EQ(scanner.Next(), '\r');
    EXPECT_EQ(scanner.Line(), 2);
    EXPECT_EQ(scanner.Next(), 0);
    EXPECT_TRUE(scanner.IsEof());
    EXPECT_FALSE(scanner.MatchChar(0));
    EXPECT_FALSE(scanner.MatchNotSet(kLetters));
}

TEST(Parser, LineIsZeroUntilTheFirstReset) {
    TParser scanner("a\r\nb", true);
    EXPECT_EQ(scanner.Pos, 0);
    EXPECT_EQ(scanner.Line(), 0);
    scanner.Parse();
    EXPECT_EQ(scanner.Line(), 1);
}

TEST(Parser, MatchStringFoldsLettersAndChecksNoWordBoundary) {
    struct Case {
        QByteArray text;
        int pos;
        bool matches;
        int posAfter;
    } cases[] = {
        {"class A", 1, true, 6},
        {"Class A", 1, true, 6},
        {"CLASS", 1, true, 6},
        {"subclass", 4, true, 9},
        {"clasp", 1, false, 1},
        {"cla", 1, false, 1},
        // Pos + length > Len: "ab" + LF CR is 4 long, so "ab" matches only up to position 2.
        {"xab", 2, true, 4},
    };
    for (const Case& c : cases) {
        Scanner scanner(c.text, c.pos);
        // The "x" case tests the literal "ab" from position 2; every other case tests "class". On
        // success Pos moves past the literal, for example 4 + 5 = 9 in "subclass".
        const std::string_view literal = c.text.startsWith('x') ? "ab" : "class";
        EXPECT_EQ(scanner.MatchString(literal), c.matches) << c.text.toStdString();
        EXPECT_EQ(scanner.Pos, c.posAfter) << c.text.toStdString();
    }
}

TEST(Parser, MatchStringFailsWithoutMovingNearTheEnd) {
    Scanner scanner("ab", 2); // "b" LF CR: 2 + 3 > 4
    EXPECT_FALSE(scanner.MatchString("b\n\r"));
    EXPECT_EQ(scanner.Pos, 2);
    // A literal may run into the appended LF: 2 + 2 = 4 stops on the final CR.
    EXPECT_TRUE(scanner.MatchString("b\n"));
    EXPECT_EQ(scanner.Pos, 4);
}

TEST(Parser, FailedMatchOverALineEndRestoresLine) {
    Scanner scanner("a\r\nb", 1);
    // The match fails after passing the CR, and both the position and the line roll back.
    EXPECT_FALSE(scanner.MatchString("a\r\nc"));
    EXPECT_EQ(scanner.Pos, 1);
    EXPECT_EQ(scanner.Line(), 1);
    EXPECT_TRUE(scanner.MatchString("a\r\nb"));
    EXPECT_EQ(scanner.Line(), 2);
}

TEST(Parser, LineFollowsTheCursorBothWays) {
    Scanner scanner("a\r\nb", 1);
    EXPECT_EQ(scanner.Next(), '\r');
    EXPECT_EQ(scanner.Line(), 2);
    EXPECT_EQ(scanner.Next(), '\n');
    // Back returns the character at its new position. The line stays 2 while the cursor is still
    // on the CR.
    EXPECT_EQ(scanner.Back(1), '\r');
    EXPECT_EQ(scanner.Line(), 2);
    EXPECT_EQ(scanner.Back(1), 'a');
    EXPECT_EQ(scanner.Line(), 1);
    EXPECT_EQ(scanner.Next(), '\r');
    EXPECT_EQ(scanner.Line(), 2);
    EXPECT_EQ(scanner.LineAt(scanner.Len()), 3); // the appended CR counts too
}

TEST(Parser, OnlyAsciiCapitalsAreFolded) {
    // "Ж" in UTF-8 and "А" in windows-1251: bytes above 127 pass as they are.
    for (const QByteArray& text : {QByteArray("\xD0\x96"), QByteArray("\xC0")}) {
        Scanner scanner(text);
        EXPECT_EQ(scanner.CurrentChar(), static_cast<unsigned char>(text[0]));
        EXPECT_FALSE(scanner.MatchSet(kLetters));
        // MatchString compares bytes above 127 as they are, so no high byte is taken as another
        // one's case variant.
        EXPECT_FALSE(scanner.MatchString("\xE0"));
    }
    Scanner digits("Z9_");
    // Even in case-sensitive text CurrentChar reports ASCII capitals lower-cased, which is why
    // "Class A" matched "class" above. Digits and underscore pass unchanged.
    EXPECT_EQ(digits.CurrentChar(), 'z');
    EXPECT_EQ(digits.Next(), '9');
    EXPECT_EQ(digits.Next(), '_');
}

TEST(Parser, CaseInsensitiveTextIsStoredLowerCased) {
    // The stored text is lower-cased only when not case-sensitive, and the Ж bytes stay as they
    // are in both.
    EXPECT_EQ(TParser("AbC Ж", false).Text(), QByteArray("abc Ж\n\r"));
    EXPECT_EQ(TParser("AbC Ж", true).Text(), QByteArray("AbC Ж\n\r"));
}

TEST(Parser, SkipsAndMatchesOfSets) {
    Scanner spaces(" \t\r\nx");
    spaces.SkipSpaces();
    // SkipSpaces passes spaces and tabs but stops at the CR; SkipBlanks also passes line ends.
    EXPECT_EQ(spaces.CurrentChar(), '\r');
    spaces.SkipBlanks();
    EXPECT_EQ(spaces.CurrentChar(), 'x');

    Scanner word("abc1");
    // SkipSet returns true only when it moved. Here it stops on '1' at position 4, so the second
    // call returns false.
    EXPECT_TRUE(word.SkipSet(kLetters));
    EXPECT_EQ(word.Pos, 4);
    EXPECT_FALSE(word.SkipSet(kLetters));
    EXPECT_FALSE(word.MatchSet(kLetters));
    // MatchNotSet consumes the '1', leaving the cursor on the appended LF at position 5.
    EXPECT_TRUE(word.MatchNotSet(kLetters));
    EXPECT_EQ(word.Pos, 5);

    Scanner rest("ab;cd");
    EXPECT_TRUE(rest.SkipNotSet(TCharSet::Of(";")));
    EXPECT_TRUE(rest.MatchChar(';'));
    EXPECT_FALSE(rest.MatchChar(';'));
    EXPECT_EQ(rest.CurrentChar(), 'c');
    // With no ';' left the skip runs to the end and still returns true, because it moved.
    EXPECT_TRUE(rest.SkipNotSet(TCharSet::Of(";"))); // runs to the end
    EXPECT_TRUE(rest.IsEof());
}
