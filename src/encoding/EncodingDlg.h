#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;

// "Перекодировка...": the code page to convert from and the one to convert to. OK is enabled
// only while the two names differ, ignoring case.
class TEncodingDlg : public QDialog {
    Q_OBJECT
public:
    // Both lists hold `names`, the first one chosen.
    TEncodingDlg(QWidget* parent, const QStringList& names);

    QString FromName() const;
    QString ToName() const;

    QComboBox* cmbFrom = nullptr;
    QComboBox* cmbTo = nullptr;
    QPushButton* BtnOK = nullptr;

private:
    void UpdateOk();
};
