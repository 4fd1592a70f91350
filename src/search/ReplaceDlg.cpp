/*
 * Extends the find dialog with a replacement box, its history and a regular-expression button, and
 * reroutes OK so that it replaces. Replace first lets TFindDlg take the search. It then saves the
 * replacement history into the options, runs the search with the replacement text and closes the
 * dialog.
 */
#include "search/ReplaceDlg.h"

#include "search/ComboHistory.h"
#include "search/EditorSearch.h"
#include "search/RegExpMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

TReplaceDlg::TReplaceDlg(QWidget* owner, QsciScintilla* editor, TSROptions& options)
    : TFindDlg(owner, editor, options) {
    setObjectName(QStringLiteral("ReplaceDlg"));
    setWindowTitle(QStringLiteral("Замена"));
    cbReplace = new QComboBox(this);
    cbReplace->setObjectName(QStringLiteral("cbReplace"));
    FillHistory(cbReplace, options.ReplaceList);
    // A picked piece is regular-expression syntax, so the regular-expression option is switched on
    // along with it.
    btnReplaceRegExp = CreateReplaceRegExpButton(this, [this](const QString& piece) {
        cbxRegExp->setChecked(true);
        cbReplace->setEditText(piece);
        cbReplace->setFocus();
    });
    m_boxes->addWidget(new QLabel(QStringLiteral("Замена:"), this), 1, 0);
    m_boxes->addWidget(cbReplace, 1, 1);
    m_boxes->addWidget(btnReplaceRegExp, 1, 2);

    BtnReplaceAll = new QPushButton(QStringLiteral("Заменить все"), this);
    m_buttons->insertWidget(0, BtnReplaceAll);
    // Drops every handler the find dialog gave OK with this dialog as receiver, so that only the
    // replace handler below answers a click.
    disconnect(btnOK, &QPushButton::clicked, this, nullptr);
    connect(btnOK, &QPushButton::clicked, this, [this] { Replace(false); });
    connect(BtnReplaceAll, &QPushButton::clicked, this, [this] { Replace(true); });
}

void TReplaceDlg::Replace(bool replaceAll) {
    // Nothing is stored or run when TakeSearch refuses the search.
    if (!TakeSearch())
        return;
    AddToHistory(cbReplace);
    m_options.ReplaceList = HistoryOf(cbReplace);
    RunSearch(m_editor, m_options, cbReplace->currentText(), true, replaceAll, parentWidget(),
              m_options.WholeText);
    accept();
}
