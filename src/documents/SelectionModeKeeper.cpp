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
    return sciKey + (long(Sci::SCMOD_SHIFT) << 16);
}

} // namespace

SelectionModeKeeper::SelectionModeKeeper(QsciScintilla* editor) : QObject(editor), editor_(editor) {
    connect(editor_, &QsciScintilla::selectionChanged, this, &SelectionModeKeeper::Conform);
}

void SelectionModeKeeper::SetMode(SelMode mode) {
    if (mode == mode_)
        return;
    BindColumnKeys(mode == SelMode::Columns);
    mode_ = mode;
    // Start again from the plain selection between anchor and caret.
    const long anchor = editor_->SendScintilla(Sci::SCI_GETANCHOR);
    const long caret = editor_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    editor_->SendScintilla(Sci::SCI_SETSELECTION, caret, anchor);
    Conform();
}

void SelectionModeKeeper::BindColumnKeys(bool columns) {
    if (columns == (mode_ == SelMode::Columns))
        return;
    if (columns) {
        savedKeyCommands_.clear();
        for (const ColumnKey& key : kColumnKeys) {
            const QsciCommand* bound = editor_->standardCommands()->boundTo(key.qtKey | Qt::SHIFT);
            savedKeyCommands_.push_back(bound ? long(bound->command()) : 0);
            editor_->SendScintilla(Sci::SCI_ASSIGNCMDKEY, ShiftKey(key.sciKey),
                                   key.rectangleCommand);
        }
        return;
    }
    for (size_t i = 0; i < savedKeyCommands_.size(); ++i) {
        const long key = ShiftKey(kColumnKeys[i].sciKey);
        if (savedKeyCommands_[i])
            editor_->SendScintilla(Sci::SCI_ASSIGNCMDKEY, key, savedKeyCommands_[i]);
        else
            editor_->SendScintilla(Sci::SCI_CLEARCMDKEY, key);
    }
}

void SelectionModeKeeper::Conform() {
    if (conforming_ || mode_ == SelMode::Normal)
        return;
    const long wanted = mode_ == SelMode::Lines ? Sci::SC_SEL_LINES : Sci::SC_SEL_RECTANGLE;
    const long anchor = editor_->SendScintilla(Sci::SCI_GETANCHOR);
    const long caret = editor_->SendScintilla(Sci::SCI_GETCURRENTPOS);
    if (editor_->SendScintilla(Sci::SCI_GETSELECTIONMODE) == wanted || anchor == caret)
        return;
    conforming_ = true;
    if (mode_ == SelMode::Lines) {
        // From one plain range (a rectangle has one a line); set twice: the first call alone would
        // make plain caret moves extend the selection.
        editor_->SendScintilla(Sci::SCI_SETSELECTION, caret, anchor);
        editor_->SendScintilla(Sci::SCI_SETSELECTIONMODE, wanted);
        editor_->SendScintilla(Sci::SCI_SETSELECTIONMODE, wanted);
    } else {
        editor_->SendScintilla(Sci::SCI_SETRECTANGULARSELECTIONCARET, caret);
        editor_->SendScintilla(Sci::SCI_SETRECTANGULARSELECTIONANCHOR, anchor);
    }
    conforming_ = false;
}
