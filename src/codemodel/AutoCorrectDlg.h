#pragma once

#include "codemodel/PatternListDlg.h"

#include <QStringList>

class QLineEdit;
class TAutoCorrect;

// "Корректировка кода": edits a working copy of the corrections; OK writes "ACorrect.dci" and
// gives the list to the engine, staying open, "Отмена" closes.
class TAutoCorrectDlg : public TPatternListDlg {
    Q_OBJECT

public:
    TAutoCorrectDlg(TAutoCorrect& corrections, QWidget* parent);

    QLineEdit* edOriginal;
    QLineEdit* edCorrect;

    const QStringList& WorkingCopy() const { return m_working; }

protected:
    void ShowEntry(int index) override;
    QStringList StoreEntry(int index) override;
    QStringList AppendEntry() override;
    void RemoveEntry(int index) override;
    void Publish() override;
    bool ClosesOnOk() const override { return false; }

private:
    TAutoCorrect& m_corrections;
    QStringList m_working;
};
