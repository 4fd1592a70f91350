/*
 * Small helpers over a QScintilla editor: the line height Scintilla reports, scrolling the caret
 * line to the middle, and gathering the text the code aids parse around a place.
 */
#include "codemodel/EditorAccess.h"

#include "documents/EditorPositions.h"
#include "documents/EditorText.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <climits>

int LineHeight(QsciScintilla& editor) {
    return int(editor.SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL));
}

void CenterCaretLine(QsciScintilla& editor) {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    const int visible = editor.viewport()->height() / std::max(LineHeight(editor), 1);
    editor.setFirstVisibleLine(std::max(line - visible / 2, 0));
}

namespace {

// The lines from kLinesAboveCaret above `place` to kLinesBelowCaret below it.
TLinesAroundCaret LinesAround(const TEditorPositions& positions, TTextPosition place) {
    // Column INT_MAX reads to the end of the last line; the flag is set when the window covers the
    // whole text.
    const int lastLine = positions.LineCount() - 1;
    const int first = std::max(place.Line - kLinesAboveCaret, 0);
    const int last = std::min(place.Line + kLinesBelowCaret, lastLine);
    return {positions.Text({{first, 0}, {last, INT_MAX}}), first, first == 0 && last == lastLine,
            place};
}

} // namespace

TCodeAroundCaret CodeAround(QsciScintilla& editor, TTextPosition place, const TPHPDefinition& model,
                            const QString& fileName) {
    const TEditorPositions positions(editor);
    const TLinesAroundCaret lines = LinesAround(positions, place);
    // Otherwise the whole editor text is used, keeping the same caret.
    if (std::optional<TCodeAroundCaret> code = CodeAroundCaret(lines, model, fileName))
        return std::move(*code);
    return {EditorText(editor), lines.Caret};
}
