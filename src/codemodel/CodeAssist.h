#pragma once

#include <QObject>
#include <optional>

class QMainWindow;
class QsciScintilla;
class TCodeCompletion;
class TCodeInspector;
class THoverHint;
class TDocument;

// The PHP code aids of the main window: the code inspector panel with its re-parse cycle, the
// code completion list, the call hint and the hover hint, wired to the document set.
class TCodeAssist : public QObject {
    Q_OBJECT

public:
    // Creates the hint windows, freed again with this object; `window` gets Ctrl+Shift+Space.
    explicit TCodeAssist(QMainWindow& window);
    ~TCodeAssist() override;

    // Loads PhpHints and the completion vocabulary from the Patterns folder of the program home;
    // returns the warning to show when phphints.dat is missing.
    static std::optional<QString> LoadHintsAndCompletion();

    TCodeInspector* Inspector() const { return m_inspector; }
    TCodeCompletion& scpCode() const { return *m_completion; }
    THoverHint& HoverHint() const { return *m_hover; }

    // Ctrl+Shift+Space: the call hint for the call at the caret.
    void ShowCallHint();

private:
    void CurrentChanged(TDocument* document);

    TCodeInspector* m_inspector;
    TCodeCompletion* m_completion;
    THoverHint* m_hover;
};
