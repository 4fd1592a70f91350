/*
 * Watches the attached editor through an event filter. A key press that finishes a word first runs
 * CorrectAtCaret, unless KeysTaken reports that a list has the keys. The filter then returns
 * false, so the editor still handles the key as usual. CorrectAtCaret passes the line text left of
 * the caret to the corrections and swaps the matched tail for the replacement inside one undo
 * action.
 */
#include "codemodel/AutoCorrector.h"

#include "core/codemodel/AutoCorrect.h"
#include "documents/EditorPositions.h"

#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

TAutoCorrector::TAutoCorrector(const TAutoCorrect& corrections, QObject* parent)
    : QObject(parent), m_corrections(corrections) {}

void TAutoCorrector::Attach(QsciScintilla* editor) {
    // Attaching the same editor again returns here, so its filter is never installed twice.
    if (m_editor == editor)
        return;
    if (m_editor)
        m_editor->removeEventFilter(this);
    m_editor = editor;
    if (editor)
        editor->installEventFilter(this);
}

bool TAutoCorrector::FinishesWord(const QKeyEvent& key) const {
    // Keys with Ctrl, Alt or Meta are shortcuts and never trigger a correction.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        return true;
    default:
        break;
    }
    const QString text = key.text();
    // Keys with no text, such as arrows, give an empty text and do not count.
    return !text.isEmpty() && text[0].isPrint() && TAutoCorrect::FinishesWord(text[0]);
}

bool TAutoCorrector::CorrectAtCaret() {
    // Nothing is corrected without an editor, in a read-only one, or while text is selected.
    if (!m_editor || m_editor->isReadOnly() || m_editor->hasSelectedText())
        return false;
    TEditorPositions positions(*m_editor);
    const TTextPosition caret = positions.Caret();
    const QString before = positions.Text({{caret.Line, 0}, caret});
    const auto correction = m_corrections.Correct(before);
    if (!correction)
        return false;
    // Length is measured on the tail of `before`; CharacterCount turns that tail into the count
    // the caret column is stepped back by.
    const int length = int(CharacterCount(QStringView(before).last(correction->Length)));
    // Selecting the tail and replacing it sit inside one undo action, so a single undo restores
    // the typed word.
    m_editor->beginUndoAction();
    positions.Select({{caret.Line, caret.Column - length}, caret});
    m_editor->replaceSelectedText(correction->Text);
    m_editor->endUndoAction();
    return true;
}

bool TAutoCorrector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_editor && event->type() == QEvent::KeyPress &&
        FinishesWord(*static_cast<QKeyEvent*>(event)) && !(KeysTaken && KeysTaken()))
        CorrectAtCaret();
    return false;
}
