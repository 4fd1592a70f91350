/*
 * Tests TextSearch on raw file bytes. FindInText gives hits as a line and a character column.
 * ReplaceInText gives the rewritten bytes and a count, keeping the file's encoding and line ends.
 * The helpers build a TextSearch per call from the text, case, whole-word and replacement
 * arguments. Cp1251 encodes text in that ANSI code page, so rules are checked in UTF-8, in the
 * code page and, at the end, in UTF-16.
 */
#include "core/search/TextSearch.h"

#include <gtest/gtest.h>

namespace {

QList<TResultHit> Find(const QByteArray& text, const QString& what, bool matchCase = true,
                       bool wholeWords = false) {
    return TextSearch(what, matchCase, wholeWords).FindInText(text);
}

QByteArray Replace(const QByteArray& text, const QString& what, const QString& with,
                   bool wholeWords = false, int* count = nullptr) {
    const TextSearch::Replaced replaced =
        TextSearch(what, true, wholeWords, with).ReplaceInText(text);
    if (count)
        *count = replaced.Count;
    return replaced.Bytes;
}

QByteArray Cp1251(const QString& text) {
    return EncodeText(text, TextEncoding::ansi("windows-1251"));
}

} // namespace

TEST(TextSearch, WholeWordsLookAtBothNeighboursInTheFile) {
    struct Case {
        const char* text;
        int hits;
    } cases[] = {
        {"cat.", 1},        {"(cat)", 1},     {"cats", 0},    {"cat_x", 0},      {"$cat", 0},
        {"cat", 1},         {"a cat\r\n", 1}, {"\"cat\"", 1}, {"#cat", 0},       {"@cat", 0},
        {"cat\xd0\xb0", 0}, {"catcat", 0},    {"cat cat", 2}, {"[cat]{cat}", 2}, {"x=cat;", 1},
    };
    // $, #, @ and _ are not delimiters, so any of them beside cat joins it into a longer word.
    // Brackets, quotes, dots, spaces and line ends end the word.
    for (const Case& c : cases)
        EXPECT_EQ(Find(c.text, "cat", true, true).size(), c.hits) << c.text;
}

TEST(TextSearch, IgnoringCaseFoldsOnlyAsciiLetters) {
    struct Case {
        QString text;
        QString what;
        int hits;
    } cases[] = {
        {"ABC abc AbC", "abc", 3},
        {"ПРИВЕТ привет", "привет", 1},
        {"ПРИВЕТ привет", "ПРИВЕТ", 1},
        {"[{@`", "{", 1}, // '[' and '{' differ only in the bit that folds letters
        {"Ёлка ЁЛКА ёлка", "ёлка", 1},
    };
    // Only ASCII letters match across case. The Cyrillic words differ in case, so each matches
    // once, in both encodings.
    for (const Case& c : cases) {
        EXPECT_EQ(Find(c.text.toUtf8(), c.what, false).size(), c.hits) << c.text.toStdString();
        EXPECT_EQ(Find(Cp1251(c.text), c.what, false).size(), c.hits) << c.text.toStdString();
    }
}

TEST(TextSearch, HitsGiveLinesAndCharacterColumns) {
    EXPECT_EQ(Find("cat and cat\r\nno\r\ncat", "cat"), (QList<TResultHit>{{1, 1}, {1, 9}, {3, 1}}));
    // After a hit the search goes on past it, so aaaa holds two aa that do not overlap.
    EXPECT_EQ(Find("aaaa", "aa"), (QList<TResultHit>{{1, 1}, {1, 3}}));
    // LF, lone CR and CR LF each end a line; a blank line counts.
    EXPECT_EQ(Find("x\ny\rz\r\n\r\n x", "x"), (QList<TResultHit>{{1, 1}, {5, 2}}));
    // Columns count characters, in UTF-8 and in the ANSI code page alike; a BOM is no character.
    EXPECT_EQ(Find(QString("ёж x").toUtf8(), "x"), (QList<TResultHit>{{1, 4}}));
    // ё and ж take two bytes each in UTF-8 but one in the code page, and x is the fourth character
    // either way.
    EXPECT_EQ(Find(Cp1251("ёж x"), "x"), (QList<TResultHit>{{1, 4}}));
    EXPECT_EQ(Find("\xEF\xBB\xBFx x", "x", true, true), (QList<TResultHit>{{1, 1}, {1, 3}}));
    // Hits far into a long file, past the 16-byte blocks.
    QByteArray longText = QByteArray(100, 'a') + "\n" + QByteArray(37, 'b') + "Needle";
    EXPECT_EQ(Find(longText, "needle", false), (QList<TResultHit>{{2, 38}}));
}

TEST(TextSearch, NonAsciiTextIsFoundInEitherEncoding) {
    const QString text = "echo 'Привет'; // привет";
    // Counting e as 1, the quote is 6, Привет is 7, and the lower-case привет after "; // " is 19.
    // Matching case finds only the latter.
    EXPECT_EQ(Find(text.toUtf8(), "привет"), (QList<TResultHit>{{1, 19}}));
    EXPECT_EQ(Find(Cp1251(text), "привет"), (QList<TResultHit>{{1, 19}}));
    EXPECT_EQ(Find(Cp1251(text), "Привет", true, true), (QList<TResultHit>{{1, 7}}));
}

TEST(TextSearch, TextWithLineBreaksMatchesEveryKindOfLineEnd) {
    EXPECT_EQ(Find("a\nb\r\na\rb", "a\r\nb"), (QList<TResultHit>{{1, 1}, {3, 1}}));
}

