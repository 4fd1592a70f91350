/*
 * Builds everything around the documents in a fixed order: the icon theme, the command list and
 * its main-menu entries, and the vertical splitter. The splitter's upper part holds the tab bar
 * above a nested QMainWindow that holds the editors, and its lower part the explorer. The
 * toolbars, the dockable panels and the menu bar come after.
 */
#include "app/MainLayout.h"

#include "app/Docks.h"
#include "app/IconTheme.h"
#include "app/MainMenu.h"
#include "app/Toolbars.h"
#include "ui/Commands.h"
#include "ui/EditorMenu.h"
#include "ui/ExplorerPanel.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

TMainLayout::TMainLayout(QMainWindow* window, QTabBar* tabs, QWidget* editors) : QObject(window) {
    UseIconTheme();
    actlMain = new TCommands(window);
    AddMainMenuEntries(*actlMain);
    EditorMenu = new TEditorMenu(*actlMain);

    Splitter1 = new QSplitter(Qt::Vertical, window);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setChildrenCollapsible(false);
    auto* editorArea = new QWidget(Splitter1);
    auto* column = new QVBoxLayout(editorArea);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pnEditorDock = new QMainWindow(editorArea);
    pnEditorDock->setObjectName("pnEditorDock");
    // Qt::Widget makes the inner main window a child widget inside the column rather than a
    // top-level window, so it can carry toolbars beside the editors.
    pnEditorDock->setWindowFlags(Qt::Widget);
    pnEditorDock->setCentralWidget(editors);
    column->addWidget(tabs);
    column->addSpacing(4);
    column->addWidget(pnEditorDock, 1);
    Splitter1->addWidget(editorArea);
    pnlExplorer = new TExplorerPanel(Splitter1);
    // On a resize only the editor area grows or shrinks; the explorer keeps its height.
    Splitter1->setStretchFactor(0, 1);
    Splitter1->setStretchFactor(1, 0);
    // The explorer starts collapsed, showing only its header.
    pnlExplorer->SetExpanded(false);
    window->setCentralWidget(Splitter1);

    Toolbars = new TToolbars(*actlMain, window, pnEditorDock);
    Docks = new TDocks(*actlMain, window);
    BuildMainMenu(*actlMain, window->menuBar());
}

// The menu lists the same QAction objects as miToolbars, so a toggle made in either shows checked
// in both.
QMenu* TMainLayout::CreateViewToolBarMenu(QWidget* parent) const {
    auto* menu = new QMenu(parent);
    menu->setObjectName("pmViewToolBar");
    menu->addActions(actlMain->Menu("miToolbars")->actions());
    return menu;
}
