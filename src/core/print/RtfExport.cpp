/*
 * Writes a styled text as RTF. The body is built first, because colour indices are handed out
 * while walking the runs and the colour table must come before the body. Each run is a group that
 * sets its colour, highlight and font style, and each line ends with \par.
 */
#include "core/print/RtfExport.h"

#include "core/print/StyledText.h"

#include <QList>

namespace {

constexpr quint32 kWhite = 0xFFFFFF;

// The colours the runs use, each once; RTF numbers them from 1 (0 is the automatic colour).
class ColorTable {
public:
    int Index(quint32 color) {
        qsizetype at = m_colors.indexOf(color);
        if (at < 0) {
            at = m_colors.size();
            m_colors << color;
        }
        // Indices follow first use: the first colour seen is 1, and the next new one is 2.
        return int(at) + 1;
    }
    QByteArray Rtf() const {
        QByteArray table = "{\\colortbl ;";
        for (quint32 color : m_colors)
            table += "\\red" + QByteArray::number((color >> 16) & 0xFF) + "\\green" +
                     QByteArray::number((color >> 8) & 0xFF) + "\\blue" +
                     QByteArray::number(color & 0xFF) + ';';
        return table + "}\n";
    }

private:
    QList<quint32> m_colors;
};

void AppendEscaped(QByteArray& rtf, const QString& text) {
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            rtf += '\\';
            rtf += char(unit);
        } else if (unit == u'\t') {
            rtf += "\\tab ";
        } else if (unit >= 0x20 && unit < 0x80) {
            rtf += char(unit);
        } else if (unit < 0x20) {
            continue; // other control characters have no place in RTF text
        } else {
            // A 16-bit signed number, then the one character a reader without Unicode shows.
            rtf += "\\u" + QByteArray::number(qint16(unit)) + '?';
        }
    }
}

} // namespace

QByteArray ExportRtf(const TStyledText& text) {
    ColorTable colors;
    QByteArray body;
    for (const auto& line : StyledLines(text)) {
        for (const TStyledText::Run& run : line) {
            const TTextStyle& look = text.Look(run.Style);
            body += "{\\cf" + QByteArray::number(colors.Index(look.Fore));
            // A white background gets no highlight, so white enters the table only as a
            // foreground.
            if (look.Back != kWhite)
                body += "\\highlight" + QByteArray::number(colors.Index(look.Back));
            if (look.Bold)
                body += "\\b";
            if (look.Italic)
                body += "\\i";
            if (look.Underline)
                body += "\\ul";
            body += ' ';
            AppendEscaped(body, run.Text);
            body += '}';
        }
        body += "\\par\n";
    }
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset204 ";
    AppendEscaped(rtf, text.FontName);
    rtf += ";}}\n" + colors.Rtf();
    // \fs counts half-points, so a 10-point font gives \fs20.
    rtf += "\\pard\\plain\\f0\\fs" + QByteArray::number(text.FontSize * 2) + '\n';
    return rtf + body + "}\n";
}
