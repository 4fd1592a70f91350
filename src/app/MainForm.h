#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

class AutoCloseBrackets;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class TApp;
class TDocument;
class TMainLayout;

// The one main window: the document tabs and editors, menus, toolbars, panels and status bar.
// It holds no store: BuildApp puts the stores in the application object and wires the
// subsystems into the places the window offers.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    // Builds the layout and registers the commands and the window's places in `app`.
    explicit TMainForm(TApp& app);
    ~TMainForm() override;

    // Menus, toolbars, dockable panels, the editor panel and the explorer; the commands are
    // Layout->actlMain.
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

    // Follows the document set of the application object: status bar, dropped files, automatic
    // closing brackets, the editor menu.
    void AttachDocuments();
    // Once the window is first on the screen, `messages` show, then `file` opens, then the
    // `steps` run in order (reopening documents, offering recovery copies).
    void OnFirstShow(const QString& file, const QStringList& messages,
                     QList<std::function<void()>> steps);

    // A later start handed this path over: open it and come to the front.
    void OpenHandedOffFile(const QString& path);
    // Offers open / insert / insert name for the first of `paths`, at the mouse position.
    void FilesDropped(const QStringList& paths);
    // Runs the drop menu's items directly (what the popup's items call).
    void OpenDroppedFile();
    void InsertDroppedFile();
    void InsertDroppedFileName();

    // The writes of the end of a session (window placement, search settings, recent files, the
    // working set and its layout); a refused write is reported. Runs once, when the window
    // closes or, failing that, when it is freed.
    void FormClose();

    // pmViewToolBar, the context menu of the toolbars and panels.
    QMenu* createPopupMenu() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormShow();
    void CreateStatusBar();
    void CreateDropMenu();
    void CurrentDocumentChanged(TDocument* document);
    void UpdateStatus(TDocument* document);

    TApp& m_app;
    QString m_firstShowFile;
    QStringList m_firstShowMessages;
    QList<std::function<void()>> m_firstShowSteps;
    bool m_shown = false;
    bool m_closed = false;
    AutoCloseBrackets* m_autoClose = nullptr;
};
