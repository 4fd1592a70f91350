#pragma once

#include <QDialog>
#include <array>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TApp;
class TCodePage;
class TDebugPage;
class TDesktopAssociations;
class TEditorPage;
class THelpPage;
class TOptionsPage;
class TProgramPage;
class TSyntaxPage;

// "Настройки": a list of six pages over the settings and the highlighters' schemes. A page is
// filled when it is first shown and stored on OK only when it was filled. OK writes the settings
// file and the changed schemes and applies the settings to every open document; closing the
// dialog any other way stores nothing and reads the changed schemes from their files again.
class TOptionsDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int PageCount = 6;

    TOptionsDlg(TApp& app, TDesktopAssociations& associations, QWidget* parent);
    ~TOptionsDlg() override;

    // Shows page `index`, filling it first when it has not been.
    void ShowPage(int index);
    int CurrentPage() const;
    void BtnOkClick();
    void btnHelpClick();

    QTreeWidget* TreeView1;
    QLabel* lbTitle;
    QStackedWidget* Notebook1;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QPushButton* btnHelp;

    TEditorPage* EditorPage;
    TSyntaxPage* SyntaxPage;
    TProgramPage* ProgramPage;
    TDebugPage* DebugPage;
    THelpPage* HelpPage;
    TCodePage* CodePage;

    std::array<bool, PageCount> PageLoaded{};

protected:
    void done(int result) override;

private:
    TOptionsPage* Page(int index) const;

    TApp& m_app;
};
