/*
 * Tests that each HTML format in kHtmlFormats, found by its hint text, wraps the selection in its
 * tags and gives the expected edit.
 */
#include "core/editing/HtmlFormatting.h"

#include <algorithm>
#include <gtest/gtest.h>

// List formats build their lines with bare \r breaks and keep the selection's own \r\n inside the
// item.
TEST(HtmlFormatting, EachButtonWrapsTheSelection) {
    struct Case {
        QString hint;
        QString selection;
        HtmlFormatEdit expected;
    } cases[] = {
        {"Жирный", "", {"<b></b>", 4, false}},
        {"Жирный", "x", {"<b>x</b>", 4, false}},
        {"Курсив", "x", {"<i>x</i>", 4, false}},
        {"Выравнивание по левому краю", "x", {"<div align=\"left\">x</div>", 6, false}},
        {"Выравнивание по центру", "x", {"<div align=\"center\">x</div>", 6, false}},
        {"Выравнивание по правому краю", "", {"<div align=\"right\"></div>", 6, false}},
        {"Нумерация строк", "x", {"<ol>\r  <li>x</li>\r</ol>", 0, true}},
        {"Маркеры строк", "a\r\nb", {"<ul>\r  <li>a\r\nb</li>\r</ul>", 0, true}},
    };
    for (const auto& c : cases) {
        const auto format = std::find_if(kHtmlFormats.begin(), kHtmlFormats.end(),
                                         [&](const HtmlFormat& f) { return f.hint == c.hint; });
        // ASSERT ends the test when a hint is missing, so end() is never dereferenced.
        ASSERT_NE(format, kHtmlFormats.end()) << c.hint.toStdString();
        EXPECT_EQ(FormatHtml(*format, c.selection), c.expected) << c.hint.toStdString();
    }
}
