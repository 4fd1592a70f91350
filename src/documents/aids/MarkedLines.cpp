/*
 * Marks lines in red with a gutter glyph and white text, toggled by a left click near the gutter's
 * left edge. A mark is two markers on the line, a background and a glyph; only the background
 * marker is what IsMarked and the white-text pass look for. PaintMarkedText repaints the white
 * indicator over every marked line after each text change, and KeepRedUnderCaretLine makes the
 * caret line see-through while the caret is on a marked line. ToggleMark calls both itself, since
 * adding or removing markers neither changes the text nor moves the caret.
 */
#include "documents/aids/MarkedLines.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// A 10 by 10 red dot with a dark red rim on a transparent ground, drawn antialiased; it is the
// image of the glyph marker.
QImage MarkGlyph() {
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x80, 0, 0));
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    return image;
}

// The sum of the widths of all margins, which is where the text area starts in viewport pixels.
int GutterWidth(const QsciScintilla* editor) {
    int width = 0;
    for (int margin = 0; margin < editor->margins(); ++margin)
        width += editor->marginWidth(margin);
    return width;
}

} // namespace

MarkedLines::MarkedLines(QsciScintilla* editor)
    : QObject(editor), m_editor(editor),
      m_background(editor->markerDefine(QsciScintilla::Background)),
      m_glyph(editor->markerDefine(MarkGlyph(), kGlyphMarker)),
      m_whiteText(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    m_editor->setMarkerBackgroundColor(Qt::red, m_background);
    m_editor->setIndicatorForegroundColor(Qt::white, m_whiteText);
    m_editor->viewport()->installEventFilter(this);
    // Slots run in the order they were connected, so after an edit the white text is repainted
    // before the caret line's transparency is checked.
    connect(m_editor, &QsciScintilla::textChanged, this, &MarkedLines::PaintMarkedText);
    connect(m_editor, &QsciScintilla::textChanged, this, &MarkedLines::KeepRedUnderCaretLine);
    connect(m_editor, &QsciScintilla::cursorPositionChanged, this,
            &MarkedLines::KeepRedUnderCaretLine);
}

bool MarkedLines::IsMarked(int line) const {
    // markersAtLine returns a bit mask of marker numbers, and the background marker's bit decides.
    return m_editor->markersAtLine(line) & (1 << m_background);
}

bool MarkedLines::ToggleMark(int line) {
    if (line < 0 || line >= m_editor->lines() - 1)
        return false;
    if (IsMarked(line)) {
        m_editor->markerDelete(line, m_background);
        m_editor->markerDelete(line, m_glyph);
    } else {
        m_editor->markerAdd(line, m_background);
        m_editor->markerAdd(line, m_glyph);
    }
    PaintMarkedText();
    KeepRedUnderCaretLine();
    return true;
}

void MarkedLines::KeepRedUnderCaretLine() {
    // An opaque caret line replaces every other background; a see-through one is drawn over
    // the line instead, and at alpha 0 it leaves the red as it is.
    int line = 0, index = 0;
    m_editor->getCursorPosition(&line, &index);
    const long alpha = IsMarked(line) ? 0 : long(Sci::SC_ALPHA_NOALPHA);
    // Sends only on a change, because this runs on every caret move.
    if (m_editor->SendScintilla(Sci::SCI_GETCARETLINEBACKALPHA) != alpha)
        m_editor->SendScintilla(Sci::SCI_SETCARETLINEBACKALPHA, alpha);
}

void MarkedLines::PaintMarkedText() {
    // Only while some line is or was marked, so unmarked text costs nothing.
    const long length = m_editor->SendScintilla(Sci::SCI_GETLENGTH);
    const long mask = 1L << m_background;
    // MARKERNEXT returns the first line at or after 0 that carries a marker in the mask, or -1
    // when no line has a mark.
    int line = int(m_editor->SendScintilla(Sci::SCI_MARKERNEXT, 0, mask));
    // With no mark now and no white painted before, there is nothing to clear.
    if (line < 0 && !m_painted)
        return;
    m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, m_whiteText);
    m_editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, length);
    // Records whether white is on screen, so the first call after the last mark is removed still
    // clears it once.
    m_painted = line >= 0;
    for (; line >= 0; line = int(m_editor->SendScintilla(Sci::SCI_MARKERNEXT, line + 1, mask))) {
        const long start = m_editor->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        const long end = m_editor->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
        // Covers the line from its start to its end, not including the line ending.
        m_editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, start, end - start);
    }
}

bool MarkedLines::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_editor->viewport() || event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    // A press counts only with the left button, at most kToggleWidth pixels in, and inside the
    // gutter; x = 12 toggles with a 40 pixel gutter but not with a 10 pixel one.
    if (mouse->button() != Qt::LeftButton || at.x() > kToggleWidth ||
        at.x() >= GutterWidth(m_editor))
        return false;
    const long position = m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINT, at.x(), at.y());
    const int line = int(m_editor->SendScintilla(Sci::SCI_LINEFROMPOSITION, position));
    // True swallows the press so the editor does not also act on it; a refused line lets the press
    // through.
    return ToggleMark(line);
}
