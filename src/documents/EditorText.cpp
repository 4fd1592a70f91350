/*
 * Reads and replaces an editor's whole text as UTF-8 bytes, and reports the line break the editor
 * writes. TEditorPlaces keeps the caret, the top line and the line markers across a full
 * replacement of the text. EditorBytes copies directly from Scintilla's buffer on both sides of
 * its gap, and SetEditorBytes clears the text and appends the new bytes inside one undo action.
 * Construct a TEditorPlaces before the text is replaced and call Restore after it, because the
 * constructor deletes every marker.
 */
#include "documents/EditorText.h"

#include "core/MemoryPages.h"
#include "core/text/LineBreaks.h"
#include "documents/EditorPositions.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <cstring>
#include <utility>

using Sci = QsciScintillaBase;

namespace {

// A mask of -1 has every bit set, so SCI_MARKERNEXT finds lines carrying any marker.
constexpr long kAllMarkers = -1;

} // namespace

QByteArray EditorBytes(const QsciScintilla& editor) {
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray bytes;
    // Texts of kLargeTextBytes or more get their storage from HugePageStorage. Smaller ones
    // reserve two bytes beyond the text.
    if (size_t(length) >= kLargeTextBytes)
        bytes = HugePageStorage(length + 2);
    else
        bytes.reserve(length + 2);
    bytes.resize(length);
    // The two parts around the editor's gap, copied at memory speed where they lie: asking for
    // the text in one piece would move the gap to its end, and the next key back again (a move
    // of everything after the caret); SCI_GETTEXT takes it a character at a time, 70 ms for
    // 20 MB.
    const long gap = editor.SendScintilla(Sci::SCI_GETGAPPOSITION);
    // The two pieces are [0, gap) and [gap, length). An empty piece is skipped, such as the first
    // one when the gap is at 0.
    for (const auto& [from, to] : {std::pair{0L, gap}, std::pair{gap, length}}) {
        if (to > from)
            std::memcpy(bytes.data() + from,
                        reinterpret_cast<const char*>(
                            editor.SendScintilla(Sci::SCI_GETRANGEPOINTER, from, to - from)),
                        size_t(to - from));
    }
    return bytes;
}

QString EditorText(const QsciScintilla& editor) {
    return QString::fromUtf8(EditorBytes(editor));
}

void SetEditorBytes(QsciScintilla& editor, const QByteArray& utf8) {
    // Clearing and appending share one undo action, so a single undo restores the old text.
    // APPENDTEXT takes an explicit length, so zero bytes are kept.
    editor.SendScintilla(Sci::SCI_BEGINUNDOACTION);
    editor.SendScintilla(Sci::SCI_CLEARALL);
    editor.SendScintilla(Sci::SCI_APPENDTEXT, uintptr_t(utf8.size()), utf8.constData());
    editor.SendScintilla(Sci::SCI_ENDUNDOACTION);
}

void SetEditorText(QsciScintilla& editor, const QString& text) {
    SetEditorBytes(editor, text.toUtf8());
}

QString EditorLineBreak(const QsciScintilla& editor) {
    switch (editor.eolMode()) {
    case QsciScintilla::EolUnix:
        return LineBreakText(LineBreak::Lf);
    case QsciScintilla::EolMac:
        return LineBreakText(LineBreak::Cr);
    // Every other mode, EolWindows included, gives CR LF.
    default:
        return LineBreakText(LineBreak::CrLf);
    }
}

TEditorPlaces::TEditorPlaces(QsciScintilla& editor)
    : m_editor(editor), m_caret(TEditorPositions(editor).Caret()) {
    m_topLine = m_editor.firstVisibleLine();
    // Steps through the marked lines, each search starting one line past the last one found, until
    // SCI_MARKERNEXT returns -1.
    for (int line = int(m_editor.SendScintilla(Sci::SCI_MARKERNEXT, 0UL, kAllMarkers)); line >= 0;
         line = int(m_editor.SendScintilla(Sci::SCI_MARKERNEXT, line + 1UL, kAllMarkers)))
        m_markers.append({line, long(m_editor.SendScintilla(Sci::SCI_MARKERGET, line))});
    m_editor.markerDeleteAll();
}

void TEditorPlaces::Restore() const {
    const int lines = m_editor.lines();
    for (const auto& [line, mask] : m_markers)
        if (line < lines)
            m_editor.SendScintilla(Sci::SCI_MARKERADDSET, static_cast<unsigned long>(line), mask);
    // The caret line is capped at the last line, and ByteOffset clamps the column to that line's
    // end.
    TEditorPositions(m_editor).SetCaret({std::min(m_caret.Line, lines - 1), m_caret.Column});
    m_editor.setFirstVisibleLine(m_topLine);
}