TEST(TextSearch, FilesWithZeroBytesAndEmptyTextsFindNothing) {
    EXPECT_TRUE(Find(QByteArray("cat\0cat", 7), "cat").isEmpty());
    // A zero byte marks the file as binary, so even letters spaced out by zeros give nothing.
    EXPECT_TRUE(Find("c\0a\0t\0", "cat").isEmpty());
    EXPECT_TRUE(Find("cat", "").isEmpty());
    EXPECT_TRUE(HasNullBytes(QByteArray("a\0", 2)));
    EXPECT_FALSE(HasNullBytes("abc"));
}

TEST(TextSearch, WordDelimitersAreTheListedPunctuation) {
    const QByteArray delimiters = "\t\n\r !\"'()*+,-./:;=?[\\]^{|}";
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(IsWordDelimiter(uchar(c)), c != 0 && delimiters.contains(char(c))) << c;
}

TEST(TextSearch, ReplaceKeepsTheFileLineEndsWithAFinalLineBreak) {
    struct Case {
        QByteArray text;
        QString what;
        QString with;
        bool wholeWords;
        QByteArray result;
        int count;
    } cases[] = {
        {"cats cat", "cat", "kitten", true, "cats kitten\n", 1},
        {"a\nb cat\nc", "cat", "dog", false, "a\nb dog\nc\n", 1},
        {"x cat y cat\r\n", "cat", "", false, "x  y \r\n", 2},
        {"a\rcat\r", "cat", "dog", false, "a\rdog\r", 1},
        // Mixed: the most frequent line end for every line.
        {"a\r\ncat\nb\r\nc", "cat", "dog", false, "a\r\ndog\r\nb\r\nc\r\n", 1},
        {"a\nкот\r\nb\n", "кот", "кошка", false, "a\nкошка\nb\n", 1},
        {"a\nb\ncat", "b\r\ncat", "x\r\ny", false, "a\nx\ny\n", 1},
        {"cat", "cat", "", false, "\n", 1},
        {"aaaa", "aa", "b", false, "bb\n", 2},
        {"no hit\n", "cat", "dog", false, "", 0},
    };
    // The output always ends in a line break, and no hit gives empty bytes with a count of 0. In
    // the mixed cases, two CR LF beat one LF and two LF beat one CR LF. The replacement's own CR
    // LF follows the file's LF.
    for (const Case& c : cases) {
        int count = -1;
        EXPECT_EQ(Replace(c.text, c.what, c.with, c.wholeWords, &count), c.result)
            << c.text.toStdString();
        EXPECT_EQ(count, c.count) << c.text.toStdString();
    }
    // A file without any line break takes the line end of new files.
    for (const LineBreak lineBreak : {LineBreak::Lf, LineBreak::CrLf, LineBreak::Cr})
        EXPECT_EQ(TextSearch("cat", true, false, "dog", kDefaultAnsiCodePage, lineBreak)
                      .ReplaceInText("a cat")
                      .Bytes,
                  "a dog" + LineBreakText(lineBreak).toLatin1());
}

TEST(TextSearch, ReplaceKeepsTheFileEncoding) {
    const QByteArray bom("\xEF\xBB\xBF");
    // The UTF-8 BOM stays in front of the rewritten text.
    EXPECT_EQ(Replace(bom + QString("кот cat").toUtf8(), "cat", "кошка"),
              bom + QString("кот кошка\n").toUtf8());
    EXPECT_EQ(Replace(Cp1251("кот cat\r\n"), "cat", "кошка"), Cp1251("кот кошка\r\n"));
    // A code-page file stays in the code page even when only ASCII is left, and UTF-8 without a
    // BOM likewise stays as it was.
    EXPECT_EQ(Replace(Cp1251("кот cat"), "кот", "cat"), Cp1251("cat cat\n"));
    EXPECT_EQ(Replace(QString("кот cat").toUtf8(), "кот", "cat"), QByteArray("cat cat\n"));
}

TEST(TextSearch, ReplacementTheCodePageCannotHoldIsRefused) {
    const TextSearch search("cat", true, false, "猫");
    // The code page cannot hold 猫, so ReplaceInText throws. The pure ASCII file below takes it in
    // UTF-8.
    EXPECT_THROW(search.ReplaceInText(Cp1251("кот cat")), UnencodableReplacement);
    EXPECT_EQ(search.ReplaceInText("cat").Bytes, QString("猫\n").toUtf8());
}

TEST(TextSearch, Utf16TextWithItsBomIsSearchedAndRewrittenInItsEncoding) {
    for (const auto kind : {TextEncoding::Kind::Utf16Le, TextEncoding::Kind::Utf16Be}) {
        // UTF-16 with a BOM, in little-endian and then big-endian byte order.
        const TextEncoding utf16{kind, true, {}};
        const auto encoded = [&utf16](const QString& text) { return EncodeText(text, utf16); };
        const QByteArray file = encoded("<?php\r\n$a = 'кот cat';\r\ncat();\n");
        EXPECT_EQ(Find(file, "cat"), (QList<TResultHit>{{2, 11}, {3, 1}}));
        EXPECT_EQ(Find(file, "кот"), (QList<TResultHit>{{2, 7}}));
        // Its line ends are counted in its text, not in its bytes.
        EXPECT_EQ(Replace(file, "cat", "dog"), encoded("<?php\r\n$a = 'кот dog';\r\ndog();\r\n"));
        EXPECT_EQ(Replace(encoded("a\ncat\r\nb\n"), "cat", "кошка"), encoded("a\nкошка\nb\n"));
        // A zero character in it is a binary sign as a zero byte elsewhere.
        const QByteArray zero = encoded(QString("cat") + QChar(0) + "\n");
        EXPECT_TRUE(Find(zero, "cat").isEmpty());
        // A binary file gives empty replaced bytes, as a file with no hit does.
        EXPECT_TRUE(Replace(zero, "cat", "dog").isEmpty());
    }
}
