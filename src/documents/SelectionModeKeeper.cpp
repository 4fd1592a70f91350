/*
 * Conform runs on every selectionChanged and turns a plain selection into whole lines or a
 * rectangle, as the mode asks. SetMode switches the mode and reapplies the current range. In
 * column mode, Shift with the movement keys is bound to Scintilla's rectangle-extending commands,
 * and the earlier bindings are kept so they can be restored.
 */
#include "documents/SelectionModeKeeper.h"

#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

namespace {

using Sci = QsciScintillaBase;

// Shift with a movement key extends a rectangle in column mode.
struct ColumnKey {
    int qtKey;
    int sciKey;
    long rectangleCommand;
};
// The order of this table is the order of m_savedKeyCommands: entry i holds row i's earlier
// binding.
const ColumnKey kColumnKeys[] = {
    {Qt::Key_Down, Sci::SCK_DOWN, Sci::SCI_LINEDOWNRECTEXTEND},
    {Qt::Key_Up, Sci::SCK_UP, Sci::SCI_LINEUPRECTEXTEND},
    {Qt::Key_Left, Sci::SCK_LEFT, Sci::SCI_CHARLEFTRECTEXTEND},
    {Qt::Key_Right, Sci::SCK_RIGHT, Sci::SCI_CHARRIGHTRECTEXTEND},
    {Qt::Key_Home, Sci::SCK_HOME, Sci::SCI_VCHOMERECTEXTEND},
    {Qt::Key_End, Sci::SCK_END, Sci::SCI_LINEENDRECTEXTEND},
    {Qt::Key_PageUp, Sci::SCK_PRIOR, Sci::SCI_PAGEUPRECTEXTEND},
    {Qt::Key_PageDown, Sci::SCK_NEXT, Sci::SCI_PAGEDOWNRECTEXTEND},
};

long ShiftKey(int sciKey) {
    // Scintilla keeps the modifiers in the high 16 bits of a key, so Shift+Down is 300 + (1 << 16)
    // = 65836.
    return sciKey + (long(Sci::SCMOD_SHIFT) << 16);
}

} // namespace

SelectionModeKeeper::SelectionModeKeeper(QsciScintilla* editor) : QObject(editor), m_editor(editor) {
    connect(m_editor, &QsciScintilla::selectionChanged, this, &SelectionModeKeeper::Conform);
}

void SelectionModeKeeper::SetMode(SelMode mode) {
    if (mode == m_mode)
        return;
    // This runs before m_mode changes, because it compares the new mode with the old one to know
    // whether to bind or to restore.
    BindColumnKeys(mode == SelMode::Columns);
    m_mode = mode;
    // Start again from the plain selection between anchor and caret.
    const long anchor = m_editor->SendScintilla(Sci::SCI_GETANCHOR);
    const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // A switch to Normal ends with this plain range, since Conform returns at once in that mode.
    m_editor->SendScintilla(Sci::SCI_SETSELECTION, caret, anchor);
    Conform();
}

void SelectionModeKeeper::BindColumnKeys(bool columns) {
    if (columns == (m_mode == SelMode::Columns))
        return;
    if (columns) {
        m_savedKeyCommands.clear();
        for (const ColumnKey& key : kColumnKeys) {
            const QsciCommand* bound = m_editor->standardCommands()->boundTo(key.qtKey | Qt::SHIFT);
            m_savedKeyCommands.push_back(bound ? long(bound->command()) : 0);
            m_editor->SendScintilla(Sci::SCI_ASSIGNCMDKEY, ShiftKey(key.sciKey),
                                   key.rectangleCommand);
        }
        return;
    }
    for (size_t i = 0; i < m_savedKeyCommands.size(); ++i) {
        const long key = ShiftKey(kColumnKeys[i].sciKey);
        // Zero marks a key that had no binding, so that key is cleared rather than assigned.
        if (m_savedKeyCommands[i])
            m_editor->SendScintilla(Sci::SCI_ASSIGNCMDKEY, key, m_savedKeyCommands[i]);
        else
            m_editor->SendScintilla(Sci::SCI_CLEARCMDKEY, key);
    }
}

void SelectionModeKeeper::Conform() {
    // The flag keeps a selectionChanged raised by the calls below from entering Conform again.
    if (m_conforming || m_mode == SelMode::Normal)
        return;
    const long wanted = m_mode == SelMode::Lines ? Sci::SC_SEL_LINES : Sci::SC_SEL_RECTANGLE;
    const long anchor = m_editor->SendScintilla(Sci::SCI_GETANCHOR);
    const long caret = m_editor->SendScintilla(Sci::SCI_GETCURRENTPOS);
    // An empty selection is left alone, so a plain caret move starts no line or rectangle
    // selection.
    if (m_editor->SendScintilla(Sci::SCI_GETSELECTIONMODE) == wanted || anchor == caret)
        return;
    m_conforming = true;
    if (m_mode == SelMode::Lines) {
        // From one plain range (a rectangle has one a line); set twice: the first call alone would
        // make plain caret moves extend the selection.
        m_editor->SendScintilla(Sci::SCI_SETSELECTION, caret, anchor);
        m_editor->SendScintilla(Sci::SCI_SETSELECTIONMODE, wanted);
        m_editor->SendScintilla(Sci::SCI_SETSELECTIONMODE, wanted);
    } else {
        m_editor->SendScintilla(Sci::SCI_SETRECTANGULARSELECTIONCARET, caret);
        m_editor->SendScintilla(Sci::SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
    }
    m_conforming = false;
}
