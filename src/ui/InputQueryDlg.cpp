/*
 * A one-line input dialog whose OK button follows whether the edit holds text. InputQuery runs it
 * modally and copies the text back only when the dialog is accepted.
 */
#include "ui/InputQueryDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TInputQueryDlg::TInputQueryDlg(QWidget* parent, const QString& caption, const QString& prompt,
                               const QString& value)
    : QDialog(parent), lbPrompt(new QLabel(prompt, this)), edValue(new QLineEdit(value, this)),
      BtnOk(new QPushButton(QStringLiteral("ОК"), this)),
      BtnCancel(new QPushButton(QStringLiteral("Отмена"), this)) {
    setObjectName(QStringLiteral("TInputQueryDlg"));
    setWindowTitle(caption);
    lbPrompt->setObjectName(QStringLiteral("lbPrompt"));
    // With the edit as its buddy, the prompt's mnemonic moves focus to the edit.
    lbPrompt->setBuddy(edValue);
    edValue->setObjectName(QStringLiteral("edValue"));
    edValue->setMinimumWidth(280);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    // As the default button, OK is the one Enter presses.
    BtnOk->setDefault(true);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbPrompt);
    layout->addWidget(edValue);
    layout->addLayout(buttons);
    // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    const auto followText = [this] { BtnOk->setEnabled(!edValue->text().isEmpty()); };
    connect(edValue, &QLineEdit::textChanged, this, followText);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Called once so that an empty initial value starts with OK disabled, because textChanged
    // fires only on later edits.
    followText();
}

QString TInputQueryDlg::Value() const {
    return edValue->text();
}

bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value) {
    TInputQueryDlg dialog(parent, caption, prompt, value);
    // Any rejection, whether through Cancel, Escape or closing the window, leaves `value`
    // untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.Value();
    return true;
}
