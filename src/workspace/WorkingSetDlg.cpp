/*
 * A modal dialog with a prompt, a combo box of saved set names, and OK and Cancel buttons. The
 * combo can be typed in unless only a saved set may be chosen. OK's enabled state follows the
 * combo's text through ComboBox1Change. AskWorkingSetName runs the dialog and copies the chosen
 * name out only when it is accepted.
 */
#include "workspace/WorkingSetDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TWorkingSetDlg::TWorkingSetDlg(QWidget* parent, const QString& prompt, const QString& name,
                               bool pickOnly, const QStringList& names)
    : QDialog(parent), Label1(new QLabel(prompt, this)), ComboBox1(new QComboBox(this)) {
    setObjectName(QStringLiteral("WorkingSetDlg"));
    setWindowTitle(QStringLiteral("Рабочий набор"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(!pickOnly);
    // Pressing Enter on a typed name does not add it to the list; it only stays as the current
    // text.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(names);
    if (pickOnly)
        ComboBox1->setCurrentIndex(int(names.indexOf(name)));
    else
        ComboBox1->setCurrentText(name);
    // A mnemonic in the prompt then moves focus to the combo box.
    Label1->setBuddy(ComboBox1);

    auto* buttons = new QDialogButtonBox(this);
    BtnOk = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TWorkingSetDlg::ComboBox1Change);
    // The initial text was set before the connection existed, so OK's state is set here once by
    // hand.
    ComboBox1Change();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addWidget(buttons);
    // The dialog keeps its laid-out size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TWorkingSetDlg::Name() const {
    return ComboBox1->currentText();
}

void TWorkingSetDlg::ComboBox1Change() {
    BtnOk->setEnabled(!ComboBox1->currentText().isEmpty());
}

bool AskWorkingSetName(QWidget* parent, const QString& prompt, QString& name, bool pickOnly,
                       const QStringList& names) {
    // The first entry is dropped, so a list of fewer than two names leaves the combo empty.
    TWorkingSetDlg dialog(parent, prompt, name, pickOnly, names.mid(1));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On cancel, `name` is left untouched.
    name = dialog.Name();
    return true;
}
