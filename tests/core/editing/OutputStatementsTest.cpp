/*
 * Tests wrapping clipboard text into the output statements of the insert menu: the text replaces
 * %s in a pattern, line breaks become <br /> and listed characters get a backslash.
 */
#include "core/editing/OutputStatements.h"

#include <gtest/gtest.h>

TEST(OutputStatements, WrapsTheClipboardTextInEachPattern) {
    // Holds a CRLF break and double quotes, so every pattern has to show both rules.
    const QString clip = "Hello\r\nsay \"hi\"";
    const QString expected[] = {
        R"(echo "Hello<br />say \"hi\"";)",
        R"(print ("Hello<br />say \"hi\"");)",
        R"(document.write ("Hello<br />say \"hi\"");)",
        R"(Response.Write ("Hello<br />say \"hi\""))",
    };
    // The patterns and expected strings are matched by index, so the list must follow the order of
    // kOutputStatements.
    for (size_t i = 0; i < kOutputStatements.size(); ++i)
        EXPECT_EQ(
            WrapAsOutputStatement(clip, kOutputStatements[i].pattern, kOutputStatementEscapes),
            expected[i])
            << kOutputStatements[i].caption.toStdString();
}

TEST(OutputStatements, LineBreaksAndEscapes) {
    // Each of \n, \r and \r\n becomes one <br />; only characters in the escape set are escaped,
    // so a lone backslash stays as it is and empty text leaves empty quotes.
    struct Case {
        QString text;
        QString escapes;
        QString expected;
    } cases[] = {
        {"a\nb\rc\r\nd", "\"", "echo \"a<br />b<br />c<br />d\";"},
        {"Привет", "\"", "echo \"Привет\";"},
        {"it's", "'\"", "echo \"it\\'s\";"},
        {"a\\b", "\"", "echo \"a\\b\";"},
        {"", "\"", "echo \"\";"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapAsOutputStatement(c.text, "echo \"%s\";", c.escapes), c.expected)
            << c.text.toStdString();
}

// Pins the first caption and the fourth pattern, which the menu and the wrapping depend on.
TEST(OutputStatements, CaptionsOfTheInsertMenu) {
    EXPECT_EQ(kOutputStatements[0].caption, QString("Вставить как \"echo\""));
    EXPECT_EQ(kOutputStatements[3].pattern, QString("Response.Write (\"%s\")"));
}
