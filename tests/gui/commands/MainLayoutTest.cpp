// Where the panels and toolbars sit, their show switches, the results panel's tabs, the
// explorer splitter's collapse rule and the status-bar hint.
#include "app/MainLayout.h"
#include "app/Docks.h"
#include "app/MainForm.h"
#include "app/Toolbars.h"
#include "support/AppFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"
#include "ui/Commands.h"
#include "ui/DockPanel.h"
#include "ui/ExplorerPanel.h"
#include "ui/ResultsPanel.h"

#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Each test gets the fixture's window sized to 1280 by 800, shown, and waited on until exposed,
// because the checks on y, x, width and isVisible only hold once the window has been laid out on
// screen.
class MainLayoutTest : public AppFixture {
protected:
    // Both references are bound when the fixture is built and point into objects reached through
    // the window, so they stay usable for as long as the fixture's window lives.
    TMainLayout& layout = *window.Layout;
    TDocks& docks = *layout.Docks;

    void SetUp() override {
        window.resize(1280, 800);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST_F(MainLayoutTest, PanelsSitInTheirDocks) {
    // One row for each dock panel: the panel, its expected object name and title, the area it
    // starts in, and the areas it may be moved to.
    struct Case {
        TDockPanel* panel;
        const char* name;
        const char* title;
        Qt::DockWidgetArea area;
        Qt::DockWidgetAreas allowed;
    };
    // The four side panels may move only between left and right; the results panel may also go to
    // the bottom, where it starts.
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    const Case cases[] = {
        {docks.dpMyComputer, "dpMyComputer", "Мой компьютер", Qt::LeftDockWidgetArea, sides},
        {docks.dpCode, "dpCode", "Инспектр кода", Qt::LeftDockWidgetArea, sides},
        {docks.dpProject, "dpProject", "Менеджер проектов", Qt::RightDockWidgetArea, sides},
        {docks.dpLibrary, "dpLibrary", "Библиотека", Qt::RightDockWidgetArea, sides},
        {docks.dpResult, "dpResult", "Результаты", Qt::BottomDockWidgetArea,
         sides | Qt::BottomDockWidgetArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.panel->objectName(), c.name);
        EXPECT_EQ(c.panel->windowTitle(), c.title);
        EXPECT_EQ(window.dockWidgetArea(c.panel), c.area);
        EXPECT_EQ(c.panel->allowedAreas(), c.allowed);
        EXPECT_TRUE(c.panel->isVisible());
    }
    // "Мой компьютер" above the inspector, the project tree above the library.
    EXPECT_LT(docks.dpMyComputer->y(), docks.dpCode->y());
    EXPECT_LT(docks.dpProject->y(), docks.dpLibrary->y());
    // The left column takes exactly TDocks::kSideWidth, even at this 1280-pixel window width.
    EXPECT_EQ(docks.dpMyComputer->width(), TDocks::kSideWidth);
}

TEST_F(MainLayoutTest, ToolbarsSitInTheirRows) {
    const TToolbars& t = *layout.Toolbars;
    // tbFormat is left out here because it sits in the editor dock's toolbar area, not the
    // window's.
    for (QToolBar* bar : {t.tbStandard, t.tbWorkingSet, t.tbEdit, t.tbRun, t.tbNavigation})
        EXPECT_EQ(window.toolBarArea(bar), Qt::TopToolBarArea) << bar->objectName().toStdString();
    // Equal y means the same row: Standard and WorkingSet share the first row, while Edit, Run and
    // Navigation share a lower second row.
    EXPECT_EQ(t.tbStandard->y(), t.tbWorkingSet->y());
    EXPECT_LT(t.tbStandard->y(), t.tbEdit->y());
    EXPECT_EQ(t.tbEdit->y(), t.tbRun->y());
    EXPECT_EQ(t.tbEdit->y(), t.tbNavigation->y());
    // "Форматирование" sits above the editors, under the document tabs.
    EXPECT_EQ(t.tbFormat->window(), &window);
    // tbFormat still belongs to the main window, yet it is placed in pnEditorDock's top area.
    // Comparing mapped y values puts it below JvTabDoc.
    EXPECT_EQ(layout.pnEditorDock->toolBarArea(t.tbFormat), Qt::TopToolBarArea);
    EXPECT_GT(t.tbFormat->mapTo(&window, QPoint()).y(),
              window.JvTabDoc->mapTo(&window, QPoint()).y());
}

TEST_F(MainLayoutTest, ViewSwitchesShowAndHideAndFollowTheVisibility) {
    // Each View command is paired with the panel or toolbar it shows and hides.
    const std::pair<const char*, QWidget*> switches[] = {
        {"miShowCode", docks.dpCode},
        {"miShowMyComputer", docks.dpMyComputer},
        {"miShowLibrary", docks.dpLibrary},
        {"miShowProject", docks.dpProject},
        {"miShowResult", docks.dpResult},
        {"miShowStandard", layout.Toolbars->tbStandard},
        {"miShowEdit", layout.Toolbars->tbEdit},
        {"miShowFormat", layout.Toolbars->tbFormat},
        {"miShowWorkingSet", layout.Toolbars->tbWorkingSet},
        {"miShowRun", layout.Toolbars->tbRun},
        {"miShowNavigation", layout.Toolbars->tbNavigation},
    };
    // Update runs first so every switch starts out enabled and checked, matching the widgets the
    // fixture has just shown.
    layout.actlMain->Update();
    for (const auto& [name, widget] : switches) {
        SCOPED_TRACE(name);
        QAction* show = Command(name);
        EXPECT_TRUE(show->isEnabled());
        EXPECT_TRUE(show->isChecked());
        // Each trigger flips both the widget's visibility and the check mark, so two triggers
        // leave the widget visible again before the outside hide and show below.
        show->trigger();
        EXPECT_FALSE(widget->isVisible());
        EXPECT_FALSE(show->isChecked());
        show->trigger();
        EXPECT_TRUE(widget->isVisible());
        // Closing the panel or toolbar by other means unchecks it too.
        widget->hide();
        EXPECT_FALSE(show->isChecked());
        widget->show();
        EXPECT_TRUE(show->isChecked());
    }
}

TEST_F(MainLayoutTest, ResultsPanelHoldsThreeTabsOverItsLists) {
    TResultsPanel& results = *docks.dpResult;
    ASSERT_EQ(results.JvTabResult->count(), 3);
    EXPECT_EQ(results.JvTabResult->tabText(0), "Отладка");
    EXPECT_EQ(results.JvTabResult->tabText(1), "Поиск в файлах");
    EXPECT_EQ(results.JvTabResult->tabText(2), "Замена в файлах");
    EXPECT_EQ(results.JvTabResult->currentIndex(), TResultsPanel::Debug);

    // SetList puts this label in as the FindInFiles list, and List hands back the same pointer.
    auto* found = new QLabel("found");
    results.SetList(TResultsPanel::FindInFiles, found);
    EXPECT_EQ(results.List(TResultsPanel::FindInFiles), found);
    // The panel is hidden first, so ShowTab has to reopen the dock as well as pick the tab. The
    // list then becomes visible along with it.
    results.hide();
    results.ShowTab(TResultsPanel::FindInFiles);
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(results.JvTabResult->currentIndex(), TResultsPanel::FindInFiles);
    EXPECT_TRUE(found->isVisible());
}

TEST_F(MainLayoutTest, ExplorerCollapsesAndExpandsByItsHeaderAndTheSplitter) {
    TExplorerPanel& explorer = *layout.pnlExplorer;
    EXPECT_EQ(explorer.objectName(), "pnlExplorer");
    EXPECT_FALSE(explorer.Expanded()); // collapsed after start
    EXPECT_EQ(explorer.height(), TExplorerPanel::kCollapsedHeight);

    // The header button and a click anywhere on pnHeader both toggle, switching between the two
    // fixed heights.
    explorer.sbExplorer->click();
    EXPECT_TRUE(explorer.Expanded());
    EXPECT_EQ(explorer.height(), TExplorerPanel::kExpandedHeight);
    QTest::mouseClick(explorer.pnHeader, Qt::LeftButton);
    EXPECT_FALSE(explorer.Expanded());
    EXPECT_EQ(explorer.height(), TExplorerPanel::kCollapsedHeight);

    // Dragging the splitter: 29 pixels count as expanded, 28 as collapsed.
    const QList<int> sizes = layout.Splitter1->sizes();
    // The two pane sizes are added up so each setSizes keeps the splitter's overall size. For
    // example, height 29 gives sizes {total - 29, 29}.
    const int total = sizes[0] + sizes[1];
    for (const auto& [height, expanded] :
         {std::pair{29, true}, std::pair{28, false}, std::pair{120, true}}) {
        layout.Splitter1->setSizes({total - height, height});
        // The signal is emitted by hand, as a drag would emit it, so the panel's handler runs.
        // Index 1 is the handle between the two panes.
        emit layout.Splitter1->splitterMoved(total - height, 1);
        // The panel keeps the dragged height, while Expanded and the content's visibility follow
        // the 29-pixel threshold. The 120 case is expanded without being the full kExpandedHeight.
        EXPECT_EQ(explorer.height(), height);
        EXPECT_EQ(explorer.Expanded(), expanded) << height;
        EXPECT_EQ(explorer.Content()->isVisible(), expanded) << height;
    }
    // One click then collapses from any height, the next expands to the full height.
    explorer.sbExplorer->click();
    EXPECT_EQ(explorer.height(), TExplorerPanel::kCollapsedHeight);
    explorer.sbExplorer->click();
    EXPECT_EQ(explorer.height(), TExplorerPanel::kExpandedHeight);
}

TEST_F(MainLayoutTest, ExplorerContentIsPutInUnderTheHeader) {
    auto* list = new QLabel("files");
    layout.pnlExplorer->SetContent(list);
    EXPECT_EQ(layout.pnlExplorer->Content(), list);
    // The new content starts hidden because the explorer starts collapsed; Toggle expands it.
    EXPECT_FALSE(list->isVisible());
    layout.pnlExplorer->Toggle();
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(list->mapTo(&window, QPoint()).y(),
              layout.pnlExplorer->pnHeader->mapTo(&window, QPoint()).y());
}

TEST_F(MainLayoutTest, TheHintOfACommandShowsInItsPane) {
    // The command's status tip is sent straight to the window as a QStatusTipEvent, as hovering a
    // menu entry would send it. It lands in StatusPane4 while StatusPane1 stays shown.
    QStatusTipEvent tip(Command("actFileNew")->statusTip());
    QApplication::sendEvent(&window, &tip);
    EXPECT_EQ(window.StatusPane4->text(), "Создать новый документ");
    EXPECT_TRUE(window.StatusPane1->isVisible());
}

TEST_F(MainLayoutTest, StatusPanesStandInOrder) {
    QList<QWidget*> panes;
    for (const char* name :
         {"StatusPane1", "StatusPane2", "StatusPane3", "KeyStatus", "StatusPane4"})
        panes << window.findChild<QLabel*>(name);
    // Each neighbouring pair is checked. The ASSERT stops the test on a name findChild did not
    // find, before x is read from a null pointer.
    for (int i = 0; i + 1 < panes.size(); ++i) {
        ASSERT_TRUE(panes[i] && panes[i + 1]);
        EXPECT_LT(panes[i]->x(), panes[i + 1]->x()) << i;
    }
    // The starting texts, shown before any document is open.
    EXPECT_EQ(window.KeyStatus->text(), "CAPS");
    EXPECT_EQ(window.StatusPane1->text(), "Строк 0 : 0  Позиция 0  Выделено 0");
}

TEST_F(MainLayoutTest, ToolbarAndPanelContextMenuListsTheToolbarSwitches) {
    // The menu from createPopupMenu is deleted through unique_ptr. Its six entries are the toolbar
    // switches only, with no panel switches, and they start with Standard.
    std::unique_ptr<QMenu> menu(window.createPopupMenu());
    EXPECT_EQ(menu->objectName(), "pmViewToolBar");
    EXPECT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(menu->actions().first(), Command("miShowStandard"));
}

} // namespace
