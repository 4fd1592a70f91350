#include "search/SearchWiring.h"

#include "search/FileResultList.h"
#include "search/SearchCommands.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/ResultsPanel.h"

#include <QMainWindow>

// Creates the search commands for the main window, gives the results panel one list for find hits
// and one for replace hits, fills Panel with the toggle action, the panel, its tab control and
// both lists, and routes the menu commands to the command object.
void WireSearch(TApp& app) {
    TCommands& commands = *app.Commands;
    TResultsPanel* results = app.Workbench.dpResult;
    auto* search =
        new TSearchCommands(app.Workbench.Window, *app.Documents, *app.Options, app.Work);
    auto* found = new TFileResultList(false);
    auto* replaced = new TFileResultList(true);
    results->SetList(TResultsPanel::FindInFiles, found);
    results->SetList(TResultsPanel::ReplaceInFiles, replaced);
    // Panel is filled before any command is connected, because FindInFilesEnded writes a run's
    // results through it.
    search->Panel = {commands.Command("actFindFiles"), results, results->JvTabResult, found,
                     replaced};
    search->AttachResultList(found);
    search->AttachResultList(replaced);

    commands.Handle("actFind", search, [search] { search->Find(); });
    commands.Handle("actReplace", search, [search] { search->Replace(); });
    commands.Handle("actFindNext", search, [search] { search->FindNext(); });
    commands.Handle("actFindBack", search, [search] { search->FindBack(); });
    commands.Handle("actGoto", search, [search] { search->GoTo(); });
    commands.Handle("actFindFiles", search, [search](bool checked) { search->FindFiles(checked); });
}
