/*
 * Makes the variable or identifier under the mouse look like a link while Ctrl is held, and
 * signals when the left button is released with Ctrl held. Events from the editor and its viewport
 * pass through eventFilter: mouse moves go to MouseMoved, which asks the highlighter for the token
 * there and hands its byte range to Show. Releasing Ctrl, leaving the viewport and losing focus
 * call Hide. Show and Hide both paint through Fill, which draws or clears two indicators over the
 * stored range, so m_linkShown, m_start and m_length must describe what is on screen.
 */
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

// indicatorDefine returns the number of the indicator it sets up: one indicator underlines the
// name, the other recolours its text.
CtrlHoverLink::CtrlHoverLink(QsciScintilla* editor, TSyntax& syntax)
    : QObject(editor), m_editor(editor), m_syntax(syntax),
      m_underline(editor->indicatorDefine(QsciScintilla::PlainIndicator)),
      m_blueText(editor->indicatorDefine(QsciScintilla::TextColorIndicator)) {
    m_editor->setIndicatorForegroundColor(kLinkColor, m_underline);
    m_editor->setIndicatorForegroundColor(kLinkColor, m_blueText);
    // Without mouse tracking the viewport reports moves only while a button is held, so hovering
    // with Ctrl would show nothing.
    m_editor->viewport()->setMouseTracking(true);
    m_editor->viewport()->installEventFilter(this);
    // Key events reach the editor widget itself, so the editor is filtered as well as its
    // viewport.
    m_editor->installEventFilter(this);
}

void CtrlHoverLink::MouseMoved(QPoint at, bool ctrl) {
    // Without a highlighter nothing has the attribute of a name.
    if (!ctrl || m_editor->hasSelectedText() || !m_editor->lexer()) {
        Hide();
        return;
    }
    // SCI_POSITIONFROMPOINTCLOSE gives -1 when the point is not near any character, such as past a
    // line's end; the empty token then fails the attribute test and leads to Hide.
    const long position = m_editor->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, at.x(), at.y());
    const HighlighterToken token =
        position >= 0 ? TokenAtPosition(m_syntax, *m_editor, position) : HighlighterToken{};
    if (token.AttributeName != kVariableAttribute && token.AttributeName != kIdentifierAttribute) {
        Hide();
        return;
    }
    // Cyrillic names are never links and leave whatever is shown.
    if (!MayBeLink(token.Token))
        return;
    const TEditorPositions positions(*m_editor);
    const long start = positions.ByteOffset(token.Start);
    const long end = positions.ByteOffset(
        {token.Start.Line, token.Start.Column + int(CharacterCount(token.Token))});
    Show(token.Start.Line, start, end - start);
}

void CtrlHoverLink::Show(int line, long start, long length) {
    // Moving within the same name leaves the drawing and the cursor as they are, so the indicators
    // are not redrawn on every mouse move.
    if (m_linkShown && start == m_start && length == m_length)
        return;
    // Clears the previous link before the new range is stored; on the first show this does
    // nothing, because Fill returns early while no link is shown.
    Fill(false);
    m_linkShown = true;
    m_linkLine = line;
    m_start = start;
    m_length = length;
    Fill(true);
    m_editor->SendScintilla(Sci::SCI_SETCURSOR, kHandCursor);
}

void CtrlHoverLink::Hide() {
    if (!m_linkShown)
        return;
    // Runs before m_linkShown is reset, because Fill ignores calls while no link is shown.
    Fill(false);
    m_linkShown = false;
    m_editor->SendScintilla(Sci::SCI_SETCURSOR, long(Sci::SC_CURSORNORMAL));
}

void CtrlHoverLink::Fill(bool on) {
    if (!m_linkShown)
        return;
    // Each indicator must be made current before a fill or a clear acts on it.
    for (int indicator : {m_underline, m_blueText}) {
        m_editor->SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        // Cleared everywhere: an edit may have moved the link since it was drawn.
        if (on)
            m_editor->SendScintilla(Sci::SCI_INDICATORFILLRANGE, m_start, m_length);
        else
            m_editor->SendScintilla(Sci::SCI_INDICATORCLEARRANGE, 0, m_editor->length());
    }
}

bool CtrlHoverLink::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
        if (watched == m_editor->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            MouseMoved(mouse->position().toPoint(),
                       mouse->modifiers().testFlag(Qt::ControlModifier));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (watched == m_editor->viewport()) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                mouse->modifiers().testFlag(Qt::ControlModifier))
                emit CtrlClicked();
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
    // Every event still goes on to the editor, so a Ctrl+click moves the caret as usual and the
    // release that follows emits CtrlClicked.
    return false;
}
