/*
 * Prints styled text through a hidden Scintilla editor of its own. FillCopy loads that copy with
 * the chosen text, its styles and its line numbers, and Apply refills it only when a setting that
 * changes the text changes. Printing makes two passes over the copy: printRange first lays out
 * every page without drawing in order to count them, then the base printer draws each page. For
 * each page the base printer calls formatPage, which sets the body rectangle and draws the header
 * and footer now that the page count is known. Sizes are converted from millimetres by Millimetres
 * and measured from the paper's edge, because the page is printed full page.
 */
#include "print/PrintJob.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

using Sci = QsciScintillaBase;

constexpr double kMillimetresPerInch = 25.4;
// The header's and footer's text stands this far in from the text's margins, and their rule this
// far from their text.
constexpr double kHeaderIndent = 2;
constexpr double kHeaderRuleGap = 2;
constexpr double kRuleWidth = 0.2;
// The narrowest text column and the shortest text body the margins leave, in millimetres.
constexpr int kMinimumBody = 10;

// The inverse of reading the editor's colours: 0xFF0000 red becomes 0x0000FF, Scintilla's order.
long Bgr(quint32 rgb) {
    return long((rgb & 0xFF) << 16 | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// Sets every attribute of one style of the copy from the given look.
void SetLook(QsciScintillaBase& editor, int style, const TTextStyle& look) {
    editor.SendScintilla(Sci::SCI_STYLESETFORE, style, Bgr(look.Fore));
    editor.SendScintilla(Sci::SCI_STYLESETBACK, style, Bgr(look.Back));
    editor.SendScintilla(Sci::SCI_STYLESETBOLD, style, long(look.Bold));
    editor.SendScintilla(Sci::SCI_STYLESETITALIC, style, long(look.Italic));
    editor.SendScintilla(Sci::SCI_STYLESETUNDERLINE, style, long(look.Underline));
}

} // namespace

TPrintJob::TPrintJob(const TPrintSource& source)
    : QsciPrinter(QPrinter::HighResolution), Title(source.Title), m_source(source),
      m_copy(std::make_unique<QsciScintilla>()) {
    // Full-page mode measures from the paper's edge, which PaperRect and the margin settings rely
    // on.
    setFullPage(true);
    setCopyCount(1);
    // Fills the copy with the default settings, so a job can print before Apply is called.
    FillCopy();
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::Apply(const TPrintSettings& settings) {
    // Only these four settings change what the copy holds; the margins are read again at each
    // layout.
    const bool refill =
        settings.Selected != m_settings.Selected || settings.Highlight != m_settings.Highlight ||
        settings.Colors != m_settings.Colors || settings.LineNumbers != m_settings.LineNumbers;
    m_settings = settings;
    if (refill)
        FillCopy();
}

void TPrintJob::FillCopy() {
    QsciScintillaBase& copy = *m_copy;
    const TStyledText& text = m_settings.Selected ? m_source.Selection : m_source.Whole;
    copy.SendScintilla(Sci::SCI_CLEARALL);
    // The container lexer leaves styling to the caller, so the style bytes added below stay as
    // they are given.
    copy.SendScintilla(Sci::SCI_SETLEXER, Sci::SCLEX_CONTAINER);
    copy.SendScintilla(Sci::SCI_SETCODEPAGE, Sci::SC_CP_UTF8);
    copy.SendScintilla(Sci::SCI_STYLESETFONT, Sci::STYLE_DEFAULT, "Courier New");
    copy.SendScintilla(Sci::SCI_STYLESETSIZE, Sci::STYLE_DEFAULT, 10L);
    SetLook(copy, Sci::STYLE_DEFAULT, TTextStyle{});
    // STYLECLEARALL copies the default style to every style, so any style missing from the text
    // prints as plain Courier New 10 in the default look.
    copy.SendScintilla(Sci::SCI_STYLECLEARALL);
    if (m_settings.Highlight)
        for (const auto& [style, look] : text.Styles)
            SetLook(copy, style, look);
    copy.SendScintilla(Sci::SCI_SETTABWIDTH, 8L);
    // The first five margins are closed, so the copy prints no gutter unless line numbers ask for
    // one.
    for (int margin = 0; margin < 5; ++margin)
        copy.SendScintilla(Sci::SCI_SETMARGINWIDTHN, margin, 0L);
    if (m_settings.LineNumbers) {
        // The printout sizes the line number margin itself; it only needs one to be there.
        copy.SendScintilla(Sci::SCI_SETMARGINTYPEN, 0, long(Sci::SC_MARGIN_NUMBER));
        copy.SendScintilla(Sci::SCI_SETMARGINWIDTHN, 0, 1L);
    }
    QByteArray cells;
    for (const TStyledText::Run& run : text.Runs) {
        // Without highlighting every byte takes style 0, which has the default look.
        const char style = char(m_settings.Highlight ? run.Style : 0);
        // Scintilla expects each UTF-8 byte followed by its style byte; "é" becomes two text
        // bytes, each paired with the run's style.
        for (char byte : run.Text.toUtf8())
            cells.append(byte).append(style);
    }
    copy.SendScintilla(Sci::SCI_ADDSTYLEDTEXT, static_cast<unsigned long>(cells.size()),
                       static_cast<void*>(cells.data()));
    // Colours print on a white page, or everything prints black on white.
    copy.SendScintilla(Sci::SCI_SETPRINTCOLOURMODE, m_settings.Colors ? Sci::SC_PRINT_COLOURONWHITE
                                                                      : Sci::SC_PRINT_BLACKONWHITE);
}

int TPrintJob::Millimetres(double mm) const {
    // Converts a length in millimetres to device pixels; at 600 dpi, 10 mm gives qRound(236.2) =
    // 236.
    return qRound(mm * resolution() / kMillimetresPerInch);
}

QRect TPrintJob::PaperRect() const {
    return pageLayout().fullRectPixels(resolution());
}

QRect TPrintJob::BodyRect() const {
    const QRect paper = PaperRect();
    const int left = Millimetres(m_settings.Left);
    const int right = Millimetres(m_settings.Right);
    const int margin = Millimetres(kBodyMargin);
    const int minimum = Millimetres(kMinimumBody);
    // The body starts at the left margin setting and at kBodyMargin from the top, and its width
    // and height never fall below kMinimumBody, even when the margins are wider than the paper. At
    // 600 dpi, a paper 4960 pixels wide with 10 mm margins on each side gives a width of 4960 -
    // 236 - 236 = 4488.
    return QRect(left, margin, std::max(minimum, paper.width() - left - right),
                 std::max(minimum, paper.height() - 2 * margin));
}

bool TPrintJob::Print() {
    setDocName(Title);
    QPainter painter;
    // Returns false when painting on the printer cannot begin.
    if (!painter.begin(this))
        return false;
    printRange(m_copy.get(), painter);
    return painter.end();
}

void TPrintJob::formatPage(QPainter& painter, bool drawing, QRect& area, int pagenr) {
    // Called for every page in both the base class's measuring pass and its drawing pass; only the
    // drawing pass draws the header and footer.
    area = BodyRect();
    if (drawing)
        DrawHeaderAndFooter(painter, pagenr);
}

int TPrintJob::printRange(QsciScintillaBase* qsb, QPainter& painter, int from, int to) {
    // The pages are counted first, laid out on the same painter, so the footer can tell them.
    qsb->SendScintilla(Sci::SCI_SETPRINTMAGNIFICATION, magnification());
    qsb->SendScintilla(Sci::SCI_SETPRINTWRAPMODE, long(wrapMode()));
    const long end = qsb->SendScintilla(Sci::SCI_GETLENGTH);
    m_pageCount = 0;
    // Each FORMATRANGE call without drawing returns the position where the next page starts.
    for (long position = 0; position < end;) {
        ++m_pageCount;
        const long next =
            qsb->SendScintilla(Sci::SCI_FORMATRANGE, false, &painter, BodyRect(), position, end);
        if (next <= position)
            break; // nothing more fits
        position = next;
    }
    if (m_pageCount == 0) {
        // An empty text still gets its page with header and footer.
        m_pageCount = 1;
        DrawHeaderAndFooter(painter, 1);
        // The base class is skipped here, and one page is reported.
        return true;
    }
    // Draws the pages; formatPage draws each page's header and footer now that m_pageCount is
    // known.
    return QsciPrinter::printRange(qsb, painter, from, to);
}

void TPrintJob::DrawHeaderAndFooter(QPainter& painter, int page) const {
    painter.save();
    // The header and footer lie outside the body, so clipping is turned off to keep them from
    // being cut off.
    painter.setClipping(false);
    QFont font(QStringLiteral("Arial"), 9);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    QPen pen(Qt::black);
    pen.setWidth(Millimetres(kRuleWidth));
    painter.setPen(pen);
    // Measured on the printer, so the line height matches the printed font.
    const QFontMetrics metrics(font, this);
    const QRect paper = PaperRect();
    const int ruleLeft = Millimetres(m_settings.Left);
    const int ruleRight = paper.width() - Millimetres(m_settings.Right);
    const int indent = Millimetres(kHeaderIndent);
    const int gap = Millimetres(kHeaderRuleGap);

    // The header starts at the top margin and spans between the ends of the two rules, indented by
    // kHeaderIndent on each side.
    const QRect header(ruleLeft + indent, Millimetres(m_settings.Top),
                       ruleRight - ruleLeft - 2 * indent, metrics.height());
    const QLocale locale;
    painter.drawText(header, Qt::AlignLeft | Qt::AlignTop, Title);
    // The print time, in the locale's short date and time formats, stands right-aligned opposite
    // the title.
    painter.drawText(header, Qt::AlignRight | Qt::AlignTop,
                     locale.toString(PrintedAt.date(), QLocale::ShortFormat) + u' ' +
                         locale.toString(PrintedAt.time(), QLocale::ShortFormat));
    painter.drawLine(ruleLeft, header.bottom() + gap, ruleRight, header.bottom() + gap);

    // The footer's text ends at the bottom margin, and its rule stands one gap above it.
    const QRect footer(header.left(),
                       paper.height() - Millimetres(m_settings.Bottom) - metrics.height(),
                       header.width(), metrics.height());
    // Centred, with the page's number and m_pageCount, so the second of five pages shows 2 and 5.
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop,
                     QStringLiteral("Страница: %1 из %2")
                         .arg(QString::number(page), QString::number(m_pageCount)));
    painter.drawLine(ruleLeft, footer.top() - gap, ruleRight, footer.top() - gap);
    painter.restore();
}
