/*
 * Creates the run and search helpers on the main window and binds their commands. WireRunCommands
 * creates the debug list and the runner and hands the list to the results panel. Its handlers read
 * the global Documents and Options when they fire, and a source request from the debug list opens
 * or picks a document. WireSearchCommands creates the search commands and two result lists, gives
 * them to the results panel and the search object, and forwards each search command to it.
 */
#include "app/FeatureCommands.h"

#include "app/Docks.h"
#include "app/MainForm.h"
#include "app/MainLayout.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "run/DebugList.h"
#include "run/RunController.h"
#include "search/FileResultList.h"
#include "search/FindInFilesDone.h"
#include "search/SearchCommands.h"
#include "ui/Commands.h"
#include "ui/ResultsPanel.h"

#include <Qsci/qsciscintilla.h>

namespace {

// Returns the current document only when it has a file. It returns null when Documents is not set,
// nothing is open, or the current document is untitled.
TDocument* SavedCurrent() {
    if (!Documents || !Documents->HasDocuments() || !Documents->Current()->HasFile)
        return nullptr;
    return Documents->Current();
}

} // namespace

void WireRunCommands(TMainForm& window) {
    TCommands& commands = *window.Layout->actlMain;
    TResultsPanel* results = window.Layout->Docks->dpResult;
    auto* vtDebug = new TDebugList;
    results->SetList(TResultsPanel::Debug, vtDebug);
    // The options are read through the lambda each time it is called, so later settings changes
    // reach the runner.
    auto* runner = new RunController(&window, vtDebug, [] { return RunOptionsFrom(*Options); });
    // Parented to the window, so the runner is destroyed with it.
    runner->setParent(&window);

    // A preview of an untitled document does nothing; the runner says so itself for a missing
    // interpreter.
    commands.Handle("actRun", runner, [runner] {
        TDocument* document = Documents->HasDocuments() ? Documents->Current() : nullptr;
        // An untitled current document, or none, passes an empty file name.
        runner->Run(document && document->HasFile ? document->FileName : QString());
    });
    commands.Handle("actRunExternal", runner, [runner] {
        TDocument* document = SavedCurrent();
        runner->RunExternal(document ? document->FileName : QString());
    });
    commands.Handle("actRunDebug", runner, [runner] {
        if (!Documents->HasDocuments())
            return;
        TDocument* document = Documents->Current();
        // The editor text and the editor itself are passed along with the name, so unsaved content
        // can be checked. An untitled document passes an empty name.
        runner->RunDebug(document->HasFile ? document->FileName : QString(),
                         document->Editor->text(), document->Editor);
    });
    QObject::connect(runner, &RunController::CheckFinished, results,
                     [results] { results->ShowTab(TResultsPanel::Debug); });
    QObject::connect(
        vtDebug, &TDebugList::SourceRequested, &window, [](const QString& fileName, int line) {
            // An empty file name means the current document, and any other name is opened through
            // the document set. Only a positive line is shown, at column 1.
            TDocument* document = fileName.isEmpty()
                                      ? (Documents->HasDocuments() ? Documents->Current() : nullptr)
                                      : Documents->OpenFile(fileName);
            if (document && line > 0)
                ShowHit(document->Editor, line, 1);
        });
}

void WireSearchCommands(TMainForm& window) {
    TCommands& commands = *window.Layout->actlMain;
    TResultsPanel* results = window.Layout->Docks->dpResult;
    auto* search = new TSearchCommands(&window);
    auto* found = new TFileResultList(false);
    auto* replaced = new TFileResultList(true);
    results->SetList(TResultsPanel::FindInFiles, found);
    results->SetList(TResultsPanel::ReplaceInFiles, replaced);
    // Panel bundles the find-in-files action, the results panel, its tab widget and both result
    // lists.
    search->Panel = {commands.Command("actFindFiles"), results, results->JvTabResult, found,
                     replaced};
    search->AttachResultList(found);
    search->AttachResultList(replaced);

    commands.Handle("actFind", search, [search] { search->Find(); });
    commands.Handle("actReplace", search, [search] { search->Replace(); });
    commands.Handle("actFindNext", search, [search] { search->FindNext(); });
    commands.Handle("actFindBack", search, [search] { search->FindBack(); });
    commands.Handle("actGoto", search, [search] { search->GoTo(); });
    // The find-in-files command forwards its checked state.
    commands.Handle("actFindFiles", search, [search](bool checked) { search->FindFiles(checked); });
}
