/*
 * Puts five dock panels around the main window and registers a show command for each. Four plain
 * side panels come from AddSidePanel, and the results panel is added at the bottom. The corners
 * are set so the side areas run the full height, starting sizes are applied, and each panel's
 * toggle action is adopted as a command.
 */
#include "app/Docks.h"

#include "ui/Commands.h"
#include "ui/ResultsPanel.h"

#include <QMainWindow>

namespace {

TDockPanel* AddSidePanel(QMainWindow* window, Qt::DockWidgetArea area, const QString& name,
                         const QString& caption) {
    auto* panel = new TDockPanel(name, caption, window);
    // Side panels may only be moved between the left and right areas, never to the bottom.
    panel->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Panels added to the same area with Qt::Vertical stack top to bottom in the order they are
    // added. That puts dpMyComputer above dpCode, and dpProject above dpLibrary.
    window->addDockWidget(area, panel, Qt::Vertical);
    return panel;
}

} // namespace

// TDocks is parented to the window, so it is destroyed with it.
TDocks::TDocks(TCommands& commands, QMainWindow* window) : QObject(window) {
    dpMyComputer = AddSidePanel(window, Qt::LeftDockWidgetArea, "dpMyComputer", "Мой компьютер");
    dpCode = AddSidePanel(window, Qt::LeftDockWidgetArea, "dpCode", "Инспектр кода");
    dpProject = AddSidePanel(window, Qt::RightDockWidgetArea, "dpProject", "Менеджер проектов");
    dpLibrary = AddSidePanel(window, Qt::RightDockWidgetArea, "dpLibrary", "Библиотека");

    dpResult = new TResultsPanel(window);
    dpResult->setAllowedAreas(Qt::BottomDockWidgetArea | Qt::LeftDockWidgetArea |
                              Qt::RightDockWidgetArea);
    window->addDockWidget(Qt::BottomDockWidgetArea, dpResult);

    // The side docks take the full height; the results panel sits between them.
    window->setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window->setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // Sizing one panel per side sets the width of that whole area, 185 px each.
    window->resizeDocks({dpMyComputer, dpProject}, {kSideWidth, kSideWidth}, Qt::Horizontal);
    window->resizeDocks({dpResult}, {kResultsHeight}, Qt::Vertical);

    // Each dock's own toggle action, which Qt keeps checked while the panel is visible, is
    // registered under the command name with the given text.
    commands.Adopt("miShowCode", dpCode->toggleViewAction(), "Инспектор кода");
    commands.Adopt("miShowMyComputer", dpMyComputer->toggleViewAction(), "Мой компьютер");
    commands.Adopt("miShowLibrary", dpLibrary->toggleViewAction(), "Библиотека");
    commands.Adopt("miShowProject", dpProject->toggleViewAction(), "Менеджер проектов");
    commands.Adopt("miShowResult", dpResult->toggleViewAction(), "Результаты");
}
