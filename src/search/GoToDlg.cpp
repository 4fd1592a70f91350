/*
 * Moves an editor's caret by a number typed into a spin box: to a line keeping the column, to a
 * column keeping the line, or to a character index in the whole text through CharacterAt. OK then
 * scrolls to the caret and focuses the editor. Without an editor it only closes.
 */
#include "search/GoToDlg.h"

#include "documents/EditorPositions.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>
#include <limits>

namespace {

// The character with the 0-based `index` in the whole text, each line break counted as two; at or
// past the end of the text, the start of the line after the last.
TTextPosition CharacterAt(const TTextPositions& text, int index) {
    return index < text.ModelLength() ? text.FromModel(index + 1)
                                      : TTextPosition{text.LineCount(), 0};
}

} // namespace

TGoToDlg::TGoToDlg(QWidget* owner, QsciScintilla* editor) : QDialog(owner), m_editor(editor) {
    setObjectName(QStringLiteral("GoToDlg"));
    setWindowTitle(QStringLiteral("Переход"));
    rbLine = new QRadioButton(QStringLiteral("Строка"), this);
    rbColumn = new QRadioButton(QStringLiteral("Столбец"), this);
    rbByte = new QRadioButton(QStringLiteral("Символ"), this);
    rbLine->setChecked(true);
    edGoto = new QSpinBox(this);
    // Starts at 1 and allows up to the int maximum. Group separators make long character indices
    // readable.
    edGoto->setRange(0, std::numeric_limits<int>::max());
    edGoto->setGroupSeparatorShown(true);
    edGoto->setValue(1);
    for (QRadioButton* button : {rbLine, rbColumn, rbByte})
        connect(button, &QRadioButton::clicked, edGoto, [this] { edGoto->setFocus(); });
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TGoToDlg::btnOKClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : {static_cast<QWidget*>(rbLine), static_cast<QWidget*>(rbColumn),
                            static_cast<QWidget*>(rbByte), static_cast<QWidget*>(edGoto),
                            static_cast<QWidget*>(buttons)})
        layout->addWidget(widget);
}

// Focus is set after the base show so it lands in the visible spin box.
void TGoToDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edGoto->setFocus();
}

void TGoToDlg::btnOKClick() {
    const int value = edGoto->value();
    if (m_editor) {
        TEditorPositions positions(*m_editor);
        const TTextPosition caret = positions.Caret();
        // In line mode, a value of 12 with the caret at column 5 moves the caret to {11, 5}.
        if (rbLine->isChecked())
            positions.SetCaret({value - 1, caret.Column});
        else if (rbColumn->isChecked())
            positions.SetCaret({caret.Line, value - 1});
        else
            positions.SetCaret(CharacterAt(positions.Positions(), value));
        // Scrolls to the line the caret ended on, as read back from positions.
        m_editor->ensureLineVisible(positions.Caret().Line);
        m_editor->setFocus();
    }
    accept();
}
