#include "documents/aids/CtrlHoverLink.h"

#include "core/editing/LinkNames.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorPositions.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// Scintilla's own hand cursor, the one it shows over hot spots.
constexpr long kHandCursor = 8;
const QColor kLinkColor(Qt::blue);
const QString kVariableAttribute = QStringLiteral("Variable");
const QString kIdentifierAttribute = QStringLiteral("Identifier");

} // namespace

CtrlHoverLink::CtrlHoverLink(QsciScintilla* editor, TSyntax& syntax)
    : QObject(editor), editor_(editor), syntax_(syntax),
      underline_(editor->indicatorDefine(QsciScintilla::PlainIndicator)),
      blueText_(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    editor_->setIndicatorForegroundColor(kLinkColor, underline_);
    editor_->setIndicatorForegroundColor(kLinkColor, blueText_);
    editor_->viewport()->setMouseTracking(true);
    editor_->viewport()->installEventFilter(this);
    editor_->installEventFilter(this);
}

void CtrlHoverLink::MouseMoved(QPoint at, bool ctrl) {
    // Without a highlighter nothing has the attribute of a name.
    if (!ctrl || editor_->hasSelectedText() || !editor_->lexer()) {
        Hide();
        return;
    }
    const long position = editor_->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
    const HighlighterToken token =
        position >= 0 ? TokenAtPosition(syntax_, *editor_, position) : HighlighterToken{};
    if (token.AttributeName != kVariableAttribute && token.AttributeName != kIdentifierAttribute) {
        Hide();
        return;
    }
    // Cyrillic names are never links and leave whatever is shown.
    if (!MayBeLink(token.Token))
        return;
    const TEditorPositions positions(*editor_);
    const long start = positions.ByteOffset(token.Start);
    const long end = positions.ByteOffset(
        {token.Start.Line, token.Start.Column + int(CharacterCount(token.Token))});
    Show(token.Start.Line, start, end - start);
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
