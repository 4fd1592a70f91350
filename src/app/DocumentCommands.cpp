/*
 * Binds the file and window commands to handlers that act on the app's document set at the moment
 * they are triggered. It also builds the command-state snapshot the command rules read, and fills
 * the open-documents menu. The handlers capture the TDocuments object and the window by reference,
 * so both must outlive the commands. The state is recomputed through SetStateSource. A new
 * computation is asked for whenever the long work changes, the current document changes or its
 * status changes.
 */
#include "app/DocumentCommands.h"

#include "app/EditorViewCommands.h"
#include "core/codemodel/CodeNavigator.h"
#include "core/editing/BookmarkChoice.h"
#include "documents/Document.h"
#include "documents/DocumentTypeMenu.h"
#include "documents/Documents.h"
#include "documents/EditingOperations.h"
#include "ui/App.h"
#include "ui/Commands.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

void WireDocumentCommands(TApp& app) {
    TCommands& c = *app.Commands;
    TDocuments& documents = *app.Documents;
    QMainWindow* window = app.Workbench.Window;
    c.Handle("actFileNew", window, [&documents] { documents.NewDocument(); });
    c.Handle("actFileOpen", window, [&documents] { documents.OpenWithDialog(); });
    // Saving with no current document does nothing.
    c.Handle("actFileSave", window, [&documents] {
        if (TDocument* document = documents.Current())
            documents.SaveReportingErrors(*document);
    });
    c.Handle("actFileSaveAs", window, [&documents] { documents.SaveCurrentAs(); });
    c.Handle("actFileSaveAll", window, [&documents] { documents.SaveAll(); });
    c.Handle("actExit", window, [window] { window->close(); });

    c.Fill("miOpenForms", window,
           [&documents](QMenu* menu) { FillOpenDocumentsMenu(menu, documents); });
    c.Handle("actDuplicate", window, [&documents] { documents.DuplicateCurrent(); });
    c.Handle("actPrevWindow", window, [&documents] { documents.PrevWindow(); });
    c.Handle("actNextWindow", window, [&documents] { documents.NextWindow(); });
    c.Handle("actCloseAll", window, [&documents] { documents.CloseAll(); });
    c.Handle("actClose", window, [&documents] { documents.CloseCurrent(); });

    // The view commands and the document-type menu share this getter. They act on whichever
    // document is current when triggered, not the one current at wiring time.
    const auto currentEditor = [&documents] { return documents.CurrentEditor(); };
    WireEditorViewCommands(c, window, currentEditor);
    FillDocumentTypeMenu(*c.Menu(QStringLiteral("miDocType")), *app.Syntax, currentEditor,
                         [&documents] { documents.Current()->Refresh(); });

    TLongWork& work = app.Work;
    // Before saving, the documents ask the long work whether it is rewriting that path.
    documents.writeHeld = [&work](const QString& path) { return work.Rewrites(path); };
    c.SetStateSource([&documents, &work, &navigator = app.Navigator] {
        return CurrentCommandState(documents, work, navigator);
    });
    // Each of these three signals only schedules an update; the state is read later through the
    // source set above.
    QObject::connect(&work, &TLongWork::Changed, &c, &TCommands::ScheduleUpdate);
    QObject::connect(&documents, &TDocuments::CurrentChanged, &c, &TCommands::ScheduleUpdate);
    QObject::connect(&documents, &TDocuments::StatusChanged, &c, &TCommands::ScheduleUpdate);
}

// The navigation and long-work fields are filled even with no document open. When there is no
// document, the early return leaves every document field at its default.
TCommandState CurrentCommandState(const TDocuments& documents, const TLongWork& work,
                                  const TCodeNavigator& navigator) {
    TCommandState s;
    s.CanGoBack = navigator.BackCount() > 0;
    s.CanGoForward = navigator.ForwardCount() > 0;
    s.Busy = work.Busy();
    // Both find in files and replace in files count as finding in files.
    s.FindingInFiles = work.Current() == TLongWork::Kind::FindInFiles ||
                       work.Current() == TLongWork::Kind::ReplaceInFiles;
    const TDocument* document = documents.Current();
    if (!document)
        return s;
    QsciScintilla* editor = document->Editor;
    s.HasDocument = true;
    s.Modified = document->Modified();
    s.AnyModified = documents.AnyModified();
    s.Selection = document->SelAvail();
    s.CanUndo = editor->isUndoAvailable();
    s.CanRedo = editor->isRedoAvailable();
    // Scintilla answers SCI_CANPASTE with nonzero when the clipboard content can be pasted here.
    s.CanPaste = editor->SendScintilla(QsciScintillaBase::SCI_CANPASTE) != 0;
    s.WordWrap = editor->wrapMode() != QsciScintilla::WrapNone;
    s.SpecialChars = SpecialCharsShown(editor);
    // Each set slot n sets bit n. For example, slots 0 and 3 give the mask 1 | 8 = 9.
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        if (document->IsBookmarkSet(n))
            s.Bookmarks |= 1u << n;
    s.IndentGuides = editor->indentationGuides();
    return s;
}

// The menu is cleared and rebuilt on every fill, so it always matches the current document list.
void FillOpenDocumentsMenu(QMenu* menu, const TDocuments& documents) {
    menu->clear();
    const TDocument* current = documents.Current();
    for (int i = 0; i < documents.Count(); ++i) {
        TDocument* document = documents.Items.at(i);
        QAction* item = menu->addAction(
            QStringLiteral("%1 %2").arg(i + 1).arg(QFileInfo(document->FileName).fileName()));
        item->setCheckable(true);
        item->setChecked(document == current);
        // Choosing an item activates its document. The connection goes away with the action when
        // the menu is next cleared.
        QObject::connect(item, &QAction::triggered, document, &TDocument::Activate);
    }
}
