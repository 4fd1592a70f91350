#pragma once

#include "core/search/FindInFiles.h"
#include "core/search/SearchOptions.h"
#include "core/text/TextCodec.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

// The find and replace in files dialog. OK checks the boxes, keeps the histories and options and
// closes the dialog with OK; Params() is then the request the boxes make.
class TFindInFilesDlg : public QDialog {
    Q_OBJECT

public:
    TFindInFilesDlg(QWidget* owner, TSROptions& options,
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
    // The find or replace the boxes ask for.
    TFindInFilesParams Params() const;

private:
    bool Refuse(QComboBox* box, const QString& message);

    TSROptions& m_options;
    QString m_ansiCodePage;
};
