#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

class QsciScintilla;

// The hover hint cycle: once the mouse has rested on a function name for a whole tick of
// tmHint, IconHint shows that function's signature; the first tick after the mouse moves
// hides it.
class THoverHint : public QObject {
    Q_OBJECT

public:
    static constexpr int kInterval = 500;

    // `currentEditor` gives the editor of the current document, or nullptr when none is open.
    explicit THoverHint(std::function<QsciScintilla*()> currentEditor, QObject* parent = nullptr);

    QTimer tmHint;

    // Reads the mouse and the Ctrl key, then runs Tick.
    void HintTimerTimer();
    // One tick with the mouse at `mouse` (screen coordinates).
    void Tick(QPoint mouse, bool ctrlDown);

private:
    std::function<QsciScintilla*()> m_currentEditor;
    QPoint m_mouse;
};
