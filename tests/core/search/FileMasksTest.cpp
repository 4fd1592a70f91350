/*
 * Tests for FileMasks. Mask lists are split at semicolons and line breaks, dropping empty entries
 * and leading blanks. Wildcards match without regard to case, Cyrillic included, while brackets
 * and plus stand for themselves. MatchingMask gives the index of the first mask that matches, or
 * -1 when none does.
 */
#include "core/search/FileMasks.h"

#include <gtest/gtest.h>

TEST(FileMasks, SplitsAtSemicolonsAndLineBreaksSkippingLeadingBlanks) {
    // The doubled semicolon gives no entry, and the leading spaces before "*.htm" are dropped, but
    // its trailing space is kept.
    EXPECT_EQ(FileMasks("*.php; *.inc;;\r\n  *.htm ;").Masks(),
              (QStringList{"*.php", "*.inc", "*.htm "}));
    EXPECT_TRUE(FileMasks(" ; ").Masks().isEmpty());
}

TEST(FileMasks, WildcardsMatchWithoutRegardToCase) {
    struct Case {
        const char* mask;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.php", "index.php", true},   {"*.php", "INDEX.PHP", true},
        {"*.php", "index.php5", false}, {"*.php", "php", false},
        {"*.*", "Makefile", true},      {"*.*", "a.b.c", true},
        {"*", "anything", true},        {"a?c.txt", "abc.txt", true},
        {"a?c.txt", "ac.txt", false},   {"[ab].txt", "[ab].txt", true},
        {"[ab].txt", "a.txt", false},   {"readme.*", "README", true},
        {"*.ПХП", "файл.пхп", true},    {"a+b.txt", "a+b.txt", true},
    };
    // A single-mask FileMasks matches exactly when MatchingMask returns index 0. The cases show
    // that "*.*" and "readme.*" also match names with no dot.
    for (const Case& c : cases)
        EXPECT_EQ(FileMasks(c.mask).MatchingMask(c.name) == 0, c.matches)
            << c.mask << " " << c.name;
}

TEST(FileMasks, TheFirstMatchingMaskCounts) {
    const FileMasks masks("*.inc;*.php;*.*");
    // "a.php" fails "*.inc" and matches "*.php" at index 1, so the later "*.*" is never reached.
    EXPECT_EQ(masks.MatchingMask("a.php"), 1);
    EXPECT_EQ(masks.MatchingMask("a.txt"), 2);
    EXPECT_EQ(FileMasks("*.php").MatchingMask("a.txt"), -1);
}
