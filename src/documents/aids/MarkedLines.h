#pragma once

#include <QObject>

class QsciScintilla;

// Lines the user marks by a click at the left edge of the gutter: white text on red with a glyph
// in the gutter. A mark is a marker, so it moves with its line; the last line cannot be marked.
// The red stays when the caret comes onto the line: the caret line's colour gives way to it.
class MarkedLines : public QObject {
    Q_OBJECT
public:
    // A click this many pixels or fewer from the gutter's left edge toggles the mark.
    static constexpr int kToggleWidth = 15;
    // The glyph's marker number, which the gutter gives a margin of its own.
    static constexpr int kGlyphMarker = 21;

    explicit MarkedLines(QsciScintilla* editor);

    bool IsMarked(int line) const;
    // Toggles the mark of `line` (from 0); false for a line that cannot be marked.
    bool ToggleMark(int line);
    // Paints the text of the marked lines white; the text changing does it by itself, marks put
    // back on a new text need it once more.
    void PaintMarkedText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepRedUnderCaretLine();

    QsciScintilla* m_editor;
    int m_background;
    int m_glyph;
    int m_whiteText;
    bool m_painted = false;
};
