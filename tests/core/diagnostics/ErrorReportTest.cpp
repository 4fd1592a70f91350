// The error report: its text, the system facts and the mailto address that sends it.
#include "core/diagnostics/ErrorReport.h"

#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"

TEST(ErrorReport, TheReportHasItsFifteenLines) {
    TSystemFacts facts;
    facts.SystemName = "Debian GNU/Linux 12 (bookworm)";
    facts.ServicePack = "6.1.0-18-amd64";
    const QStringList lines = ErrorReportText("0.1.0.0", facts, "Деление на ноль").split(u'\n');
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[0], "Версия приложения: 0.1.0.0");
    EXPECT_EQ(lines[2], "Сведения о компьютере:");
    EXPECT_EQ(lines[3], "---------");
    EXPECT_EQ(lines[4], "Платформа: Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(lines[5], "Дополнительная информация: 6.1.0-18-amd64");
    EXPECT_EQ(lines[8], "Произошла следущая ошибка:");
    EXPECT_EQ(lines[10], "Деление на ноль");
    EXPECT_EQ(lines[13], "Пожалуйста, включите описание того, что Вы делали прежде, чем "
                         "произошла ошибка:");
    for (int empty : {1, 6, 7, 11, 12, 14})
        EXPECT_EQ(lines[empty], "") << empty;
}

TEST(ErrorReport, AnUnknownSystemLeavesThePlatformLineEndingAfterTheColon) {
    QTemporaryDir dir;
    // WriteBytes returns the path it wrote. A missing file in the list is passed over, and a file
    // with no PRETTY_NAME leaves the name empty.
    const QString noName = WriteBytes(dir.filePath("os-release"), "NAME=Something\nID=x\n");
    const TSystemFacts facts = ReadSystemFacts({dir.filePath("missing"), noName});
    EXPECT_EQ(facts.SystemName, "");
    EXPECT_EQ(ErrorReportText("", facts, "e").split(u'\n')[4], "Платформа: ");
    EXPECT_EQ(ReadSystemFacts({dir.filePath("missing")}).SystemName, "");
    // ServicePack and MemoryMb come from the running machine, not from the files given, so these
    // two checks depend on the host.
    EXPECT_FALSE(facts.ServicePack.isEmpty()); // the kernel release
    EXPECT_GT(facts.MemoryMb, 1);
}

TEST(ErrorReport, PrettyNameUndoesTheShellQuoting) {
    struct Case {
        const char* text;
        const char* name;
    };
    // Double quotes allow backslash escapes, single quotes keep "$" as it is, an unquoted value is
    // taken whole, and with no PRETTY_NAME key the name is empty.
    for (const Case& c : {
             Case{"NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                  "Debian GNU/Linux 12 (bookworm)"},
             Case{"PRETTY_NAME='Single $quoted'", "Single $quoted"},
             Case{"PRETTY_NAME=Plain", "Plain"},
             Case{"PRETTY_NAME=\"A \\\"quoted\\\" \\$name\"", "A \"quoted\" $name"},
             Case{"NAME=x", ""},
         })
        EXPECT_EQ(PrettyName(c.text), c.name) << c.text;
}

TEST(ErrorReport, TheAddressHasEightHexDigitsAtLeast) {
    // Zeros pad the value to eight digits but never cut it, so a ten-digit value stays whole.
    EXPECT_EQ(ErrorAddressText(0), "0x00000000");
    EXPECT_EQ(ErrorAddressText(0x1a2b), "0x00001a2b");
    EXPECT_EQ(ErrorAddressText(0x123456789a), "0x123456789a");
}

TEST(ErrorReport, TheMailtoAddressEncodesEveryLine) {
    // The subject and the body are percent-encoded as UTF-8, with a space as %20, "&" as %26 and
    // "%" as %25. The expected body ends in one more line break than the input, and a body of only
    // whitespace leaves Body empty.
    const QString address = ReportMailto("a@b.example", kReportSubject, "Ошибка & 100%\nx y\n");
    EXPECT_EQ(address, "mailto:a@b.example?Subject=Kestrune%200.6.3.0%20bug%20report&Body="
                       "%D0%9E%D1%88%D0%B8%D0%B1%D0%BA%D0%B0%20%26%20100%25%0Ax%20y%0A%0A");
    EXPECT_EQ(ReportMailto("a@b.example", "s", " \n "), "mailto:a@b.example?Subject=s&Body=");
}

TEST(ErrorReport, ALongReportIsCutWithoutSplittingACharactersEscapes) {
    TSystemFacts facts;
    QString message;
    for (int i = 0; i < 200; ++i)
        message += QStringLiteral("ЖЖ😀 ");
    const QString address =
        ReportMailto(kReportRecipient, kReportSubject, ErrorReportText("1", facts, message));
    EXPECT_LE(address.size(), kMaxReportAddressLength);
    // The emoji is the widest character: its 4 bytes take 12 escape characters, so a cut made on a
    // character boundary loses fewer than 12.
    EXPECT_GT(address.size(), kMaxReportAddressLength - 12); // one character's escapes at most
    // Every escape is whole and the cut body decodes to whole characters.
    const QString body = address.mid(address.indexOf("&Body=") + 6);
    // An escape is three characters long, so a "%" among the last two would mean an escape was
    // cut.
    EXPECT_FALSE(body.right(2).contains(u'%'));
    const QByteArray bytes = QByteArray::fromPercentEncoding(body.toLatin1());
    // Decoding and re-encoding must give back the same bytes, which fails if a multi-byte sequence
    // was cut part-way.
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes);
    EXPECT_FALSE(QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter));
}
