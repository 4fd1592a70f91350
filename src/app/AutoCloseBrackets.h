#pragma once

#include <QObject>
#include <array>
#include <functional>

class QsciScintilla;

// Typing an opening bracket or quote in a document's editor also inserts its closing partner,
// leaving the caret between the two. Each of "{", "[", "(", "\"" and "'" has its own switch.
// A closer put in this way is typed over: typing it right before it moves the caret past it,
// and Backspace right after its opener removes the pair.
class AutoCloseBrackets : public QObject {
public:
    using Switches = std::array<bool, 5>;
    // The hidden indicator that marks the closers put in automatically.
    static constexpr int kInsertedCloser = 30;

    explicit AutoCloseBrackets(std::function<Switches()> switches, QObject* parent = nullptr);

    // Watches `editor`; only editors attached here are affected.
    void Attach(QsciScintilla* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each true when it took the key.
    bool TypeOverCloser(QsciScintilla& editor, QChar typed) const;
    bool RemovePair(QsciScintilla& editor) const;
    void InsertCloser(QsciScintilla& editor, QChar typed) const;

    std::function<Switches()> m_switches;
};
