#include "documents/EditorPositions.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

using Sci = QsciScintillaBase;

TTextPosition TEditorPositions::Caret() const {
    TTextPosition at;
    m_editor.getCursorPosition(&at.Line, &at.Column);
    return at;
}

void TEditorPositions::SetCaret(TTextPosition at) {
    at = Clamped(at);
    m_editor.setCursorPosition(at.Line, at.Column);
}

TTextRange TEditorPositions::Selection() const {
    TTextRange range;
    m_editor.getSelection(&range.From.Line, &range.From.Column, &range.To.Line, &range.To.Column);
    if (range.From.Line < 0)
        return {Caret(), Caret()};
    return range;
}

void TEditorPositions::Select(TTextRange range) {
    range = {Clamped(range.From), Clamped(range.To)};
    m_editor.setSelection(range.From.Line, range.From.Column, range.To.Line, range.To.Column);
}

void TEditorPositions::SelectModelRange(qsizetype position, qsizetype length) {
    const TTextPositions positions = Positions();
    Select({positions.FromModel(position),
            positions.FromModel(position + std::max<qsizetype>(length, 0))});
}

long TEditorPositions::ByteOffset(TTextPosition at) const {
    at = Clamped(at);
    return m_editor.positionFromLineIndex(at.Line, at.Column);
}

TTextPosition TEditorPositions::At(long byteOffset) const {
    TTextPosition at;
    m_editor.lineIndexFromPosition(int(byteOffset), &at.Line, &at.Column);
    return at;
}

QPoint TEditorPositions::ScreenPoint(TTextPosition at) const {
    const long position = ByteOffset(at);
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
    return At(m_editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, line)).Column;
}

QString TEditorPositions::Text(TTextRange range) const {
    const long from = ByteOffset(range.From);
    const long to = ByteOffset(range.To);
    if (to <= from)
        return {};
    QByteArray bytes(to - from + 1, '\0');
    m_editor.SendScintilla(Sci::SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.truncate(to - from);
    return QString::fromUtf8(bytes);
}

TTextPositions TEditorPositions::Positions() const {
    return TTextPositions(m_editor.text());
}

TTextPosition TEditorPositions::Clamped(TTextPosition at) const {
    const int line = std::clamp(at.Line, 0, std::max(LineCount() - 1, 0));
    return {line, std::clamp(at.Column, 0, LineLength(line))};
}
