#pragma once

#include "core/search/SearchOptions.h"
#include "core/text/TextCodec.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QPushButton;
class TFindInFiles;
class TIndicatorDlg;

// The find and replace in files dialog. OK checks the boxes, keeps the histories and options,
// hides the dialog and runs the search on its worker thread under the progress window; when the
// run ends, `done` gets it (the main window's FindInFilesDone) and the dialog closes with OK.
class TFindInFilesDlg : public QDialog {
    Q_OBJECT

public:
    using DoneHandler = std::function<void(const TFindInFiles& run)>;

    TFindInFilesDlg(QWidget* owner, TSROptions& options, DoneHandler done,
                    const QString& ansiCodePage = kDefaultAnsiCodePage);
    ~TFindInFilesDlg() override;

    QComboBox* cbFind = nullptr;
    QCheckBox* cbxReplace = nullptr;
    QComboBox* cbReplace = nullptr;
    QComboBox* cbFileType = nullptr;
    QComboBox* cbFolder = nullptr;
    QPushButton* btnFolder = nullptr;
    QCheckBox* cbxMatchCase = nullptr;
    QCheckBox* cbxWholeWords = nullptr;
    QCheckBox* cbxSubDir = nullptr;
    QCheckBox* cbxRegExp = nullptr; // hidden and disabled
    QPushButton* btnOK = nullptr;

    void btnOKClick();
    void btnFolderClick();
    // Asks a run in progress to stop after the file it is examining.
    void RequestStop();
    // The progress window of the run in progress, or null.
    TIndicatorDlg* Indicator() const { return m_indicator; }

private:
    bool Refuse(QComboBox* box, const QString& message);

    TSROptions& m_options;
    DoneHandler m_done;
    QString m_ansiCodePage;
    std::unique_ptr<TFindInFiles> m_worker;
    TIndicatorDlg* m_indicator = nullptr;
};
