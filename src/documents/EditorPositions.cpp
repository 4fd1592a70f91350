/*
 * Converts between TTextPosition (line and character column) and Scintilla's byte offsets using
 * Scintilla messages. The caret, selection, text and screen-point calls are all built on the
 * ByteOffset and At conversions. ByteOffset first clamps the line and column into the text, and At
 * counts the characters from the start of the line.
 */
#include "documents/EditorPositions.h"

#include "documents/EditorText.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

using Sci = QsciScintillaBase;

TTextPosition TEditorPositions::Caret() const {
    return At(m_editor.SendScintilla(Sci::SCI_GETCURRENTPOS));
}

void TEditorPositions::SetCaret(TTextPosition at) {
    m_editor.SendScintilla(Sci::SCI_GOTOPOS, ByteOffset(at));
}

TTextRange TEditorPositions::Selection() const {
    return {At(m_editor.SendScintilla(Sci::SCI_GETSELECTIONSTART)),
            At(m_editor.SendScintilla(Sci::SCI_GETSELECTIONEND))};
}

void TEditorPositions::Select(TTextRange range) {
    m_editor.SendScintilla(Sci::SCI_SETSEL, ByteOffset(range.From), ByteOffset(range.To));
}

void TEditorPositions::SelectModelRange(qsizetype position, qsizetype length) {
    // Positions copies the whole text, so each call reads the entire editor. A negative length
    // selects an empty range at `position`.
    const TTextPositions positions = Positions();
    Select({positions.FromModel(position),
            positions.FromModel(position + std::max<qsizetype>(length, 0))});
}

long TEditorPositions::ByteOffset(TTextPosition at) const {
    const int line = std::clamp(at.Line, 0, LineCount() - 1);
    const long start = m_editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long end = m_editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    if (at.Column <= 0)
        return start;
    // A line has no more characters than bytes: a column past them is the line's end, found
    // without Scintilla stepping through the rest of the text.
    if (at.Column >= end - start)
        return end;
    // Past the end of the text Scintilla answers 0.
    const long position = m_editor.SendScintilla(Sci::SCI_POSITIONRELATIVE, start, long(at.Column));
    // A column above 0 never legitimately lands on offset 0, so an answer of 0, or an answer at or
    // past the line end, becomes the line end.
    return position > 0 && position < end ? position : end;
}

TTextPosition TEditorPositions::At(long byteOffset) const {
    const int line = int(m_editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, byteOffset));
    const long start = m_editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    // The column is the number of characters from the line start to the offset, so a two-byte
    // character counts as one.
    return {line, int(m_editor.SendScintilla(Sci::SCI_COUNTCHARACTERS, start, byteOffset))};
}

QPoint TEditorPositions::ScreenPoint(TTextPosition at) const {
    const long position = ByteOffset(at);
    // Scintilla gives coordinates relative to the viewport, so they are mapped to screen
    // coordinates through the viewport.
    const int x = int(m_editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(m_editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position));
    return m_editor.viewport()->mapToGlobal(QPoint(x, y));
}

int TEditorPositions::LineCount() const {
    return m_editor.lines();
}

int TEditorPositions::LineLength(int line) const {
    if (line < 0 || line >= LineCount())
        return 0;
    // The column of the line-end position is the line's character count, not including its line
    // break.
    return At(m_editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line)).Column;
}

QString TEditorPositions::Text(TTextRange range) const {
    const long from = ByteOffset(range.From);
    const long to = ByteOffset(range.To);
    if (to <= from)
        return {};
    // The extra byte holds the terminating zero that SCI_GETTEXTRANGE writes. truncate then drops
    // it.
    QByteArray bytes(to - from + 1, '\0');
    m_editor.SendScintilla(Sci::SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.truncate(to - from);
    return QString::fromUtf8(bytes);
}

TTextPositions TEditorPositions::Positions() const {
    return TTextPositions(EditorText(m_editor));
}
