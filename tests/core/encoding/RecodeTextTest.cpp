// Converting a Unicode text through the ANSI code page and the code page tables.
#include "core/encoding/RecodeText.h"

#include "core/encoding/CodePages.h"
#include "core/text/TextCodec.h"

#include <QStringEncoder>
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

namespace {

const TCodePages& Shipped() {
    static const TCodePages pages(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/CodePages"), 1251);
    return pages;
}

} // namespace

// A KOI8-R file opened as windows-1251 shows garbage; converting from KOI8-R to the ANSI code
// page gives back the Russian text.
TEST(RecodeText, KoiTextReadAsAnsiBecomesRussian) {
    const QString russian = QStringLiteral("Привет, мир! Ёлка\r\nвторая строка");
    QStringEncoder koi("KOI8-R");
    const QString garbage = DecodeAnsi(koi.encode(russian), "windows-1251");
    ASSERT_NE(garbage, russian);
    EXPECT_EQ(RecodeText(Shipped(), garbage, "KOI8-R", "Windows-1251", "windows-1251"), russian);
    EXPECT_EQ(RecodeText(Shipped(), russian, "Windows-1251", "KOI8-R", "windows-1251"), garbage);
}

TEST(RecodeText, CharactersTheAnsiCodePageLacksStayAsTheyAre) {
    const QString text = QStringLiteral("日本 😀 Привет");
    const QString converted =
        RecodeText(Shipped(), text, "Windows-1251", "CP866 (DOS)", "windows-1251");
    EXPECT_TRUE(converted.startsWith(QStringLiteral("日本 😀 ")));
    EXPECT_NE(converted, text);
    EXPECT_EQ(RecodeText(Shipped(), converted, "CP866 (DOS)", "Windows-1251", "windows-1251"),
              text);
}
