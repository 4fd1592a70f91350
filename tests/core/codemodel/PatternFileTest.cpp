/*
 * Round-trips pattern lines through WritePatternLines and ReadPatternLines, using a fresh
 * temporary home for each case. Lines are joined with CR LF and stored in the code page when every
 * character fits and the bytes cannot pass for UTF-8; otherwise they are stored in UTF-8.
 */
#include "core/codemodel/PatternFile.h"

#include "core/text/TextCodec.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

TEST(PatternFile, LinesReadBackAsWrittenInTheCodePageWhereTheyStaySo) {
    const struct {
        const char* name;
        QStringList lines;
        bool ansi; // written in the code page
    } cases[] = {
        {"Cyrillic", {"Привет", "мир"}, true},
        {"a character the code page lacks", {"a → b"}, false},
        // In windows-1251 "РЇ" is the bytes of "Я" in UTF-8.
        {"code-page bytes that pass for UTF-8", {"echo 'РЇ';"}, false},
    };
    for (const auto& c : cases) {
        TempHome home;
        const QString path = home.File("Patterns/AComplete.dci");
        WritePatternLines(path, c.lines, kDefaultAnsiCodePage);
        EXPECT_EQ(ReadPatternLines(path, kDefaultAnsiCodePage), c.lines) << c.name;
        const QByteArray expected =
            c.ansi ? EncodeText(JoinLinesCrLf(c.lines), TextEncoding::ansi(kDefaultAnsiCodePage))
                   : JoinLinesCrLf(c.lines).toUtf8();
        // Comparing the raw bytes checks which encoding was chosen, not just that reading gives
        // the lines back.
        EXPECT_EQ(TempHome::Read(path), expected) << c.name;
    }
}
