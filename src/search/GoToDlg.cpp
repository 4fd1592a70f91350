#include "search/GoToDlg.h"

#include "core/search/CharacterPosition.h"
#include "core/text/TextCodec.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <limits>

namespace {

// Length of a line without its line break.
int LineLength(QsciScintilla* editor, int line) {
    QString text = editor->text(line);
    while (text.endsWith(u'\n') || text.endsWith(u'\r'))
        text.chop(1);
    return int(text.size());
}

// The caret to a 0-based line and index, brought into the text.
void MoveCaret(QsciScintilla* editor, int line, int index) {
    line = std::clamp(line, 0, std::max(0, editor->lines() - 1));
    index = std::clamp(index, 0, LineLength(editor, line));
    editor->setCursorPosition(line, index);
    editor->ensureLineVisible(line);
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

void TGoToDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edGoto->setFocus();
}

void TGoToDlg::btnOKClick() {
    const int value = edGoto->value();
    if (m_editor) {
        int line, index;
        m_editor->getCursorPosition(&line, &index);
        if (rbLine->isChecked()) {
            MoveCaret(m_editor, value - 1, index);
        } else if (rbColumn->isChecked()) {
            MoveCaret(m_editor, line, value - 1);
        } else {
            const TLineColumn target = CharacterPosition(SplitLines(m_editor->text()), value);
            MoveCaret(m_editor, target.Line - 1, target.Column - 1);
        }
        m_editor->setFocus();
    }
    accept();
}
