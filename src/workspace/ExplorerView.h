#pragma once

#include <QWidget>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QToolBar;
class QTreeView;
class TExplorerModel;

// The file explorer under the editors: one folder of the disk as a flat list, with the way up,
// a folder choice, the ten filters and a context menu that opens, renames, deletes, makes
// folders and shows properties.
class TExplorerView : public QWidget {
    Q_OBJECT
public:
    explicit TExplorerView(QWidget* parent = nullptr);

    // Called with the path of a file the user opens.
    std::function<void(const QString&)> OnOpenFile;
    // Called with each folder listed.
    std::function<void(const QString&)> OnFolderListed;

    // Lists `folder` (ending with "/") with the chosen filter.
    void ListExplorerFolder(const QString& folder);
    QString Folder() const;
    TExplorerModel* Model() const { return m_model; }
    // The row with the keyboard focus, -1 for none.
    int FocusedRow() const;

    // A folder row lists that folder; a file row goes to OnOpenFile.
    void OpenFocused();
    // Lists the folder one level up; nothing at the root.
    void GoUp();
    // Lists a folder picked in the folder dialog.
    void ChooseFolder();
    // Lists the folder again.
    void Refresh();
    void RenameFocused();
    // Deletes the focused file (never a folder) once the user agrees, to the desktop's trash
    // where there is one.
    void DeleteFocused();
    void NewFolder();
    void ShowProperties();
    // pmExplorer's rule: the entries that need a row are enabled with one, "Удалить" only for
    // a file.
    void UpdateMenu();

    QToolBar* tbExplorer;
    QAction* btnChooseFolder;
    QAction* btnUp;
    QComboBox* cbExplorerFilter;
    QLabel* pnExplorer;
    QTreeView* vtExplorerFile;
    QMenu* pmExplorer;
    QAction* miExplorerOpen;
    QAction* miExplorerRename;
    QAction* miExplorerDelete;
    QAction* miExplorerNewFolder;
    QAction* miExplorerRefresh;
    QAction* miExplorerProperty;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateToolbar();
    void CreateList();
    void CreateMenu();
    void KeepColumnMinimum(int column, int size);

    TExplorerModel* m_model;
};
