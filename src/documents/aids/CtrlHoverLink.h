#pragma once

#include <QObject>

class QsciScintilla;
class TSyntax;

// While Ctrl is held, the variable or identifier under the mouse looks like a link (underlined,
// blue, hand cursor), inviting the Ctrl+click go to definition. Releasing Ctrl clears it.
class CtrlHoverLink : public QObject {
    Q_OBJECT
public:
    CtrlHoverLink(QsciScintilla* editor, TSyntax& syntax);

    bool LinkShown() const { return linkShown_; }
    // The line (from 0) the link was last drawn on.
    int LinkLine() const { return linkLine_; }
    // The linked text's byte range; empty when no link is shown.
    long LinkStart() const { return linkShown_ ? start_ : -1; }
    long LinkLength() const { return linkShown_ ? length_ : 0; }

    // The mouse moved to `at` (viewport coordinates) with Ctrl held or not.
    void MouseMoved(QPoint at, bool ctrl);
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(int line, long start, long length);
    void Fill(bool on);

    QsciScintilla* editor_;
    TSyntax& syntax_;
    int underline_;
    int blueText_;
    bool linkShown_ = false;
    int linkLine_ = -1;
    long start_ = 0;
    long length_ = 0;
};
