#include "documents/aids/CtrlHoverLink.h"

#include "documents/aids/TokenAttribute.h"
#include "editing/LinkNames.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// Scintilla's own hand cursor, the one it shows over hot spots.
constexpr long kHandCursor = 8;
const QColor kLinkColor(Qt::blue);

} // namespace

CtrlHoverLink::CtrlHoverLink(QsciScintilla* editor)
    : QObject(editor), editor_(editor),
      underline_(editor->indicatorDefine(QsciScintilla::PlainIndicator)),
      blueText_(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    editor_->setIndicatorForegroundColor(kLinkColor, underline_);
    editor_->setIndicatorForegroundColor(kLinkColor, blueText_);
    editor_->viewport()->setMouseTracking(true);
    editor_->viewport()->installEventFilter(this);
    editor_->installEventFilter(this);
}

void CtrlHoverLink::MouseMoved(QPoint at, bool ctrl) {
    if (!ctrl || editor_->hasSelectedText()) {
        Hide();
        return;
    }
    const long position = editor_->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
    const QString attribute = position >= 0 ? TokenAttributeAt(editor_, position) : QString();
    if (attribute != kVariableAttribute && attribute != kIdentifierAttribute) {
        Hide();
        return;
    }
    int line, index;
    editor_->lineIndexFromPosition(int(position), &line, &index);
    const QString text = editor_->text(line);
    const NameSpan span = NameSpanAt(text, index);
    const QString name = text.mid(span.start, span.length);
    // Cyrillic names are never links and leave whatever is shown.
    if (!MayBeLink(name))
        return;
    if (name.isEmpty()) {
        Hide();
        return;
    }
    const long start = editor_->positionFromLineIndex(line, int(span.start));
    const long end = editor_->positionFromLineIndex(line, int(span.start + span.length));
    Show(line, start, end - start);
}

void CtrlHoverLink::Show(int line, long start, long length) {
    if (linkShown_ && start == start_ && length == length_)
        return;
    Fill(false);
    linkShown_ = true;
    linkLine_ = line;
    start_ = start;
    length_ = length;
    Fill(true);
    editor_->SendScintilla(Sci::SCI_SETCURSOR, kHandCursor);
}

void CtrlHoverLink::Hide() {
    if (!linkShown_)
        return;
    Fill(false);
    linkShown_ = false;
    editor_->SendScintilla(Sci::SCI_SETCURSOR, long(Sci::SC_CURSORNORMAL));
}

void CtrlHoverLink::Fill(bool on) {
    if (!linkShown_)
        return;
    for (int indicator : {underline_, blueText_}) {
        editor_->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        // Cleared everywhere: an edit may have moved the link since it was drawn.
        if (on)
            editor_->SendScintilla(Sci::SCI_INDICATORFILLRANGE, start_, length_);
        else
            editor_->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, editor_->length());
    }
}

bool CtrlHoverLink::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == editor_->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            MouseMoved(mouse->position().toPoint(),
                       mouse->modifiers().testFlag(Qt::ControlModifier));
        }
        break;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Control)
            Hide();
        break;
    case QEvent::Leave:
    case QEvent::FocusOut:
        Hide();
        break;
    default:
        break;
    }
    return false;
}
