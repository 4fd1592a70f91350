/*
 * Checks the line-break helpers. They count CR LF, LF and lone CR in a QString or a QByteArray and
 * pick the most frequent, falling back to a given break when the text has none. They also read a
 * setting into a break, join lines with a break after each one, and rewrite every break in a byte
 * array. The last test requires EndLinesWith on bytes to equal SplitLines followed by JoinLines on
 * the decoded text, so the byte path and the string path must agree.
 */
#include "core/text/LineBreaks.h"
#include "core/text/TextCodec.h"

#include <gtest/gtest.h>

namespace {

TEST(LineBreaks, TheMostFrequentOneWinsAndATextWithoutAnyTakesTheSetting) {
    // One case: the text, the break MostFrequent returns when the text has none, and the break
    // expected to win.
    struct Case {
        const char* text;
        LineBreak none;
        LineBreak expected;
    } cases[] = {
        {"a\nb\n", LineBreak::CrLf, LineBreak::Lf},
        {"a\r\nb\r\nc\n", LineBreak::Lf, LineBreak::CrLf},
        {"a\rb\rc\r\nd\r\n\re", LineBreak::Lf, LineBreak::Cr},
        {"a\nb\r\n", LineBreak::Cr, LineBreak::Lf}, // a tie: LF, then CR LF, then CR
        {"a\r\nb\r", LineBreak::Lf, LineBreak::CrLf},
        {"", LineBreak::CrLf, LineBreak::CrLf},
        {"no break", LineBreak::Cr, LineBreak::Cr},
    };
    for (const Case& c : cases) {
        // Both overloads run on every case, so counting a QString and counting a QByteArray must
        // give the same winner.
        EXPECT_EQ(CountLineBreaks(QString(c.text)).MostFrequent(c.none), c.expected) << c.text;
        EXPECT_EQ(CountLineBreaks(QByteArray(c.text)).MostFrequent(c.none), c.expected) << c.text;
    }
    // Traced: the first two "\r\n" count as CR LF, the "\n" after b as LF, and the "\r" before c
    // as a lone CR. The "\n\r" between them is never read as one pair.
    const LineBreakCounts mixed = CountLineBreaks(QByteArray("a\r\n\r\nb\n\rc"));
    EXPECT_EQ(mixed.CrLf, 2);
    EXPECT_EQ(mixed.Lf, 1);
    EXPECT_EQ(mixed.Cr, 1);
    // OnlyOf is false as soon as any other kind is present beside the named one.
    EXPECT_FALSE(mixed.OnlyOf(LineBreak::CrLf));
    EXPECT_TRUE(CountLineBreaks(QByteArray("a\nb\n")).OnlyOf(LineBreak::Lf));
}

TEST(LineBreaks, TheSettingNamesOne) {
    EXPECT_EQ(LineBreakFromSetting("LF"), LineBreak::Lf);
    EXPECT_EQ(LineBreakFromSetting("CRLF"), LineBreak::CrLf);
    // Surrounding spaces and lower case are accepted for a name.
    EXPECT_EQ(LineBreakFromSetting(" crlf "), LineBreak::CrLf);
    EXPECT_EQ(LineBreakFromSetting("CR"), LineBreak::Cr);
    // An escaped spelling is no name, and neither is empty text, so both fall back to LF.
    EXPECT_EQ(LineBreakFromSetting("\\r\\n"), LineBreak::Lf);
    EXPECT_EQ(LineBreakFromSetting(""), LineBreak::Lf);
}

TEST(LineBreaks, EveryLineGetsTheOne) {
    // A break follows every line, the last one included, so three lines give three breaks; no
    // lines give an empty string.
    EXPECT_EQ(JoinLines({"a", "", "b"}, LineBreak::Lf), QString("a\n\nb\n"));
    EXPECT_EQ(JoinLines({"a", "b"}, LineBreak::CrLf), QString("a\r\nb\r\n"));
    EXPECT_EQ(JoinLines({"a"}, LineBreak::Cr), QString("a\r"));
    EXPECT_EQ(JoinLines({}, LineBreak::Cr), QString());
    // The tail "\r\r\n" is a lone CR followed by a CR LF, so d is followed by two breaks: five
    // breaks in all.
    const QByteArray mixed("a\r\nb\nc\rd\r\r\n");
    EXPECT_EQ(WithLineBreaks(mixed, LineBreak::Lf), QByteArray("a\nb\nc\nd\n\n"));
    EXPECT_EQ(WithLineBreaks(mixed, LineBreak::CrLf), QByteArray("a\r\nb\r\nc\r\nd\r\n\r\n"));
    EXPECT_EQ(WithLineBreaks(mixed, LineBreak::Cr), QByteArray("a\rb\rc\rd\r\r"));
    // Unlike JoinLines, WithLineBreaks adds no break to a text that has none.
    EXPECT_EQ(WithLineBreaks("no break", LineBreak::CrLf), QByteArray("no break"));
}

TEST(LineBreaks, EndLinesWithGivesTheBytesOfJoinedLines) {
    // The texts cover empty input, a missing final break, each kind of break, blank lines and
    // multi-byte UTF-8.
    const char* const texts[] = {"",       "a",    "a\n",      "a\r",   "a\r\n", "\n",
                                 "\r\n\r", "a\nb", "a\r\nb\r", "a\n\n", "ж\rя"};
    // The failure message percent-encodes the text so that control bytes print readably.
    for (const LineBreak lineBreak : {LineBreak::Lf, LineBreak::CrLf, LineBreak::Cr})
        for (const char* text : texts)
            EXPECT_EQ(EndLinesWith(QByteArray(text), lineBreak),
                      JoinLines(SplitLines(QString::fromUtf8(text)), lineBreak).toUtf8())
                << QByteArray(text).toPercentEncoding().toStdString();
}

} // namespace
