/*
 * Tests the word helpers. VisibilityNamed and VisibilityWord map between PHP visibility keywords
 * and TVisibility. SharedWord turns UTF-8 into QString, reusing one buffer for a word it
 * recognises. TWordTable hands out one QString per distinct byte sequence it is given.
 */
#include "core/php/SharedWords.h"
#include "core/php/WordTable.h"

#include <gtest/gtest.h>
#include <string>

TEST(SharedWords, VisibilityIsNamedInAnyCaseAndOnlyByTheWholeWord) {
    const struct {
        std::string_view word;
        TVisibility visibility;
    } cases[] = {
        {"public", TVisibility::Public},   {"PUBLIC", TVisibility::Public},
        {"Private", TVisibility::Private}, {"protected", TVisibility::Protected},
        {"publics", TVisibility::None},    {"pub", TVisibility::None},
        {"", TVisibility::None},           {"var", TVisibility::None},
    };
    // Only a whole keyword in any case is recognised; "var", prefixes, longer words and empty text
    // give None.
    for (const auto& c : cases)
        EXPECT_EQ(VisibilityNamed(c.word), c.visibility) << c.word;
    EXPECT_EQ(VisibilityWord(TVisibility::Protected), "protected");
    // None has no keyword, so its word is empty.
    EXPECT_TRUE(VisibilityWord(TVisibility::None).isEmpty());
}

TEST(SharedWords, CommonWordsShareOneBufferAndOthersKeepTheirText) {
    // The same data pointer from two calls shows that "?string" comes from one shared buffer.
    EXPECT_EQ(SharedWord("?string").constData(), SharedWord("?string").constData());
    EXPECT_EQ(SharedWord("?string"), "?string");
    // A word outside the shared set still converts with its text intact.
    EXPECT_EQ(SharedWord("Money|false"), "Money|false");
    EXPECT_EQ(SharedWord("\xd1\x91\xd0\xb6"), QStringLiteral("ёж"));
}

TEST(WordTable, EachDistinctNameGetsOneString) {
    const std::string text = "area area Area \xd1\x91\xd0\xb6";
    const std::string_view view = text;
    TWordTable names;
    const QString first = names.Word(view.substr(0, 4));
    EXPECT_EQ(first, "area");
    // The second "area", read from a different offset, gets the very buffer of the first. "Area"
    // gets its own, because the table compares with case.
    EXPECT_EQ(names.Word(view.substr(5, 4)).constData(), first.constData());
    EXPECT_EQ(names.Word(view.substr(10, 4)), "Area");
    EXPECT_NE(names.Word(view.substr(10, 4)).constData(), first.constData());
    EXPECT_EQ(names.Word(view.substr(15)), QStringLiteral("ёж"));
}
