#pragma once

#include <QString>
#include <array>

// The HTML formatting buttons of the "Форматирование" toolbar.
struct HtmlFormat {
    QString hint;
    QString open;
    QString close;
    bool list = false; // the selection becomes the one item of a list
};

inline const std::array<HtmlFormat, 7> kHtmlFormats{{
    {QStringLiteral("Жирный"), QStringLiteral("<b>"), QStringLiteral("</b>")},
    {QStringLiteral("Курсив"), QStringLiteral("<i>"), QStringLiteral("</i>")},
    {QStringLiteral("Выравнивание по левому краю"), QStringLiteral("<div align=\"left\">"),
     QStringLiteral("</div>")},
    {QStringLiteral("Выравнивание по центру"), QStringLiteral("<div align=\"center\">"),
     QStringLiteral("</div>")},
    {QStringLiteral("Выравнивание по правому краю"), QStringLiteral("<div align=\"right\">"),
     QStringLiteral("</div>")},
    {QStringLiteral("Нумерация строк"), QStringLiteral("<ol>"), QStringLiteral("</ol>"), true},
    {QStringLiteral("Маркеры строк"), QStringLiteral("<ul>"), QStringLiteral("</ul>"), true},
}};

// What a button puts in place of the selection. A list text separates its lines by lone CR and
// goes through the indented insert; the caret then stays at the end. Any other text replaces
// the selection as it is and the caret moves `caretBack` columns left, before the closing tag.
struct HtmlFormatEdit {
    QString text;
    int caretBack = 0;
    bool indented = false;
    bool operator==(const HtmlFormatEdit&) const = default;
};
HtmlFormatEdit FormatHtml(const HtmlFormat& format, const QString& selection);
