#include "app/DocumentCommands.h"

#include "app/EditorViewCommands.h"
#include "core/editing/BookmarkChoice.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditingOperations.h"
#include "ui/Commands.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <Qsci/qsciscintilla.h>

namespace {

QsciScintilla* CurrentEditor() {
    return Documents && Documents->HasDocuments() ? Documents->Current()->Editor : nullptr;
}

} // namespace

void WireDocumentCommands(TCommands& c, QMainWindow* window) {
    c.Handle("actFileNew", window, [] { Documents->NewDocument(); });
    c.Handle("actFileOpen", window, [] { Documents->OpenWithDialog(); });
    c.Handle("actFileSave", window, [] {
        if (Documents->HasDocuments())
            Documents->SaveReportingErrors(*Documents->Current());
    });
    c.Handle("actFileSaveAs", window, [] { Documents->SaveCurrentAs(); });
    c.Handle("actFileSaveAll", window, [] { Documents->SaveAll(); });
    c.Handle("actExit", window, [window] { window->close(); });

    c.Fill("miOpenForms", window, FillOpenDocumentsMenu);
    c.Handle("actDuplicate", window, [] { Documents->DuplicateCurrent(); });
    c.Handle("actPrevWindow", window, [] { Documents->PrevWindow(); });
    c.Handle("actNextWindow", window, [] { Documents->NextWindow(); });
    c.Handle("actCloseAll", window, [] { Documents->CloseAll(); });
    c.Handle("actClose", window, [] { Documents->CloseCurrent(); });

    WireEditorViewCommands(c, window, CurrentEditor);

    c.SetStateSource(CurrentCommandState);
    QObject::connect(Documents, &TDocuments::CurrentChanged, &c, &TCommands::ScheduleUpdate);
    QObject::connect(Documents, &TDocuments::StatusChanged, &c, &TCommands::ScheduleUpdate);
}

TCommandState CurrentCommandState() {
    TCommandState s;
    if (!Documents || !Documents->HasDocuments())
        return s;
    const TDocument* document = Documents->Current();
    QsciScintilla* editor = document->Editor;
    s.HasDocument = true;
    s.Modified = document->Modified();
    s.AnyModified = Documents->AnyModified();
    s.Selection = document->SelAvail();
    s.CanUndo = editor->isUndoAvailable();
    s.CanRedo = editor->isRedoAvailable();
    s.CanPaste = editor->SendScintilla(QsciScintillaBase::SCI_CANPASTE) != 0;
    s.WordWrap = editor->wrapMode() != QsciScintilla::WrapNone;
    s.SpecialChars = SpecialCharsShown(editor);
    for (int n = 0; n < kBookmarkSlotCount; ++n)
        if (document->IsBookmarkSet(n))
            s.Bookmarks |= 1u << n;
    s.IndentGuides = editor->indentationGuides();
    return s;
}

void FillOpenDocumentsMenu(QMenu* menu) {
    menu->clear();
    const TDocument* current = Documents->HasDocuments() ? Documents->Current() : nullptr;
    for (int i = 0; i < Documents->Count(); ++i) {
        TDocument* document = Documents->Items.at(i);
        QAction* item = menu->addAction(
            QStringLiteral("%1 %2").arg(i + 1).arg(QFileInfo(document->FileName).fileName()));
        item->setCheckable(true);
        item->setChecked(document == current);
        QObject::connect(item, &QAction::triggered, document, &TDocument::Activate);
    }
}
