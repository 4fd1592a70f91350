#pragma once

#include <QObject>

class QMainWindow;
class TCommands;
class TDockPanel;
class TResultsPanel;

// The dockable panels around the editors: "Мой компьютер" above "Инспектр кода" on the left,
// "Менеджер проектов" above "Библиотека" on the right, "Результаты" at the bottom. Each panel's
// show switch is registered as miShow<Role>.
class TDocks : public QObject {
    Q_OBJECT
public:
    TDocks(TCommands& commands, QMainWindow* window);

    TDockPanel* dpMyComputer; // prepared files
    TDockPanel* dpCode;       // code inspector
    TDockPanel* dpProject;    // project tree
    TDockPanel* dpLibrary;    // snippet library
    TResultsPanel* dpResult;

    // The width the side panels start with, and the height of the results panel.
    static constexpr int kSideWidth = 185;
    static constexpr int kResultsHeight = 150;
};
