#include "run/RunWiring.h"

#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"
#include "run/DebugList.h"
#include "run/RunController.h"
#include "search/FindInFilesDone.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/ResultsPanel.h"

#include <QMainWindow>
#include <Qsci/qsciscintilla.h>

// Creates the Отладка list and the RunController, parented to the main window. It binds actRun,
// actRunExternal and actRunDebug to it, and sends a double-clicked message's file and line back to
// an editor. The options lambda converts TOptions at each command, so changed settings apply to
// the next run.
void WireRun(TApp& app) {
    TCommands& commands = *app.Commands;
    TDocuments& documents = *app.Documents;
    TResultsPanel* results = app.Workbench.dpResult;
    auto* vtDebug = new TDebugList;
    results->SetList(TResultsPanel::Debug, vtDebug);
    auto* runner = new RunController(
        app.Workbench.Window, vtDebug,
        [&options = *app.Options] { return RunOptionsFrom(options); }, app.Clock, app.Work,
        app.HomePath(QStringLiteral("PreviewFiles.txt")));

    // The path of the current document once it has a file; empty otherwise.
    const auto savedPath = [&documents] {
        const TDocument* document = documents.Current();
        // A document that was never saved gives an empty path, which Run and RunExternal refuse
        // without a message.
        return document && document->HasFile ? document->FileName : QString();
    };
    // A preview of an untitled document does nothing; the runner says so itself for a missing
    // interpreter.
    commands.Handle("actRun", runner, [runner, savedPath] { runner->Run(savedPath()); });
    commands.Handle("actRunExternal", runner,
                    [runner, savedPath] { runner->RunExternal(savedPath()); });
    // The check needs only a current document: its editor text is checked even when it has no
    // file.
    commands.Handle("actRunDebug", runner, [runner, &documents, savedPath] {
        if (TDocument* document = documents.Current())
            runner->RunDebug(savedPath(), EditorText(*document->Editor), document->Editor);
    });
    QObject::connect(runner, &RunController::CheckFinished, results,
                     [results] { results->ShowTab(TResultsPanel::Debug); });
    // The caret goes to the message's line and keeps its column.
    QObject::connect(vtDebug, &TDebugList::SourceRequested, runner,
                     [&documents](const QString& fileName, int line) {
                         // An empty file name means a message about the untitled document that was
                         // checked, so the current one is used. Otherwise the file is opened or
                         // brought forward.
                         TDocument* document = fileName.isEmpty() ? documents.Current()
                                                                  : documents.OpenFile(fileName);
                         // A line of zero or less means the message names no line, so the caret is
                         // not moved.
                         if (!document || line <= 0)
                             return;
                         const int column = TEditorPositions(*document->Editor).Caret().Column;
                         ShowHit(document->Editor, line, column + 1);
                     });
}
