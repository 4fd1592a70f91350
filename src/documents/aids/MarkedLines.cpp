#include "documents/aids/MarkedLines.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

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

int GutterWidth(const QsciScintilla* editor) {
    int width = 0;
    for (int margin = 0; margin < editor->margins(); ++margin)
        width += editor->marginWidth(margin);
    return width;
}

} // namespace

MarkedLines::MarkedLines(QsciScintilla* editor)
    : QObject(editor), editor_(editor),
      background_(editor->markerDefine(QsciScintilla::Background)),
      glyph_(editor->markerDefine(MarkGlyph())),
      whiteText_(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    editor_->setMarkerBackgroundColor(Qt::red, background_);
    editor_->setIndicatorForegroundColor(Qt::white, whiteText_);
    editor_->viewport()->installEventFilter(this);
    connect(editor_, &QsciScintilla::textChanged, this, &MarkedLines::PaintMarkedText);
}

bool MarkedLines::IsMarked(int line) const {
    return editor_->markersAtLine(line) & (1 << background_);
}

bool MarkedLines::ToggleMark(int line) {
    if (line < 0 || line >= editor_->lines() - 1)
        return false;
    if (IsMarked(line)) {
        editor_->markerDelete(line, background_);
        editor_->markerDelete(line, glyph_);
    } else {
        editor_->markerAdd(line, background_);
        editor_->markerAdd(line, glyph_);
    }
    PaintMarkedText();
    return true;
}

void MarkedLines::PaintMarkedText() {
    // Only while some line is or was marked, so unmarked text costs nothing.
    const long length = editor_->SendScintilla(Sci::SCI_GETLENGTH);
    const long mask = 1L << background_;
    int line = int(editor_->SendScintilla(Sci::SCI_MARKERNEXT, 0, mask));
    if (line < 0 && !painted_)
        return;
    editor_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, whiteText_);
    editor_->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, length);
    painted_ = line >= 0;
    for (; line >= 0; line = int(editor_->SendScintilla(Sci::SCI_MARKERNEXT, line + 1, mask))) {
        const long start = editor_->SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
        const long end = editor_->SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
        editor_->SendScintilla(Sci::SCI_INDICATORFILLRANGE, start, end - start);
    }
}

bool MarkedLines::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_->viewport() || event->type() != QEvent::MouseButtonPress)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() != Qt::LeftButton || at.x() > kToggleWidth ||
        at.x() >= GutterWidth(editor_))
        return false;
    const long position = editor_->SendScintilla(Sci::SCI_POSITIONFROMPOINT, at.x(), at.y());
    const int line = int(editor_->SendScintilla(Sci::SCI_LINEFROMPOSITION, position));
    return ToggleMark(line);
}
