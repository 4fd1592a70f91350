/*
 * Polls the mouse on a repeating timer and, once the pointer has rested over a known identifier in
 * the focused editor, shows an icon hint with that function's signature. A tick that finds the
 * mouse moved hides the hint and only records the position, so the hint appears on the first tick
 * the mouse stays still. Holding Ctrl, a hint already showing, or a name with no signature in the
 * vocabulary leaves it alone.
 */
#include "codemodel/HoverHint.h"

#include "codemodel/CallHints.h"
#include "codemodel/EditorAccess.h"
#include "codemodel/IconHintX.h"
#include "core/codemodel/Vocabulary.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorPositions.h"

#include <QCursor>
#include <QGuiApplication>
#include <Qsci/qsciscintilla.h>

namespace {

// Only ASCII letters, digits and '_' count, so the walk stops at any other character.
bool IsAsciiIdentifierChar(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           c == u'_';
}

} // namespace

THoverHint::THoverHint(std::function<QsciScintilla*()> currentEditor, TSyntax& syntax,
                       const TVocabulary& vocabulary, const TCallHints& callHints, QObject* parent)
    : QObject(parent), m_currentEditor(std::move(currentEditor)), m_syntax(syntax),
      m_vocabulary(vocabulary), m_callHints(callHints), m_iconHint(std::make_unique<TIconHintX>()) {
    // The timer starts at construction and repeats for the object's whole life.
    tmHint.setInterval(kInterval);
    connect(&tmHint, &QTimer::timeout, this, &THoverHint::HintTimerTimer);
    tmHint.start();
}

THoverHint::~THoverHint() = default;

void THoverHint::HintTimerTimer() {
    Tick(QCursor::pos(), QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
}

// The mouse position and Ctrl state come in as arguments, so a tick can run without the timer.
void THoverHint::Tick(QPoint mouse, bool ctrlDown) {
    QsciScintilla* editor = m_currentEditor();
    if (!editor || ctrlDown || !editor->hasFocus())
        return;
    if (mouse != m_mouse) {
        m_iconHint->HideHint();
        m_mouse = mouse;
        return;
    }
    if (m_iconHint->Showing || m_callHints.Showing())
        return;

    const QPoint local = editor->viewport()->mapFromGlobal(mouse);
    // Scintilla returns a negative position when the point is not close to any text.
    const long pos = editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINTCLOSE,
                                           (unsigned long)local.x(), long(local.y()));
    if (pos < 0)
        return;
    const HighlighterToken token = TokenAtPosition(m_syntax, *editor, pos);
    if (token.AttributeName != QLatin1String("Identifier") || token.Token.isEmpty())
        return;
    const auto signature = m_vocabulary.FindSignature(token.Token);
    if (!signature)
        return;

    // The hint starts where the name does: left from the mouse over ASCII identifier chars.
    const TEditorPositions positions(*editor);
    // Example: with the mouse over the 'e' of "strlen" at column 8, the text before is "x = strl";
    // its four identifier characters walk the column back to 4.
    TTextPosition at = positions.At(pos);
    const QString before = positions.Text({{at.Line, 0}, at});
    for (qsizetype i = before.size(); i > 0 && IsAsciiIdentifierChar(before[i - 1]); --i)
        --at.Column;
    const QPoint start = positions.ScreenPoint(at);
    // The hint goes above the name, one line height plus 20 px up from its screen point.
    m_iconHint->ShowHint(*signature, start.x(), start.y() - LineHeight(*editor) - 20);
}
