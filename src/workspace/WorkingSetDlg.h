#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Рабочий набор": asks for a set's name, typed or picked from the saved ones. OK is enabled
// exactly while the name is not empty.
class TWorkingSetDlg : public QDialog {
    Q_OBJECT

public:
    // `names` are the saved sets; with `pickOnly` the name must be one of them.
    TWorkingSetDlg(QWidget* parent, const QString& prompt, const QString& name, bool pickOnly,
                   const QStringList& names);

    QString Name() const;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;

private:
    void ComboBox1Change();
};

// Shows the dialog modally; true with `name` set when it ended with OK. `names` is the list of
// the working sets, "Нет" first, which the dialog leaves out.
bool AskWorkingSetName(QWidget* parent, const QString& prompt, QString& name, bool pickOnly,
                       const QStringList& names);
