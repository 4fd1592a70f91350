/*
 * Puts a TExplorerView into the explorer panel and connects it to the documents and options.
 * Opening a file collapses the panel before the document opens, and every folder listed is written
 * to the options. It then lists the start folder.
 */
#include "workspace/ExplorerWiring.h"

#include "core/settings/Options.h"
#include "core/workspace/ExplorerListing.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/ExplorerPanel.h"
#include "workspace/ExplorerView.h"

#include <QFileInfo>

namespace {

// MyComputerLastFolder picks the last folder listed; otherwise the fixed folder from the settings
// is used. An empty or missing folder falls back to `home`.
QString StartFolder(const TOptions& options, const QString& home) {
    const QString chosen =
        options.MyComputerLastFolder ? options.ExplorerLastFolder : options.MyComputerFolder;
    return !chosen.isEmpty() && QFileInfo(chosen).isDir() ? chosen : home;
}

} // namespace

void WireExplorer(TApp& app, const QString& startFolder) {
    TExplorerPanel* panel = app.Workbench.pnlExplorer;
    auto* explorer = new TExplorerView;
    panel->SetContent(explorer);
    explorer->OnOpenFile = [panel, &documents = *app.Documents](const QString& path) {
        panel->SetExpanded(false);
        documents.OpenFile(path);
    };
    explorer->OnFolderListed = [&options = *app.Options](const QString& folder) {
        options.ExplorerLastFolder = folder;
    };
    // A given `startFolder` is used as is, without the existence check StartFolder applies.
    explorer->ListExplorerFolder(ExplorerFolderPath(
        startFolder.isEmpty() ? StartFolder(*app.Options, app.Home) : startFolder));
}
