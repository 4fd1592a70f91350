#pragma once

#include "ui/DockPanel.h"

class QStackedWidget;
class QTabBar;

// The panel "Результаты": the tab bar JvTabResult over the lists of the check messages
// ("Отладка"), of find in files ("Поиск в файлах") and of replace in files ("Замена в файлах").
class TResultsPanel : public TDockPanel {
    Q_OBJECT
public:
    enum Tab { Debug = 0, FindInFiles = 1, ReplaceInFiles = 2 };

    explicit TResultsPanel(QWidget* parent);

    // Puts the list of a tab in place (vtDebug, vtFindInFiles, vtReplaceInFiles); the panel
    // takes ownership of it.
    void SetList(Tab tab, QWidget* list);
    QWidget* List(Tab tab) const;
    // Shows the panel with that tab selected.
    void ShowTab(Tab tab);

    QTabBar* JvTabResult;

private:
    QStackedWidget* m_lists;
};
