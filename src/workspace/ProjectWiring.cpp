/*
 * Builds the project panel, puts it in its dock panel, makes it watch the main window's close, and
 * routes the six project commands to its methods.
 */
#include "workspace/ProjectWiring.h"

#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/DockPanel.h"
#include "workspace/ProjectPanel.h"

#include <QMainWindow>
#include <QMenu>

void WireProjects(TApp& app) {
    QMainWindow* window = app.Workbench.Window;
    TCommands& c = *app.Commands;
    // The context menu's entries come from the menu found by the object name "miProject".
    auto* panel = new TProjectPanel(*app.Project, *app.Documents, c,
                                    window->findChild<QMenu*>(QStringLiteral("miProject")));
    app.Workbench.dpProject->SetContent(panel);
    // Without this filter the panel would never see the window's Close event, and a modified
    // project could be closed unasked.
    window->installEventFilter(panel);

    c.Handle("actNewProject", panel, [panel] { panel->NewProject(); });
    c.Handle("actOpenProject", panel, [panel] { panel->OpenProject(); });
    c.Handle("actSaveProject", panel, [panel] { panel->SaveProject(); });
    c.Handle("actSaveAsProject", panel, [panel] { panel->SaveAsProject(); });
    c.Handle("actAddModule", panel, [panel] { panel->AddModule(); });
    c.Handle("actDeleteModule", panel, [panel] { panel->DeleteModule(); });
}
