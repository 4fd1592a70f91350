#pragma once

#include <QMainWindow>
#include <QString>

class AutoCloseBrackets;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class TCodeAssist;
class TDocument;
class TMainLayout;

// The one main window: the document tabs and editors, menus, status bar; it creates the
// application-wide stores at start and frees them when it closes.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // `commandLineFile` is opened on first show (empty: none).
    explicit TMainForm(const QString& commandLineFile = QString());
    ~TMainForm() override;

    // Menus, toolbars, dockable panels, the editor panel and the explorer; the commands are
    // Layout->actlMain, also reached by name through Command("actFileSave").
    TMainLayout* Layout = nullptr;
    QTabBar* JvTabDoc = nullptr;
    QStackedWidget* pnEditor = nullptr;
    QLabel* StatusPane1 = nullptr;
    QLabel* StatusPane2 = nullptr;
    QLabel* StatusPane3 = nullptr;
    QLabel* KeyStatus = nullptr;
    QLabel* StatusPane4 = nullptr;
    QMenu* pmOpenPaste = nullptr;
    QString DroppedFile;
    // The code inspector, completion list and hints.
    TCodeAssist* CodeAssist = nullptr;

    // A later start handed this path over: open it and come to the front.
    void OpenHandedOffFile(const QString& path);
    // Offers open / insert / insert name for the first of `paths`, at the mouse position.
    void FilesDropped(const QStringList& paths);
    // Runs the drop menu's items directly (what the popup's items call).
    void OpenDroppedFile();
    void InsertDroppedFile();
    void InsertDroppedFileName();

    // pmViewToolBar, the context menu of the toolbars and panels.
    QMenu* createPopupMenu() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void CreateStatusBar();
    void CurrentDocumentChanged(TDocument* document);
    void UpdateStatus(TDocument* document);

    QString m_commandLineFile;
    bool m_shown = false;
    AutoCloseBrackets* m_autoClose = nullptr;
};
