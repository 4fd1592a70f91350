/*
 * Binds the editing commands to operations on whichever document is current when a command fires.
 * OnCurrent wraps each operation so that the document is looked up at trigger time, and the
 * command does nothing when none is open. Plain operations come from a table of command names and
 * TDocument member pointers. Bookmark commands are generated per slot. The selection-mode radio
 * items take their mode from each action's data. The insert and format commands are matched by
 * index to kOutputStatements and kHtmlFormats.
 */
#include "app/EditingCommands.h"

#include "core/editing/BookmarkChoice.h"
#include "core/editing/HtmlFormatting.h"
#include "core/editing/OutputStatements.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/Commands.h"

#include <QMainWindow>
#include <QMenu>

namespace {

// Runs `operation` on the current document; does nothing without one.
template <class Operation> auto OnCurrent(const TDocuments& documents, Operation operation) {
    // Captures the document set by reference and the operation by value, so the returned handler
    // stays valid after the wiring call returns.
    return [&documents, operation] {
        if (TDocument* document = documents.Current())
            operation(*document);
    };
}

// The names of the numbered bookmark commands: the first two toggles are spelt "Bookmark".
QString BookmarkCommand(const char* smallM, const char* capitalM, int n) {
    // With smallM "actToggleBookmark" and capitalM "actToggleBookMark", n = 1 gives
    // "actToggleBookmark1" and n = 2 gives "actToggleBookMark2". The goto commands pass the same
    // spelling twice.
    return QString::fromLatin1(n < 2 ? smallM : capitalM) + QString::number(n);
}

void WirePlainOperations(TCommands& c, QObject* context, const TDocuments& documents) {
    // Each entry pairs a command name with a TDocument member that takes no arguments.
    const std::pair<const char*, void (TDocument::*)()> operations[] = {
        {"actEditUndo", &TDocument::Undo},
        {"actEditRedo", &TDocument::Redo},
        {"actEditCut", &TDocument::CutToClipboard},
        {"actEditCopy", &TDocument::CopyToClipboard},
        {"actEditPaste", &TDocument::PasteFromClipboard},
        {"actEditSelAll", &TDocument::SelectAll},
        {"actMoveLeft", &TDocument::UnindentSelection},
        {"actMoveRight", &TDocument::IndentSelection},
        {"actUCase", &TDocument::UpperCaseSelection},
        {"actLCase", &TDocument::LowerCaseSelection},
        {"actInvertCase", &TDocument::InvertCaseSelection},
        {"actCapitalize", &TDocument::CapitalizeSelection},
        {"miCommentLines", &TDocument::CommentLines},
        {"miUncommentLines", &TDocument::UncommentLines},
        {"actToggleBookMark", &TDocument::ToggleBookmark},
        {"actPrevBookMark", &TDocument::PrevBookmark},
        {"actNextBookMark", &TDocument::NextBookmark},
        {"actClearBookMark", &TDocument::ClearBookmarks},
        {"miCollapseAll1", &TDocument::CollapseAll},
        {"miExpandAll1", &TDocument::ExpandAll},
    };
    // The member pointer is copied into each handler, so every command calls its own operation.
    for (const auto& [name, operation] : operations)
        c.Handle(name, context,
                 OnCurrent(documents, [member = operation](TDocument& d) { (d.*member)(); }));
}

void WireBookmarks(TCommands& c, QObject* context, const TDocuments& documents) {
    // Each slot gets a toggle command and a go-to command bound to that slot number.
    for (int n = 0; n < kBookmarkSlotCount; ++n) {
        c.Handle(BookmarkCommand("actToggleBookmark", "actToggleBookMark", n), context,
                 OnCurrent(documents, [n](TDocument& d) { d.ToggleBookmarkN(n); }));
        c.Handle(BookmarkCommand("actGotoBookmark", "actGotoBookmark", n), context,
                 OnCurrent(documents, [n](TDocument& d) { d.GotoBookmarkN(n); }));
    }
}

void WireSelectionModes(TCommands& c, QObject* context, const TDocuments& documents) {
    // The array is static so the aboutToShow handler below can still use it after this function
    // returns, without capturing it.
    static const char* const items[] = {"miSelNormal", "miSelLines", "miSelColumns"};
    for (const char* name : items) {
        // The action is looked up once here. Its data holds the SelMode value as an int, read each
        // time the command fires.
        QAction* item = c.Command(name);
        c.Handle(name, context, OnCurrent(documents, [item](TDocument& d) {
                     d.SetSelectionMode(SelMode(item->data().toInt()));
                 }));
    }
    // The radio mark follows the current editor each time the submenu opens.
    QObject::connect(c.Menu("miSelectionMode"), &QMenu::aboutToShow, context, [&c, &documents] {
        const TDocument* document = documents.Current();
        // With no document open, the radio marks keep whatever state they had.
        if (!document)
            return;
        const int mode = int(document->SelectionMode());
        for (const char* name : items)
            c.Command(name)->setChecked(c.Command(name)->data().toInt() == mode);
    });
}

void WireInserts(TCommands& c, QObject* context, const TDocuments& documents) {
    // The names are matched to kOutputStatements by index. The order must agree, and this array
    // needs an entry for every statement the loop visits.
    static const char* const statements[] = {"miPasteEcho", "miPastePrint", "miPasteDocumentWrite",
                                             "miPasteResponseWrite"};
    for (size_t i = 0; i < kOutputStatements.size(); ++i)
        c.Handle(statements[i], context, OnCurrent(documents, [i](TDocument& d) {
                     d.PasteWrapped(kOutputStatements[i].pattern, kOutputStatementEscapes);
                 }));
    // Matched by index to kHtmlFormats, which bounds the loop, so this array needs an entry for
    // every format.
    static const char* const buttons[] = {"btnBold",        "btnItalic",     "btnAlignLeft",
                                          "btnAlignCenter", "btnAlignRight", "btnNumbering",
                                          "btnBullets"};
    for (size_t i = 0; i < kHtmlFormats.size(); ++i)
        c.Handle(buttons[i], context,
                 OnCurrent(documents, [i](TDocument& d) { d.FormatSelection(kHtmlFormats[i]); }));
}

} // namespace

void WireEditingCommands(TApp& app) {
    TCommands& c = *app.Commands;
    QObject* context = app.Workbench.Window;
    const TDocuments& documents = *app.Documents;
    WirePlainOperations(c, context, documents);
    WireBookmarks(c, context, documents);
    WireSelectionModes(c, context, documents);
    WireInserts(c, context, documents);
    // The handler receives the action's checked state and passes it straight on.
    c.Handle("actSpecChars", context, [&documents](bool checked) {
        if (TDocument* document = documents.Current())
            document->ShowSpecialChars(checked);
    });
}
