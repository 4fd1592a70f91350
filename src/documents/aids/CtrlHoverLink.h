#pragma once

#include <QObject>

class QsciScintilla;
class TSyntax;

// While Ctrl is held, the variable or identifier under the mouse looks like a link (underlined,
// blue, hand cursor), inviting the Ctrl+click go to definition. Releasing Ctrl clears it.
// Releasing the left button with Ctrl held, once the click has placed the caret, asks for the
// jump.
class CtrlHoverLink : public QObject {
    Q_OBJECT
public:
    CtrlHoverLink(QsciScintilla* editor, TSyntax& syntax);

    bool LinkShown() const { return m_linkShown; }
    // The line (from 0) the link was last drawn on.
    int LinkLine() const { return m_linkLine; }
    // The linked text's byte range; empty when no link is shown.
    long LinkStart() const { return m_linkShown ? m_start : -1; }
    long LinkLength() const { return m_linkShown ? m_length : 0; }

    // The mouse moved to `at` (viewport coordinates) with Ctrl held or not.
    void MouseMoved(QPoint at, bool ctrl);
    void Hide();

signals:
    void CtrlClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(int line, long start, long length);
    void Fill(bool on);

    QsciScintilla* m_editor;
    TSyntax& m_syntax;
    int m_underline;
    int m_blueText;
    bool m_linkShown = false;
    int m_linkLine = -1;
    long m_start = 0;
    long m_length = 0;
};
