/*
 * Builds the find dialog over one editor and runs a search from it. The constructor loads the
 * boxes, option checkboxes and three radio pairs from the shared TSROptions and prefills the
 * search text from the editor's selection. OK goes through TakeSearch, which checks the text and
 * writes every control back into that same options object, since m_options is a reference. Those
 * options are then passed to RunSearch and the dialog closes. The grid of boxes and the button row
 * are kept in members so that code built on this dialog can add to them.
 */
#include "search/FindDlg.h"

#include "search/ComboHistory.h"
#include "search/EditorSearch.h"
#include "search/RegExpMenu.h"
#include "ui/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace {

// Wraps the widgets in a titled box with a vertical layout. The box gets no parent here; adding it
// to a layout inside the dialog gives it one.
QGroupBox* Group(const QString& title, const QList<QWidget*>& widgets) {
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return group;
}

} // namespace

TFindDlg::TFindDlg(QWidget* owner, QsciScintilla* editor, TSROptions& options)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint), m_editor(editor), m_options(options) {
    setObjectName(QStringLiteral("FindDlg"));
    setWindowTitle(QStringLiteral("Поиск"));
    cbFind = new QComboBox(this);
    cbFind->setObjectName(QStringLiteral("cbFind"));
    cbFind->setMinimumWidth(260);
    FillHistory(cbFind, options.FindList);
    // Picking a piece from the regular-expression menu turns on regular expressions, appends the
    // piece to the end of the current text (not at the cursor) and returns focus to the box.
    // cbxRegExp is created below this line, which works because the lambda reads the member only
    // when a piece is picked, after the constructor has finished.
    btnRegExp = CreateFindRegExpButton(this, [this](const QString& piece) {
        cbxRegExp->setChecked(true);
        cbFind->setEditText(cbFind->currentText() + piece);
        cbFind->setFocus();
    });

    cbxMatchCase = new QCheckBox(QStringLiteral("С учетом регистра"), this);
    cbxWholeWords = new QCheckBox(QStringLiteral("Только слова целиком"), this);
    cbxRegExp = new QCheckBox(QStringLiteral("Регулярные выражения"), this);
    cbxMatchCase->setChecked(options.MatchCase);
    cbxWholeWords->setChecked(options.WholeWord);
    cbxRegExp->setChecked(options.RegExp);
    rbForward = new QRadioButton(QStringLiteral("Вперед"), this);
    rbBackward = new QRadioButton(QStringLiteral("Назад"), this);
    rbEverywhere = new QRadioButton(QStringLiteral("Везде"), this);
    rbSelectedText = new QRadioButton(QStringLiteral("Выделенный текст"), this);
    rbFromCursor = new QRadioButton(QStringLiteral("От курсора"), this);
    rbWholeText = new QRadioButton(QStringLiteral("Полный поиск"), this);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    btnHelp = new QPushButton(QStringLiteral("Справка"), this);
    connect(btnOK, &QPushButton::clicked, this, &TFindDlg::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    // This grid has no parent until it is added to the dialog's layout further down.
    m_boxes = new QGridLayout;
    m_boxes->addWidget(new QLabel(QStringLiteral("Поиск:"), this), 0, 0);
    m_boxes->addWidget(cbFind, 0, 1);
    m_boxes->addWidget(btnRegExp, 0, 2);
    auto* groups = new QGridLayout;
    // Options and direction form the top row; scope and origin form the second row.
    groups->addWidget(Group(QStringLiteral("Опции"), {cbxMatchCase, cbxWholeWords, cbxRegExp}), 0,
                      0);
    groups->addWidget(Group(QStringLiteral("Направление"), {rbForward, rbBackward}), 0, 1);
    groups->addWidget(Group(QStringLiteral("Поиск"), {rbEverywhere, rbSelectedText}), 1, 0);
    groups->addWidget(Group(QStringLiteral("Начало поиска"), {rbFromCursor, rbWholeText}), 1, 1);
    // Checked once in their groups, which make each pair exclusive.
    (options.Backward ? rbBackward : rbForward)->setChecked(true);
    (options.SelectedOnly ? rbSelectedText : rbEverywhere)->setChecked(true);
    (options.WholeText ? rbWholeText : rbFromCursor)->setChecked(true);
    m_buttons = new QHBoxLayout;
    m_buttons->addStretch();
    m_buttons->addWidget(btnOK);
    m_buttons->addWidget(btnCancel);
    m_buttons->addWidget(btnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_boxes);
    layout->addLayout(groups);
    layout->addLayout(m_buttons);
    // The dialog takes the size its layout asks for and cannot be resized, so rows added to
    // m_boxes later grow it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This overrides whatever edit text FillHistory left. An editor with no selection therefore
    // leaves the box empty, while a null editor keeps the history's text.
    if (editor)
        cbFind->setEditText(editor->selectedText());
}

// AddToHistory runs before HistoryOf so that the stored list already holds the text being searched
// for. On refusal nothing in the options changes.
bool TFindDlg::TakeSearch() {
    if (cbFind->currentText().isEmpty()) {
        CurrentDialogs().Warning(this, QStringLiteral("Введите текст для поиска\t"));
        cbFind->setFocus();
        return false;
    }
    AddToHistory(cbFind);
    m_options.SearchText = cbFind->currentText();
    m_options.FindList = HistoryOf(cbFind);
    m_options.MatchCase = cbxMatchCase->isChecked();
    m_options.WholeWord = cbxWholeWords->isChecked();
    m_options.RegExp = cbxRegExp->isChecked();
    m_options.Backward = rbBackward->isChecked();
    m_options.SelectedOnly = rbSelectedText->isChecked();
    m_options.WholeText = rbWholeText->isChecked();
    return true;
}

// A refused search keeps the dialog open with focus in the empty box. Otherwise the dialog is
// accepted whatever the search finds; the editor may be null, and parentWidget() receives any
// messages about the outcome.
void TFindDlg::btnOKClick() {
    if (!TakeSearch())
        return;
    RunSearch(m_editor, m_options, QString(), false, false, parentWidget(), m_options.WholeText);
    accept();
}
