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

QByteArray EditorBytes(QsciScintilla& editor) {
    const long length = editor.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    QByteArray bytes;
    bytes.reserve(length + 2);
    bytes.resize(length);
    // The editor writes a terminating zero after the text, where the array keeps its own.
    editor.SendScintilla(QsciScintilla::SCI_GETTEXT, static_cast<unsigned long>(length + 1),
                         static_cast<void*>(bytes.data()));
    return bytes;
}
