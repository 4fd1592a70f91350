/*
 * Builds the new-class dialog and turns its answers into a new document. The constructor fills the
 * parent list from the model and lays out the name row, the inheritance group and two memo boxes
 * under a title banner. It also ties the checkbox to the enabling of the parent fields. Fields
 * gathers what the boxes hold, and RunNewClassWizard shows the dialog and, only on accept, inserts
 * the text NewClassText makes from those fields into a fresh document.
 */
#include "codemodel/NewClassDlg.h"

#include "codemodel/ParseImages.h"
#include "core/codemodel/CodeInfo.h"
#include "core/php/PHPDefinition.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "ui/Dialogs.h"
#include "ui/TitleBanner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kBannerHeight = 45;
constexpr QSize kMemoSize(200, 150);

// Wraps a memo in a captioned group. The memo never wraps lines and always shows its vertical
// scroll bar, so each name keeps to its own line.
QGroupBox* MemoGroup(const QString& caption, QPlainTextEdit* memo, QWidget* parent) {
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setMinimumSize(kMemoSize);
    auto* group = new QGroupBox(caption, parent);
    (new QVBoxLayout(group))->addWidget(memo);
    return group;
}

} // namespace

TNewClassDlg::TNewClassDlg(QWidget* parent, const TPHPDefinition& model)
    : QDialog(parent), edClassName(new QLineEdit(this)),
      cbxInherited(new QCheckBox(QStringLiteral("Наследовать от другого класса"), this)),
      lbInheritedClass(new QLabel(QStringLiteral("Наследовать от класса:"), this)),
      cbInheritedClass(new QComboBox(this)),
      lbFileHeader(new QLabel(QStringLiteral("Имя заголовочного файла:"), this)),
      edFileHeader(new QLineEdit(this)), meVariables(new QPlainTextEdit(this)),
      meFunctions(new QPlainTextEdit(this)),
      BtnCreate(new QPushButton(QStringLiteral("Создать"), this)),
      BtnCancel(new QPushButton(QStringLiteral("Отмена"), this)),
      // No help page to show.
      btnHelp(new QPushButton(QStringLiteral("Справка"), this)) {
    setWindowTitle(QStringLiteral("Новый класс"));
    cbInheritedClass->setEditable(true);
    for (const auto& aClass : model.Classes())
        cbInheritedClass->addItem(aClass->Name);
    // No class is chosen at first, so the editable box shows empty text until the user picks or
    // types one.
    cbInheritedClass->setCurrentIndex(-1);
    // The checkbox starts unchecked, so the parent and file fields start disabled to match it.
    cbxInheritedClick(false);
    // clicked fires only on user action, not on setChecked, so code that checks the box itself
    // must also call cbxInheritedClick.
    connect(cbxInherited, &QCheckBox::clicked, this, &TNewClassDlg::cbxInheritedClick);

    auto* name = new QFormLayout;
    name->addRow(QStringLiteral("Имя класса:"), edClassName);
    auto* inheritance = new QGroupBox(QStringLiteral("Наследование"), this);
    auto* inheritanceFields = new QFormLayout(inheritance);
    inheritanceFields->addRow(cbxInherited);
    inheritanceFields->addRow(lbInheritedClass, cbInheritedClass);
    inheritanceFields->addRow(lbFileHeader, edFileHeader);
    auto* memos = new QHBoxLayout;
    memos->addWidget(MemoGroup(QStringLiteral("Список переменных"), meVariables, this));
    memos->addWidget(MemoGroup(QStringLiteral("Список функций"), meFunctions, this));

    BtnCreate->setDefault(true);
    connect(BtnCreate, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {BtnCreate, BtnCancel, btnHelp})
        buttons->addWidget(button);

    auto* body = new QVBoxLayout;
    body->addLayout(name);
    body->addWidget(inheritance);
    body->addLayout(memos, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget* banner =
        NewTitleBanner(ImgParse()[ckClass].scaled(kTitleBannerIconSize, kTitleBannerIconSize),
                       QStringLiteral("Создание нового класса..."), this);
    banner->setFixedHeight(kBannerHeight);
    layout->addWidget(banner);
    layout->addLayout(body, 1);
    body->setContentsMargins(9, 6, 9, 9);
    // The dialog takes its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Enables or disables both parent fields and their labels together; the focus moves to the class
// list only when they become usable.
void TNewClassDlg::cbxInheritedClick(bool checked) {
    for (QWidget* field : std::initializer_list<QWidget*>{lbInheritedClass, cbInheritedClass,
                                                          lbFileHeader, edFileHeader})
        field->setEnabled(checked);
    if (checked)
        cbInheritedClass->setFocus();
}

// Reads the boxes at the moment of the call; each memo becomes its list of lines through
// MemoLines.
TNewClassFields TNewClassDlg::Fields() const {
    return {edClassName->text(),
            cbxInherited->isChecked(),
            cbInheritedClass->currentText(),
            edFileHeader->text(),
            MemoLines(meVariables->toPlainText()),
            MemoLines(meFunctions->toPlainText())};
}

void RunNewClassWizard(QWidget* parent, TDocuments& documents, const TPHPDefinition& model) {
    TNewClassDlg dialog(parent, model);
    // The dialog lives on the stack; cancelling leaves no document behind.
    if (CurrentDialogs().Exec(dialog) != QDialog::Accepted)
        return;
    documents.NewDocument()->InsertText(NewClassText(dialog.Fields()));
}
