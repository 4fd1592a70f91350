/*
 * A dialog for picking a source code page and a target code page from two lists of the same names.
 * Every change in either list reruns UpdateOk, which enables OK only while the two chosen names
 * differ.
 */
#include "encoding/EncodingDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

TEncodingDlg::TEncodingDlg(QWidget* parent, const QStringList& names) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Перекодировка..."));
    cmbFrom = new QComboBox(this);
    cmbTo = new QComboBox(this);
    for (QComboBox* list : {cmbFrom, cmbTo}) {
        list->addItems(names);
        list->setMinimumContentsLength(20);
        // Keeps OK in step with every change of either list.
        connect(list, &QComboBox::currentIndexChanged, this, &TEncodingDlg::UpdateOk);
    }
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Перекодировать из:"), cmbFrom);
    fields->addRow(QStringLiteral("Перекодировать в:"), cmbTo);

    auto* buttons = new QDialogButtonBox(this);
    BtnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnOK->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // The help button has no page to show.
    buttons->addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    // The dialog takes the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Both lists start on their first item, so OK starts disabled until one of the lists changes.
    UpdateOk();
}

QString TEncodingDlg::FromName() const {
    return cmbFrom->currentText();
}

QString TEncodingDlg::ToName() const {
    return cmbTo->currentText();
}

void TEncodingDlg::UpdateOk() {
    // The comparison ignores case, so "UTF-8" against "utf-8" counts as the same name and keeps OK
    // disabled.
    BtnOK->setEnabled(FromName().compare(ToName(), Qt::CaseInsensitive) != 0);
}
