#include "workspace/ExplorerWiring.h"

#include "core/workspace/ExplorerListing.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/ExplorerPanel.h"
#include "workspace/ExplorerView.h"

void WireExplorer(TApp& app, const QString& startFolder) {
    TExplorerPanel* panel = app.Workbench.pnlExplorer;
    auto* explorer = new TExplorerView;
    panel->SetContent(explorer);
    explorer->OnOpenFile = [panel, &documents = *app.Documents](const QString& path) {
        panel->SetExpanded(false);
        documents.OpenFile(path);
    };
    explorer->ListExplorerFolder(ExplorerFolderPath(startFolder));
}
