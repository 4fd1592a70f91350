/*
 * Pins the built-in HTML snippet palettes to a fixed table: their number and order, each heading,
 * how each palette's cells are inserted, and each cell's text with its caret place. Lines inside a
 * cell are separated by a bare CR. CaretBack counts characters back from the end of the text to
 * where the caret is left after inserting. A second test checks every caret place against the last
 * line of its text.
 */
#include "core/snippets/HtmlFragments.h"

#include <gtest/gtest.h>

namespace {

// One expected cell: the exact text, and how far back from its end the caret goes.
struct Cell {
    const char* text;
    // For "<a href=\"mailto:\"></a>" the value 4 puts the caret just before "</a>"; 0 leaves it
    // after the whole text.
    int back;
};

// One expected palette, in the order HtmlPalettes returns them.
struct Expected {
    const char* heading;
    // Only the last palette uses Plain; the other five use Indented.
    THtmlPalette::Insert how;
    std::vector<Cell> cells;
};

// clang-format off
const Expected kPalettes[] = {
    {"Основные", THtmlPalette::Insert::Indented, {
        {"<img src=\"\" width=\"\" height=\"\" alt=\"\" border=0>", 37},
        {"<A onmouseover='document.image1.src=\"\"'\r   onmouseout='document.image1.src=\"\"'\r   href=\"\"><IMG src=\"\" name=image1></A>", 4},
        {"<table width=\"\" border=\"\">\r <tr>\r  <td>&nbsp;</td>\r </tr>\r</table>", 0},
        {"<a href=\"mailto:\"></a>", 4},
        {"<select name=\"select\">\r   <option value=\"\">Текст1</option>\r   <option value=\"\">Текст2</option>\r</select>", 0},
        {"<div id=\"Layer1\" style=\"position:absolute; left:0px; top:0px; width:0px; height:0px; z-index:1\"></div>", 6}}},
    {"Формы", THtmlPalette::Insert::Indented, {
        {"<input type=\"button\" name=\"\" value=\"\">", 2},
        {"<textarea name=\"\" cols=\"\" rows=\"\"></textarea>", 11},
        {"<input type=\"text\" name=\"\" value=\"\">", 2},
        {"<input type=\"radio\" name=\"\" value=\"\">", 2},
        {"<input type=\"checkbox\" name=\"\" value=\"\">", 2},
        {"<form name=\"form1\" method=\"post\" action=\"\"></form>", 7}}},
    {"Невидимые", THtmlPalette::Insert::Indented, {
        {"<!--  -->", 4},
        {"<script language=\"JavaScript\">\r\r</script>", 0},
        {"<a name=\"\"></a>", 6},
        {"<br>", 0},
        {"&nbsp;", 0},
        {"<input type=\"hidden\" name=\"\">", 2}}},
    {"Заголовок", THtmlPalette::Insert::Indented, {
        {"<meta http-equiv=\"refresh\" content=\"\";URL=\"\">", 2},
        {"<meta name=\"\" content=\"\">", 2},
        {"<meta name=\"keywords\" content=\"\">", 2},
        {"<meta name=\"description\" content=\"\">", 2}}},
    {"Фреймы", THtmlPalette::Insert::Indented, {
        {"<frameset rows=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r  <frame name=\"mainFrame\" src=\"\">\r</frameset>", 0},
        {"<frameset rows=\"*,80\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r  <frame name=\"mainFrame\" src=\"\">\r</frameset>", 0},
        {"<frameset cols=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r  <frame name=\"mainFrame\" src=\"\">\r</frameset>", 0},
        {"<frameset cols=\"*,80\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r  <frame name=\"mainFrame\" src=\"\">\r</frameset>", 0},
        {"<frameset rows=\"80,*\" cols=\"*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r  <frame name=\"topFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r    <frameset cols=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r    <frame name=\"leftFrame\" noresize scrolling=\"NO\" src=\"Content.html\">\r  <frame name=\"mainFrame\" src=\"\">\r</frameset>", 0},
        {"<frameset rows=\"*\" cols=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r    <frameset rows=\"80,*\" frameborder=\"NO\" border=\"0\" framespacing=\"0\">\r    <frame name=\"topFrame\" noresize scrolling=\"NO\" src=\"Content.html\">\r  <frame name=\"mainFrame\" src=\"\">\r</frameset>", 0}}},
    {"Символы", THtmlPalette::Insert::Plain, {
        {"&copy;", 0}, {"&reg;", 0}, {"&#153;", 0}, {"&pound;", 0}, {"&yen;", 0}, {"&euro;", 0},
        {"&#147;", 0}, {"&#148;", 0}, {"&#151;", 0}}},
};
// clang-format on

} // namespace

TEST(HtmlFragmentsTest, SixPalettesHoldTheirExactTextsAndCaretPlaces) {
    const std::vector<THtmlPalette>& palettes = HtmlPalettes();
    // Sizes are asserted first so the indexed loops below stay within both lists.
    ASSERT_EQ(palettes.size(), std::size(kPalettes));
    for (size_t p = 0; p < palettes.size(); ++p) {
        const Expected& expected = kPalettes[p];
        // Names the failing palette in every message that follows.
        SCOPED_TRACE(expected.heading);
        EXPECT_EQ(palettes[p].Heading, QString::fromUtf8(expected.heading));
        EXPECT_EQ(palettes[p].How, expected.how);
        // ASSERT ends the test on a length mismatch before indexing past the shorter list.
        ASSERT_EQ(palettes[p].Cells.size(), expected.cells.size());
        for (size_t c = 0; c < expected.cells.size(); ++c) {
            // The expected texts are decoded as UTF-8 because some cells hold non-ASCII letters.
            EXPECT_EQ(palettes[p].Cells[c].Text, QString::fromUtf8(expected.cells[c].text)) << c;
            EXPECT_EQ(palettes[p].Cells[c].CaretBack, expected.cells[c].back) << c;
        }
    }
}

TEST(HtmlFragmentsTest, EachCaretPlaceLiesInsideItsLastLine) {
    for (const THtmlPalette& palette : HtmlPalettes())
        for (const TCaretInsert& cell : palette.Cells)
            EXPECT_LE(cell.CaretBack, cell.Text.size() - cell.Text.lastIndexOf(u'\r') - 1)
                << cell.Text.toStdString();
}
