#pragma once

#include "core/text/TextPosition.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

class QsciScintilla;

// The editor's whole text as it holds it, in UTF-8, zero characters included (QScintilla's own
// text() and setText() stop at the first one), copied in one piece with room for the parser's end
// mark: quick enough for every re-parse of a large document.
QByteArray EditorBytes(const QsciScintilla& editor);
// EditorBytes decoded.
QString EditorText(const QsciScintilla& editor);
// Replaces the whole text, zero characters included, as one undoable step.
void SetEditorBytes(QsciScintilla& editor, const QByteArray& utf8);
void SetEditorText(QsciScintilla& editor, const QString& text);
// The line break the editor puts at the end of a line: CR LF, LF or CR.
QString EditorLineBreak(const QsciScintilla& editor);

// The caret, the top line and the markers of every line (bookmarks, marked lines) of an editor
// whose whole text is about to be replaced, put back afterwards on the lines that still exist.
// Taking them removes the markers, which would otherwise gather on the first line.
class TEditorPlaces {
public:
    explicit TEditorPlaces(QsciScintilla& editor);
    void Restore() const;

private:
    QsciScintilla& m_editor;
    TTextPosition m_caret;
    int m_topLine = 0;
    QList<std::pair<int, long>> m_markers; // line, marker mask
};
