#include "codemodel/EditorAccess.h"

#include "core/codemodel/TextOffsets.h"
#include "core/text/TextCodec.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

QByteArray Encoded(QsciScintilla& editor, const QString& text) {
    return editor.isUtf8() ? text.toUtf8() : text.toLatin1();
}

} // namespace

QString TextBeforeCaret(QsciScintilla& editor) {
    const long caret = editor.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    QByteArray bytes(caret + 1, '\0');
    editor.SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, 0, caret, bytes.data());
    bytes.truncate(caret);
    return editor.isUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

long BytePosition(QsciScintilla& editor, const QString& prefix, qsizetype charIndex) {
    return long(Encoded(editor, prefix.left(charIndex)).size());
}

QPoint ScreenPointAt(QsciScintilla& editor, long pos) {
    const int x = int(editor.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = int(editor.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, pos));
    return editor.viewport()->mapToGlobal(QPoint(x, y));
}

int LineHeight(QsciScintilla& editor) {
    return int(editor.SendScintilla(QsciScintilla::SCI_TEXTHEIGHT, 0UL));
}

void SelectModelRange(QsciScintilla& editor, qsizetype start, qsizetype length) {
    const QStringList lines = SplitLines(editor.text());
    const TLineIndex from = LineIndexAt(lines, start);
    const TLineIndex to = LineIndexAt(lines, start + std::max<qsizetype>(length, 0));
    editor.setSelection(from.Line, from.Index, to.Line, to.Index);
}

void CenterCaretLine(QsciScintilla& editor) {
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    const int visible = editor.viewport()->height() / std::max(LineHeight(editor), 1);
    editor.setFirstVisibleLine(std::max(line - visible / 2, 0));
}
