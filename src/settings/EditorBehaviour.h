#pragma once

#include <QObject>

class QsciScintilla;
class TOptions;

// The editor settings that act on the editor's events: with undo grouping off every typed
// character is its own undo step; a right click outside the selection moves the caret; the
// line-number margin stays wide enough for the line count, two digits at least.
class EditorBehaviour : public QObject {
    Q_OBJECT
public:
    // The object attached to `editor`, created on first use.
    static EditorBehaviour& Of(QsciScintilla& editor);
    void Apply(const TOptions& options);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EditorBehaviour(QsciScintilla& editor);
    void CharAdded();
    void UpdateNumberMargin(bool force);

    QsciScintilla& m_editor;
    bool m_groupUndo = true;
    bool m_showNumbers = true;
    int m_digits = 0;
};
