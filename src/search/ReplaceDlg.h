#pragma once

#include "search/FindDlg.h"

// The replace dialog: the find dialog with a replacement box. OK replaces one occurrence,
// "Заменить все" every one in reach.
class TReplaceDlg : public TFindDlg {
    Q_OBJECT

public:
    TReplaceDlg(QWidget* owner, QsciScintilla* editor, TSROptions& options);

    QComboBox* cbReplace = nullptr;
    QToolButton* btnReplaceRegExp = nullptr;
    QPushButton* BtnReplaceAll = nullptr;

    void Replace(bool replaceAll);
};
