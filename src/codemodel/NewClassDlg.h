#pragma once

#include "core/codemodel/NewClassText.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDocuments;
class TPHPDefinition;

// "Новый класс": the name of a class, the class it extends with the file to include for it, and
// the names of its properties and methods, one a line.
class TNewClassDlg : public QDialog {
    Q_OBJECT

public:
    // The parent list holds the names of the classes of `model`, in its order.
    TNewClassDlg(QWidget* parent, const TPHPDefinition& model);

    QLineEdit* edClassName;
    QCheckBox* cbxInherited;
    QLabel* lbInheritedClass;
    QComboBox* cbInheritedClass;
    QLabel* lbFileHeader;
    QLineEdit* edFileHeader;
    QPlainTextEdit* meVariables;
    QPlainTextEdit* meFunctions;
    QPushButton* BtnCreate;
    QPushButton* BtnCancel;
    QPushButton* btnHelp;

    // What the fields hold now.
    TNewClassFields Fields() const;

private:
    void cbxInheritedClick(bool checked);
};

// Runs the dialog over the classes of `model`; "Создать" puts the class into a new document,
// modified at once.
void RunNewClassWizard(QWidget* parent, TDocuments& documents, const TPHPDefinition& model);
