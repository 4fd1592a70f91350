/*
 * Implements the read-only key capture box. event claims every ShortcutOverride so that key
 * presses reach keyPressEvent. keyPressEvent drops lone modifier keys and keeps only Shift, Ctrl
 * and Alt. It clears the box on a bare Backspace or Delete, and otherwise records the combination
 * through SetShortCut when ShortCutToText can name it.
 */
#include "settings/HotKeyEdit.h"

#include "core/shortcuts/ShortCutText.h"

#include <QKeyEvent>

namespace {

bool IsModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent), m_shortCut(kNoShortCut) {
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void THotKeyEdit::SetShortCut(QKeyCombination shortCut) {
    const QString text = ShortCutToText(shortCut);
    // A combination without a text form is stored as kNoShortCut, so ShortCut never returns a
    // combination that has no text to show.
    m_shortCut = text.isEmpty() ? kNoShortCut : shortCut;
    setText(text);
}

bool THotKeyEdit::event(QEvent* event) {
    // Every key goes into the box, none to a shortcut of the window or the dialog.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const int key = event->key();
    if (IsModifierKey(key))
        return;
    // Meta and keypad flags are masked off, so Ctrl with keypad 5 is taken as Ctrl+5.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (!modifiers && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        SetShortCut(kNoShortCut);
        return;
    }
    const QKeyCombination shortCut(modifiers, Qt::Key(key));
    if (!ShortCutToText(shortCut).isEmpty())
        SetShortCut(shortCut);
}
