/*
 * Writes a styled text as one HTML page. A style block puts the default look on the body, the font
 * and tab width on the <pre>, and one class per style; then each line's runs follow as spans of
 * those classes.
 */
#include "core/print/HtmlExport.h"

#include "core/print/StyledText.h"

namespace {

QString Css(quint32 color) {
    // Gives six lower-case hex digits, zero-padded: 0x00FF00 gives "#00ff00".
    return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0'));
}

QString LookCss(const TTextStyle& look) {
    QString css =
        QStringLiteral("color: %1; background-color: %2;").arg(Css(look.Fore), Css(look.Back));
    if (look.Bold)
        css += QStringLiteral(" font-weight: bold;");
    if (look.Italic)
        css += QStringLiteral(" font-style: italic;");
    if (look.Underline)
        css += QStringLiteral(" text-decoration: underline;");
    return css;
}

} // namespace

QByteArray ExportHtml(const TStyledText& text, const QString& title) {
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n<style>\n")
                       .arg(title.toHtmlEscaped());
    html += QStringLiteral("body { %1 }\n").arg(LookCss(text.Default));
    html +=
        QStringLiteral("pre { font-family: \"%1\", monospace; font-size: %2pt; tab-size: %3; }\n")
            .arg(text.FontName.toHtmlEscaped(), QString::number(text.FontSize),
                 QString::number(text.TabWidth));
    for (const auto& [style, look] : text.Styles)
        html += QStringLiteral(".s%1 { %2 }\n").arg(QString::number(style), LookCss(look));
    html += QStringLiteral("</style>\n</head>\n<body>\n<pre>");
    for (const auto& line : StyledLines(text)) {
        // Run text is HTML-escaped so "<" and "&" show as text; a run whose style has no class
        // rule inherits the body's colours.
        for (const TStyledText::Run& run : line)
            html += QStringLiteral("<span class=\"s%1\">%2</span>")
                        .arg(QString::number(run.Style), run.Text.toHtmlEscaped());
        html += u'\n';
    }
    html += QStringLiteral("</pre>\n</body>\n</html>\n");
    return html.toUtf8();
}
