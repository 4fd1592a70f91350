/*
 * Wraps the selection in a toolbar button's tags; a list button puts it inside one "<li>" item on
 * its own line.
 */
#include "core/editing/HtmlFormatting.h"

HtmlFormatEdit FormatHtml(const HtmlFormat& format, const QString& selection) {
    if (!format.list)
        return {format.open + selection + format.close, int(format.close.size()), false};
    const QString text = format.open + u'\r' + QStringLiteral("  <li>") + selection +
                         QStringLiteral("</li>") + u'\r' + format.close;
    return {text, 0, true};
}
