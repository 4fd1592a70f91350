// The RTF and HTML exporters over a highlighted text.
#include "core/print/HtmlExport.h"
#include "core/print/RtfExport.h"
#include "core/print/StyledText.h"

#include <gtest/gtest.h>

#include "support/QtPrinters.h"
#include "support/RtfReader.h"

namespace {

// Each run pairs its text with a style number. Styles maps a number to foreground, background and
// then the bold, italic and underline flags, as the HTML for s18 and s119 below confirms. Style 0
// has no entry and is used for runs of line breaks and for "end".
TStyledText Sample() {
    TStyledText text;
    text.Runs = {{"<?php", 18},
                 {"\r\n", 0},
                 {"$имя", 123},
                 {" = ", 127},
                 {"\"{a\\b}\" & 'x'", 119},
                 {";\t// комментарий 😀\r\n", 125},
                 {"\r\nend\n", 0}};
    text.Styles[18] = {0xFF0000, 0xFFFFFF, true};
    text.Styles[123] = {0x000080, 0xFFFFFF};
    text.Styles[127] = {0x000000, 0xFFFFFF};
    text.Styles[119] = {0x008000, 0xFFFF00, false, true};
    text.Styles[125] = {0x808080, 0xFFFFFF, false, false, true};
    return text;
}

// Exported line ends read back as "\n". The run "\r\nend\n" after the comment's own CRLF gives an
// empty line before "end".
const QString kLines = QStringLiteral("<?php\n$имя = \"{a\\b}\" & 'x';\t// комментарий 😀\n\nend\n");

} // namespace

TEST(StyledLines, SplitAtEveryKindOfLineBreak) {
    TStyledText text;
    text.Runs = {{"a\r", 1}, {"\nb\n\rc", 2}, {"\r\n", 3}};
    const auto lines = StyledLines(text);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].at(0).Text, "a");
    EXPECT_EQ(lines[1].at(0).Text, "b");
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(lines[3].at(0).Text, "c");
    EXPECT_EQ(lines[3].at(0).Style, 2);
}

TEST(RtfExport, ReadsBackAsTheTextWithItsColours) {
    const QByteArray rtf = ExportRtf(Sample());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fmodern\\fcharset204 Courier New;}}"));
    EXPECT_TRUE(rtf.contains("\\fs20"));
    // Every byte stays below 0x80, so the Cyrillic text and the emoji must be written as escapes.
    for (char byte : rtf)
        ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << "RTF is 7-bit text";

    const RtfContent content = ReadRtf(rtf);
    EXPECT_TRUE(content.balanced);
    EXPECT_EQ(content.text, kLines);
    // Each colour once in the table.
    EXPECT_EQ(content.colorTable,
              QList<quint32>({0xFF0000, 0x000080, 0x000000, 0x008000, 0xFFFF00, 0x808080}));
    const qsizetype name = content.text.indexOf("имя");
    EXPECT_EQ(content.colors.at(name), 0x000080u);
    EXPECT_EQ(content.colors.at(0), 0xFF0000u);
    EXPECT_TRUE(content.bold.at(0));
    EXPECT_FALSE(content.bold.at(name));
    EXPECT_EQ(content.colors.at(content.text.indexOf("комментарий")), 0x808080u);
    // Yellow is the fifth colour in the table above, hence \highlight5 for style 119.
    EXPECT_TRUE(rtf.contains("\\highlight5"));
    EXPECT_TRUE(rtf.contains("\\i "));
    EXPECT_TRUE(rtf.contains("\\ul "));
}

TEST(HtmlExport, IsAUtf8PageWithAClassAStyle) {
    // The document name goes into the title with its angle brackets escaped.
    const QString html = QString::fromUtf8(ExportHtml(Sample(), "a <b>.php"));
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                "<title>a &lt;b&gt;.php</title>"));
    EXPECT_TRUE(html.contains(".s18 { color: #ff0000; background-color: #ffffff; font-weight: "
                              "bold; }"));
    EXPECT_TRUE(html.contains(".s119 { color: #008000; background-color: #ffff00; font-style: "
                              "italic; }"));
    EXPECT_TRUE(html.contains("text-decoration: underline;"));
    EXPECT_TRUE(html.contains("font-family: \"Courier New\", monospace; font-size: 10pt; "
                              "tab-size: 8;"));
    EXPECT_TRUE(html.contains("<pre><span class=\"s18\">&lt;?php</span>\n<span class=\"s123\">"
                              "$имя</span>"));
    EXPECT_TRUE(html.contains("<span class=\"s119\">&quot;{a\\b}&quot; &amp; 'x'</span>"));
    // Style 0 still gets a class. Line breaks are written after the span closes, as plain
    // newlines.
    EXPECT_TRUE(html.contains("😀</span>\n\n<span class=\"s0\">end</span>\n</pre>"));
}
