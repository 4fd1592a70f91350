#include "search/ReplaceInEditor.h"

#include "core/search/TextSearch.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"

#include <Qsci/qsciscintilla.h>

int ReplaceInEditor(QsciScintilla& editor, const TFindInFilesParams& params) {
    const TextSearch search(params.SearchText, params.MatchCase, params.WholeWords);
    // The editor's text is UTF-8 with its lines joined by CR LF, as the engine reads a file.
    const QList<TResultHit> hits = search.FindInText(EditorBytes(editor));
    if (hits.isEmpty())
        return 0;
    // A hit differs from the search text in the case of ASCII letters at most: as many bytes.
    const long length = long(params.SearchText.toUtf8().size());
    const QByteArray replacement = params.ReplaceText.toUtf8();
    const TEditorPositions positions(editor);
    editor.beginUndoAction();
    // From the last to the first, so that the places of those before stay right.
    for (auto hit = hits.crbegin(); hit != hits.crend(); ++hit) {
        const long start = positions.ByteOffset({hit->Line - 1, hit->Column - 1});
        editor.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, start, start + length);
        editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, uintptr_t(replacement.size()),
                             replacement.constData());
    }
    editor.endUndoAction();
    return int(hits.size());
}
