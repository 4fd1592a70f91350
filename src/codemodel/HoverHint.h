#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>

class QsciScintilla;
class TCallHints;
class TIconHintX;
class TSyntax;
struct TVocabulary;

// The hover hint cycle: once the mouse has rested on a function name for a whole tick of
// tmHint, IconHint shows that function's signature; the first tick after the mouse moves
// hides it.
class THoverHint : public QObject {
    Q_OBJECT

public:
    static constexpr int kInterval = 500;

    // `currentEditor` gives the editor of the current document, or nullptr when none is open;
    // names are recognised by the highlighters of `syntax` and looked up in `vocabulary`. No
    // hover hint shows while `callHints` shows.
    THoverHint(std::function<QsciScintilla*()> currentEditor, TSyntax& syntax,
               const TVocabulary& vocabulary, const TCallHints& callHints,
               QObject* parent = nullptr);
    ~THoverHint() override;

    QTimer tmHint;
    TIconHintX& IconHint() const { return *m_iconHint; }

    // Reads the mouse and the Ctrl key, then runs Tick.
    void HintTimerTimer();
    // One tick with the mouse at `mouse` (screen coordinates).
    void Tick(QPoint mouse, bool ctrlDown);

private:
    std::function<QsciScintilla*()> m_currentEditor;
    TSyntax& m_syntax;
    const TVocabulary& m_vocabulary;
    const TCallHints& m_callHints;
    std::unique_ptr<TIconHintX> m_iconHint;
    QPoint m_mouse;
};
