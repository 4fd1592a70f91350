#pragma once

#include <QObject>
#include <memory>

class QsciScintilla;
class TApp;
class TAutoCorrector;
class TCallHints;
class TCodeCompletion;
class TCodeInspector;
class THoverHint;
class TTemplateList;
class TDocument;
class TDocuments;

// The PHP code aids of the main window: the code inspector panel with its re-parse cycle, the
// code completion list, the code template list, the corrections while typing, the call hint and
// the hover hint, wired to the document set.
class TCodeAssist : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kName = "CodeAssist";

    // Builds the aids over the stores of `app`, as children of its main window, and puts the
    // inspector into its panel.
    explicit TCodeAssist(TApp& app);
    ~TCodeAssist() override;

    TCodeInspector* Inspector() const { return m_inspector; }
    TCodeCompletion& scpCode() const { return *m_completion; }
    TTemplateList& scpCorrect() const { return *m_templates; }
    TCallHints& CallHints() const { return *m_callHints; }
    THoverHint& HoverHint() const { return *m_hover; }

    // Ctrl+Shift+Space: the call hint for the call at the caret.
    void ShowCallHint();

private:
    void CurrentChanged(TDocument* document);
    // The bare file name of the current document, as the code model names it.
    QString DocumentName() const;

    TDocuments& m_documents;
    TCallHints* m_callHints;
    TCodeInspector* m_inspector;
    // A window of its own, over the editor.
    std::unique_ptr<TCodeCompletion> m_completion;
    std::unique_ptr<TTemplateList> m_templates;
    TAutoCorrector* m_corrector;
    THoverHint* m_hover;
};

// Builds the code aids of `app` and loads their vocabulary from the program home's Patterns
// folder; returns the warning to show at start when phphints.dat is missing, else an empty text.
QString WireCodeModel(TApp& app);
