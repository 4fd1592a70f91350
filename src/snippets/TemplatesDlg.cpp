/*
 * Edits the template list as a two-column list of rows whose current row is mirrored in the name
 * and file boxes below it; leaving either box writes both back into that row. The rows live only
 * in the widget until OK, which checks every name with TTemplates::NameProblem, clears the store
 * and adds each row in list order. Cancel drops every edit. A row turns grey when its path does
 * not name an existing file, and this is checked again each time the row is written.
 */
#include "snippets/TemplatesDlg.h"

#include "core/settings/IniFile.h"
#include "core/snippets/Templates.h"
#include "ui/Dialogs.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kNameColumnWidth = 100;
constexpr int kFileColumnWidth = 200;

// A flat button with a theme icon; the hint is its only text, shown as a tooltip.
QToolButton* PictureButton(const char* icon, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

TTemplatesDlg::TTemplatesDlg(TTemplates& templates, QWidget* parent)
    : QDialog(parent), m_templates(templates) {
    setObjectName(QStringLiteral("TemplatesDlg"));
    setWindowTitle(QStringLiteral("Шаблоны"));
    auto* heading = new QLabel(QStringLiteral("Шаблоны"), this);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);

    lvTemplates = new QTreeWidget(this);
    lvTemplates->setObjectName(QStringLiteral("lvTemplates"));
    lvTemplates->setHeaderLabels({QStringLiteral("Имя"), QStringLiteral("Файл")});
    lvTemplates->setColumnWidth(0, kNameColumnWidth);
    lvTemplates->setColumnWidth(1, kFileColumnWidth);
    // No root decoration, whole-row single selection and no in-place editing, so the boxes below
    // are the only way to change a row.
    lvTemplates->setRootIsDecorated(false);
    lvTemplates->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTemplates->setSelectionMode(QAbstractItemView::SingleSelection);
    lvTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvTemplates->header()->setSectionsClickable(false);
    BtnAdd = PictureButton("list-add", QStringLiteral("Добавить"), this);
    BtnDel = PictureButton("list-remove", QStringLiteral("Удалить"), this);

    auto* parameters = new QGroupBox(QStringLiteral("Параметры"), this);
    edName = new QLineEdit(parameters);
    edFileName = new QLineEdit(parameters);
    edFileNameButton = PictureButton("document-open", QStringLiteral("Обзор"), parameters);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(edFileName, 1);
    fileRow->addWidget(edFileNameButton);
    auto* form = new QFormLayout(parameters);
    form->addRow(QStringLiteral("Имя:"), edName);
    form->addRow(QStringLiteral("Файл:"), fileRow);

    BtnOk = new QPushButton(QStringLiteral("ОК"), this);
    // As the default button it is pressed by Enter in either box.
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Отмена"), this);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(BtnOk, QDialogButtonBox::AcceptRole);
    buttons->addButton(BtnCancel, QDialogButtonBox::RejectRole);

    auto* top = new QHBoxLayout;
    top->addWidget(heading, 1);
    top->addWidget(BtnAdd);
    top->addWidget(BtnDel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvTemplates, 1);
    layout->addWidget(parameters);
    layout->addWidget(buttons);
    resize(360, 380);

    // FormCreate: the rows first, so filling them changes no box.
    for (const TTemplateItem& item : templates.All())
        AddRow(item.Name, item.FileName);
    // A new current row and a change to any row's text or colour both refill the boxes from the
    // row passed.
    connect(lvTemplates, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* row) { lvTemplatesChange(row); });
    connect(lvTemplates, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* row) { lvTemplatesChange(row); });
    connect(BtnAdd, &QToolButton::clicked, this, &TTemplatesDlg::BtnAddClick);
    connect(BtnDel, &QToolButton::clicked, this, &TTemplatesDlg::BtnDelClick);
    // editingFinished fires on Return and when the box loses focus, so either stores both boxes
    // into the current row.
    connect(edName, &QLineEdit::editingFinished, this, &TTemplatesDlg::EditExit);
    connect(edFileName, &QLineEdit::editingFinished, this, &TTemplatesDlg::EditExit);
    connect(edFileNameButton, &QToolButton::clicked, this, &TTemplatesDlg::edFileNameButtonClick);
    connect(BtnOk, &QPushButton::clicked, this, &TTemplatesDlg::BtnOkClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QTreeWidgetItem* TTemplatesDlg::AddRow(const QString& name, const QString& fileName) {
    // The row goes to the end of the list, and its file colour is set at once.
    auto* row = new QTreeWidgetItem(lvTemplates, {name, fileName});
    ShowFileState(row);
    return row;
}

void TTemplatesDlg::ShowFileState(QTreeWidgetItem* row) {
    // Black when the path names an existing regular file, else the palette's disabled text colour;
    // an empty path is not a file, so a new row starts grey.
    const QBrush ink = QFileInfo(row->text(1)).isFile()
                           ? QBrush(Qt::black)
                           : QPalette().brush(QPalette::Disabled, QPalette::Text);
    // The brush is set only when it differs, because each setForeground emits itemChanged and so
    // refills the boxes from this row.
    for (int column = 0; column < 2; ++column)
        if (row->foreground(column) != ink)
            row->setForeground(column, ink);
}

void TTemplatesDlg::lvTemplatesChange(QTreeWidgetItem* row) {
    // currentItemChanged can pass null, for example once the last row is gone; the boxes then keep
    // their text.
    if (!row)
        return;
    edName->setText(row->text(0));
    edFileName->setText(row->text(1));
}

void TTemplatesDlg::BtnAddClick() {
    // The new row is empty, so making it current clears both boxes through lvTemplatesChange;
    // focus then goes to the name box.
    QTreeWidgetItem* row = AddRow(QString(), QString());
    lvTemplates->setCurrentItem(row);
    lvTemplates->scrollToItem(row);
    edName->setFocus();
}

void TTemplatesDlg::BtnDelClick() {
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (!row)
        return;
    // Deleting the item takes it out of the list; whichever row is current afterwards is also
    // marked selected, so the highlight matches the boxes.
    delete row;
    if (QTreeWidgetItem* next = lvTemplates->currentItem())
        next->setSelected(true);
}

void TTemplatesDlg::EditExit() {
    QTreeWidgetItem* row = lvTemplates->currentItem();
    // With no current row, the text of the boxes goes nowhere.
    if (!row)
        return;
    // Each change of the row shows it in the boxes again: take both first.
    const QString name = edName->text();
    const QString fileName = edFileName->text();
    row->setText(0, name);
    row->setText(1, fileName);
    // The path may have changed, so the colour is checked again.
    ShowFileState(row);
}

void TTemplatesDlg::edFileNameButtonClick() {
    // A cancelled dialog gives an empty list and nothing changes; the filter index is not read
    // afterwards.
    int filterIndex = 0;
    const QStringList names = CurrentDialogs().OpenFileNames(
        this, QStringLiteral("Открыть"), edFileName->text(), QStringLiteral("Все файлы (*)"),
        &filterIndex, Dialogs::FileChoice::One);
    if (names.isEmpty())
        return;
    edFileName->setText(names.constFirst());
    // The picked file is written into the current row at once, as leaving the box would do.
    EditExit();
}

void TTemplatesDlg::BtnOkClick() {
    // The boxes are stored first, so an edit not yet committed by leaving a box is still checked
    // and saved.
    EditExit();
    // A name the settings file would read back as another (or as none) is refused here.
    for (int i = 0; i < lvTemplates->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvTemplates->topLevelItem(i);
        // The first row with a problem becomes current and its message is shown; the dialog stays
        // open and nothing is stored.
        if (const QString problem = TTemplates::NameProblem(row->text(0)); !problem.isEmpty()) {
            lvTemplates->setCurrentItem(row);
            CurrentDialogs().Error(this, problem);
            edName->setFocus();
            return;
        }
    }
    try {
        // If clearing fails on the settings file, the error is shown and the rows are still added.
        m_templates.Clear();
    } catch (const IniFileError& error) {
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
    }
    for (int i = 0; i < lvTemplates->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = lvTemplates->topLevelItem(i);
        m_templates.Add(row->text(0), row->text(1));
    }
    accept();
}
