/*
 * Reopens the files of the previous session and records the open ones at exit, through
 * TOpenDocuments. Both wiring functions return deferred steps, so the caller decides when they run
 * after the window shows. The saved current index counts only documents that have a file.
 */
#include "workspace/OpenDocumentsWiring.h"

#include "core/settings/Options.h"
#include "core/workspace/OpenDocuments.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "ui/App.h"

#include <QFileInfo>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

// Files that have gone since are passed over without a message.
void ReopenDocuments(TDocuments& documents, const TOpenDocuments& store) {
    // `i` counts every stored entry, skipped ones included, so it matches store.Current()'s
    // numbering.
    TDocument* current = nullptr;
    for (int i = 0; i < int(store.Documents().size()); ++i) {
        const TOpenDocument& entry = store.Documents()[i];
        if (!QFileInfo(entry.FileName).isFile())
            continue;
        TDocument* document = documents.OpenFile(entry.FileName);
        if (!document)
            continue;
        const int line = std::min(entry.Line, document->Editor->lines() - 1);
        document->Editor->setCursorPosition(line, 0);
        document->Editor->ensureLineVisible(line);
        if (i == store.Current())
            current = document;
    }
    // Activated after all the files are open, so the document opened last does not stay in front.
    if (current)
        current->Activate();
}

} // namespace

std::function<void()> WireOpenDocuments(TApp& app, bool reopen) {
    return [&app, reopen] {
        if (reopen && app.Options->ReopenDocuments)
            ReopenDocuments(*app.Documents, *app.OpenDocuments);
    };
}

std::function<void()> NewDocumentAtStart(TApp& app, bool noFile) {
    return [&app, noFile] {
        if (noFile && app.Options->NewDocument && app.Documents->Count() == 0)
            app.Documents->NewDocument();
    };
}

void RememberOpenDocuments(const TDocuments& documents, TOpenDocuments& store) {
    QList<TOpenDocument> open;
    int current = -1;
    // Untitled documents are skipped, so `current` is a position in `open`. With tabs [a,
    // untitled, b] and b current, it is 1. If the current document has no file, it stays -1.
    for (const TDocument* document : documents.InTabOrder()) {
        if (!document->HasFile)
            continue;
        if (document == documents.Current())
            current = int(open.size());
        int line = 0, index = 0;
        document->Editor->getCursorPosition(&line, &index);
        open.append({document->FileName, line});
    }
    store.Remember(std::move(open), current);
}
