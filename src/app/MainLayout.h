#pragma once

#include <QObject>

class QMainWindow;
class QMenu;
class QSplitter;
class QTabBar;
class QWidget;
class TCommands;
class TDocks;
class TEditorMenu;
class TExplorerPanel;
class TToolbars;

// What the main window shows around its documents: the command list actlMain, the main menu,
// the toolbars, the dockable panels, and the centre (from top to bottom the document tab bar, a
// 4-pixel gap, the editor panel with the "Форматирование" toolbar over the editors, the splitter
// Splitter1 and the file explorer panel).
class TMainLayout : public QObject {
    Q_OBJECT
public:
    // `tabs` is the document tab bar, `editors` the stack of document editors.
    TMainLayout(QMainWindow* window, QTabBar* tabs, QWidget* editors);

    // pmViewToolBar, the context menu of the toolbars and panels: the toolbar switches. A new
    // menu for each request, as QMainWindow::createPopupMenu hands it over.
    QMenu* CreateViewToolBarMenu(QWidget* parent) const;

    TCommands* actlMain;
    TToolbars* Toolbars;
    TDocks* Docks;
    TEditorMenu* EditorMenu;
    // The editor panel's own small dock holding the formatting toolbar around the editors.
    QMainWindow* pnEditorDock;
    QSplitter* Splitter1;
    TExplorerPanel* pnlExplorer;
};
