/*
 * Tests TAutoCorrect. The engine keeps "original=replacement" lines, set directly or loaded from a
 * file in a code page. Correct looks only at the word that ends the text before the caret and
 * returns how many characters to replace and the replacement, recased to match what was typed.
 * Publish writes the list first and swaps it in only when the write succeeds.
 */
#include "core/codemodel/AutoCorrect.h"

#include "core/text/AtomicFile.h"
#include "core/text/TextCodec.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(AutoCorrect, CorrectsTheWordLeftOfTheCaretInItsCasePattern) {
    TAutoCorrect engine;
    engine.SetItems({"teh=the", "TEH=tea", "retrun=return", "no separator", "=empty", "ret=RET",
                     "fucntion=function", "fucn=fun", "->lenght=->length"});
    const struct {
        QString before;
        std::optional<TCorrection> correction;
    } cases[] = {
        // The first original in list order wins.
        {"teh", TCorrection{3, "the"}},
        {"Teh", TCorrection{3, "The"}},
        {"TEH", TCorrection{3, "THE"}},
        {"tEh", TCorrection{3, "the"}}, // no pattern: as written
        {"    retrun", TCorrection{6, "return"}},
        {"if (x) retrun", TCorrection{6, "return"}},
        {"(retrun", TCorrection{6, "return"}},
        {"ret", std::nullopt}, // all small: already what it would become
        {"Ret", TCorrection{3, "RET"}},
        {"fucntion", TCorrection{8, "function"}},
        {"$x->lenght", TCorrection{8, "->length"}},
        {"myteh", std::nullopt},
        {"$teh", std::nullopt},
        {"a_teh", std::nullopt},
        {"the", std::nullopt},
        {"teh ", std::nullopt},
        {"", std::nullopt},
        {"empty", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine.Correct(c.before), c.correction) << c.before.toStdString();
}

TEST(AutoCorrect, CasePatterns) {
    // The first argument sets the pattern. All small lowercases the replacement, all capitals
    // uppercases it, and a single capital first letter capitalises only the first letter. When
    // there are no letters, as in "12", the replacement is kept as written.
    EXPECT_EQ(WithCaseOf("teh", "The"), "the");
    EXPECT_EQ(WithCaseOf("Teh", "the"), "The");
    EXPECT_EQ(WithCaseOf("TEH", "the"), "THE");
    EXPECT_EQ(WithCaseOf("T", "the"), "The");
    EXPECT_EQ(WithCaseOf("12", "Ab"), "Ab");
}

TEST(AutoCorrect, WordsEndAtAnythingButLettersDigitsAndUnderscore) {
    for (const QChar c : QStringLiteral(" ;(.-$\t\n>"))
        EXPECT_TRUE(TAutoCorrect::FinishesWord(c)) << int(c.unicode());
    for (const QChar c : QStringLiteral("aZ9_жЁ"))
        EXPECT_FALSE(TAutoCorrect::FinishesWord(c)) << int(c.unicode());
}

TEST(AutoCorrect, LoadsAndWritesOneLineAnEntry) {
    TempHome home;
    // Lines may end in CRLF or LF, and the non-ASCII bytes are decoded through the given code
    // page.
    const QString path =
        home.Write(TAutoCorrect::kFileName, "teh=the\r\n\xef\xf0\xe8\xe2\xe5\xf2=hi\n");
    TAutoCorrect engine(path, kDefaultAnsiCodePage);
    EXPECT_EQ(engine.Items(), QStringList({"teh=the", "привет=hi"}));
    // Each entry is written as it stands, even "=", and followed by CRLF, and the Cyrillic is
    // written back in the code page.
    engine.Publish({"a=b", "=", "ехо=echo"});
    EXPECT_EQ(TempHome::Read(path), "a=b\r\n=\r\n\xe5\xf5\xee=echo\r\n");
    EXPECT_EQ(engine.Items(), QStringList({"a=b", "=", "ехо=echo"}));

    EXPECT_TRUE(TAutoCorrect(home.File("none.dci"), kDefaultAnsiCodePage).Items().isEmpty());

    // A home without its Patterns folder gets one.
    TAutoCorrect fresh(home.File("Patterns/ACorrect.dci"), kDefaultAnsiCodePage);
    fresh.Publish({"teh=the"});
    EXPECT_EQ(TempHome::Read(home.File("Patterns/ACorrect.dci")), "teh=the\r\n");
}

TEST(AutoCorrect, AFailedWriteKeepsTheList) {
    TempHome home;
    // The path goes through a regular file, so the write throws and the earlier list stays in
    // place.
    TAutoCorrect engine(home.Write("file", "x") + "/ACorrect.dci", kDefaultAnsiCodePage);
    engine.SetItems({"teh=the"});
    EXPECT_THROW(engine.Publish({"a=b"}), FileWriteError);
    EXPECT_EQ(engine.Items(), QStringList({"teh=the"}));
}
