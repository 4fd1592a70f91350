#include "codemodel/EditorAccess.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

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
