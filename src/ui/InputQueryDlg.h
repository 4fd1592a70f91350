#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The one-line input dialog: a prompt, an edit and "ОК" / "Отмена". "ОК" is enabled exactly
// while the edit holds some text.
class TInputQueryDlg : public QDialog {
    Q_OBJECT
public:
    TInputQueryDlg(QWidget* parent, const QString& caption, const QString& prompt,
                   const QString& value);

    QString Value() const;

    QLabel* lbPrompt;
    QLineEdit* edValue;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
};

// Shows the dialog centred on `parent`; true when it ended with "ОК", and only then is `value`
// replaced by the text typed.
bool InputQuery(QWidget* parent, const QString& caption, const QString& prompt, QString& value);
