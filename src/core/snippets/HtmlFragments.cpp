/*
 * Builds the HTML palettes of the insert menu once and keeps them as a static vector of headings,
 * insert modes and cells. Each cell is a TCaretInsert whose CaretBack counts characters back from
 * the end of the fragment to the spot the user fills in first. The frame fragments are assembled
 * by Frameset from an opening tag, inner frames and a shared main frame.
 */
#include "core/snippets/HtmlFragments.h"

namespace {

// Adds the border attributes to `outer`, then appends `inner`, the main frame and the closing tag.
// The lines are separated by "\r", with none after "</frameset>".
QString Frameset(const char* outer, const char* inner) {
    // The first frame holds the contents list, the second the page the links open.
    QString text = QString::fromLatin1(outer) + QStringLiteral(" frameborder=\"NO\" border=\"0\" "
                                                               "framespacing=\"0\">\r");
    text += QString::fromLatin1(inner);
    text += QStringLiteral("  <frame name=\"mainFrame\" src=\"\">\r</frameset>");
    return text;
}

// Several CaretBack values equal the length of a closing tag, so the caret lands between the tags:
// 11 for "</textarea>", 7 for "</form>", 6 for "</div>" and 4 for "</A>".
std::vector<THtmlPalette> MakePalettes() {
    using I = THtmlPalette::Insert;
    // This side frame is shared by the four two-part framesets; the last two framesets pass their
    // own inner frames, which open a nested frameset.
    const char* const sideFrame =
        "  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r";
    // The image's 37 covers its text from the closing quote of src to ">", which puts the caret
    // inside the src quotes. The mail link's 4 skips "</a>". The inputs' and metas' 2 skip "\">",
    // leaving the caret inside the last quotes. A 0 leaves the caret after the fragment, and so do
    // the symbols, which set no CaretBack and keep its default.
    return {
        {QStringLiteral("Основные"),
         I::Indented,
         {
             {QStringLiteral("<img src=\"\" width=\"\" height=\"\" alt=\"\" border=0>"), 37},
             {QStringLiteral("<A onmouseover='document.image1.src=\"\"'\r"
                             "   onmouseout='document.image1.src=\"\"'\r"
                             "   href=\"\"><IMG src=\"\" name=image1></A>"),
              4},
             {QStringLiteral("<table width=\"\" border=\"\">\r <tr>\r  <td>&nbsp;</td>\r </tr>\r"
                             "</table>"),
              0},
             {QStringLiteral("<a href=\"mailto:\"></a>"), 4},
             {QStringLiteral("<select name=\"select\">\r"
                             "   <option value=\"\">Текст1</option>\r"
                             "   <option value=\"\">Текст2</option>\r"
                             "</select>"),
              0},
             {QStringLiteral("<div id=\"Layer1\" style=\"position:absolute; left:0px; top:0px; "
                             "width:0px; height:0px; z-index:1\"></div>"),
              6},
         }},
        {QStringLiteral("Формы"),
         I::Indented,
         {
             {QStringLiteral("<input type=\"button\" name=\"\" value=\"\">"), 2},
             {QStringLiteral("<textarea name=\"\" cols=\"\" rows=\"\"></textarea>"), 11},
             {QStringLiteral("<input type=\"text\" name=\"\" value=\"\">"), 2},
             {QStringLiteral("<input type=\"radio\" name=\"\" value=\"\">"), 2},
             {QStringLiteral("<input type=\"checkbox\" name=\"\" value=\"\">"), 2},
             {QStringLiteral("<form name=\"form1\" method=\"post\" action=\"\"></form>"), 7},
         }},
        {QStringLiteral("Невидимые"),
         I::Indented,
         {
             {QStringLiteral("<!--  -->"), 4},
             {QStringLiteral("<script language=\"JavaScript\">\r\r</script>"), 0},
             {QStringLiteral("<a name=\"\"></a>"), 6},
             {QStringLiteral("<br>"), 0},
             {QStringLiteral("&nbsp;"), 0},
             {QStringLiteral("<input type=\"hidden\" name=\"\">"), 2},
         }},
        {QStringLiteral("Заголовок"),
         I::Indented,
         {
             {QStringLiteral("<meta http-equiv=\"refresh\" content=\"\";URL=\"\">"), 2},
             {QStringLiteral("<meta name=\"\" content=\"\">"), 2},
             {QStringLiteral("<meta name=\"keywords\" content=\"\">"), 2},
             {QStringLiteral("<meta name=\"description\" content=\"\">"), 2},
         }},
        {QStringLiteral("Фреймы"),
         I::Indented,
         {
             {Frameset("<frameset rows=\"80,*\"", sideFrame), 0},
             {Frameset("<frameset rows=\"*,80\"", sideFrame), 0},
             {Frameset("<frameset cols=\"80,*\"", sideFrame), 0},
             {Frameset("<frameset cols=\"*,80\"", sideFrame), 0},
             {Frameset(
                  "<frameset rows=\"80,*\" cols=\"*\"",
                  "  <frame name=\"topFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r"
                  "    <frameset cols=\"80,*\" frameborder=\"NO\" border=\"0\" "
                  "framespacing=\"0\">\r"
                  "    <frame name=\"leftFrame\" noresize scrolling=\"NO\" "
                  "src=\"Content.html\">\r"),
              0},
             {Frameset(
                  "<frameset rows=\"*\" cols=\"80,*\"",
                  "  <frame name=\"leftFrame\" scrolling=\"NO\" noresize src=\"Content.html\">\r"
                  "    <frameset rows=\"80,*\" frameborder=\"NO\" border=\"0\" "
                  "framespacing=\"0\">\r"
                  "    <frame name=\"topFrame\" noresize scrolling=\"NO\" "
                  "src=\"Content.html\">\r"),
              0},
         }},
        {QStringLiteral("Символы"),
         I::Plain,
         {
             {QStringLiteral("&copy;")},
             {QStringLiteral("&reg;")},
             {QStringLiteral("&#153;")},
             {QStringLiteral("&pound;")},
             {QStringLiteral("&yen;")},
             {QStringLiteral("&euro;")},
             {QStringLiteral("&#147;")},
             {QStringLiteral("&#148;")},
             {QStringLiteral("&#151;")},
         }},
    };
}

} // namespace

const std::vector<THtmlPalette>& HtmlPalettes() {
    // Built on the first call and kept for the rest of the run. C++ initialises a local static
    // only once, even when first calls run at the same time, and later calls return the same
    // vector.
    static const std::vector<THtmlPalette> palettes = MakePalettes();
    return palettes;
}
