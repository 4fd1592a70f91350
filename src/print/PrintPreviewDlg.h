#pragma once

#include "core/print/PrintSettings.h"
#include "print/PrintJob.h"

#include <QDialog>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QSpinBox;
class QWidget;
class TPrintOut;

// "Предварительный просмотр": the pages of a print job, with the title, the switches and the
// margins to change them. Opens with the settings of [Print] and writes them back when it closes.
class TPrintPreviewDlg : public QDialog {
    Q_OBJECT
public:
    // `iniPath` holds [Print]; `out` prints; `pdfProposal` is the file first offered for a PDF.
    TPrintPreviewDlg(QWidget* parent, const TPrintSource& source, const QString& iniPath,
                     const TPrintOut& out, QString pdfProposal);
    ~TPrintPreviewDlg() override;

    // The settings the controls show.
    TPrintSettings Settings() const;
    // Prints with the controls' settings.
    void Print();
    // The scale entries' choices: a percentage, or one of these.
    static constexpr int kWholePage = -1;
    static constexpr int kPageWidth = -2;
    void SetScale(int choice);
    // "Страница N из M".
    QString StatusText() const;

    TPrintJob& Job() { return m_job; }
    QPrintPreviewWidget* Preview = nullptr;
    QWidget* Panel1 = nullptr;
    QLineEdit* edTitle = nullptr;
    QCheckBox* CHighlight = nullptr;
    QCheckBox* CColors = nullptr;
    QCheckBox* CLineNumbers = nullptr;
    QCheckBox* CSelected = nullptr;
    QSpinBox* SpinLeft = nullptr;
    QSpinBox* SpinRight = nullptr;
    QSpinBox* SpinTop = nullptr;
    QSpinBox* SpinBottom = nullptr;
    QAction* actFirst = nullptr;
    QAction* actPrior = nullptr;
    QAction* actNext = nullptr;
    QAction* actLast = nullptr;
    QAction* actSettings = nullptr;
    QAction* actPrint = nullptr;
    QAction* actClose = nullptr;

    void done(int result) override;

private:
    QWidget* BuildToolbar();
    QWidget* BuildPanel();
    void ShowSettings(const TPrintSettings& settings);
    void ApplySettings();
    void GoTo(int page);
    void UpdateStatus();

    TPrintSource m_source;
    TPrintJob m_job;
    QString m_iniPath;
    const TPrintOut& m_out;
    QString m_pdfProposal;
    QLabel* m_status = nullptr;
};
