/*
 * Builds the library panel, puts it in the library dock and ties it both ways to the clip library:
 * each change of the library's names or items refills the panel, and picking a library in the
 * panel loads it. One insert lambda serves the panel's double click, its menu and a drop onto an
 * editor. Drop targets are attached only from DocumentCreated, so WireLibrary must run before
 * documents are made for their editors to take drops.
 */
#include "snippets/LibraryWiring.h"

#include "core/snippets/ClipLibrary.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "snippets/CaretInsertion.h"
#include "snippets/LibraryPanel.h"
#include "snippets/SnippetDropTarget.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/DockPanel.h"

namespace {

// vtLibraryDblClick: the snippet's text at the caret, the caret where its first "|" stood, then
// the call hint as after typing.
void InsertSnippet(TDocuments& documents, const TClipLibrary& library, const QString& label) {
    // When InsertIntoCurrent returns null, no call hint is requested.
    if (TDocument* document =
            InsertIntoCurrent(documents, SnippetInsert(library.GetSnippet(label)), false))
        document->RequestCallHint();
}

} // namespace

void WireLibrary(TApp& app) {
    TClipLibrary& library = *app.ClipLibrary;
    TDocuments& documents = *app.Documents;
    auto* panel = new TLibraryPanel;
    app.Workbench.dpLibrary->SetContent(panel);
    library.SetOnNamesChanged([panel](const QStringList& names) { panel->ShowNames(names); });
    library.SetOnItemsChanged([panel](const QStringList& lines) { panel->ShowItems(lines); });

    // A failed load is shown in a dialog over the panel's window and not rethrown.
    panel->OnLibraryPicked = [&library, &documents, panel](const QString& name) {
        try {
            library.LoadLibrary(name, documents.AnsiCodePage());
        } catch (const std::exception& error) {
            // Deleted or locked since the start: the tree shown stays.
            CurrentDialogs().Error(panel->window(), QString::fromStdString(error.what()));
        }
    };
    // One lambda for the panel and every drop target, so both paths insert in the same way.
    const auto insert = [&documents, &library](const QString& label) {
        InsertSnippet(documents, library, label);
    };
    panel->OnSnippetChosen = insert;
    // The panel is the connection's context, so the connection ends with the panel; each new
    // editor gets its own drop target.
    QObject::connect(
        &documents, &TDocuments::DocumentCreated, panel,
        [insert](TDocument* document) { TSnippetDropTarget::Attach(*document->Editor, insert); });
}
