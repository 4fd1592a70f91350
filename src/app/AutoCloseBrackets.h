#pragma once

#include <QObject>
#include <array>
#include <functional>

class QsciScintilla;

// Typing an opening bracket or quote in a document's editor also inserts its closing partner,
// leaving the caret between the two. Each of "{", "[", "(", "\"" and "'" has its own switch.
class AutoCloseBrackets : public QObject {
public:
    using Switches = std::array<bool, 5>;
    explicit AutoCloseBrackets(std::function<Switches()> switches, QObject* parent = nullptr);

    // Watches `editor`; only editors attached here are affected.
    void Attach(QsciScintilla* editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<Switches()> m_switches;
};
