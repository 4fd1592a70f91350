/*
 * Builds the code aids over the app's stores and wires them to the document set. The constructor
 * creates the aids and sets the callbacks they ask while running: the document name for
 * completion, KeysTaken for the corrector, a class-aware method signature for the call hint, and
 * the auto-open delay from the options. Document signals then drive them: a current-document
 * change hides the hint and reattaches every aid to the new editor, a code change requests a
 * re-parse, and closing the last document clears the inspector. WireCodeModel creates the object,
 * owned by the main window, and loads the vocabulary.
 */
#include "codemodel/CodeAssist.h"

#include "codemodel/AutoCorrector.h"
#include "codemodel/CallHints.h"
#include "codemodel/CodeCompletion.h"
#include "codemodel/CodeInspector.h"
#include "codemodel/EditorAccess.h"
#include "codemodel/HintParam.h"
#include "codemodel/HoverHint.h"
#include "codemodel/TemplateList.h"
#include "core/codemodel/MethodHints.h"
#include "core/settings/Options.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/DockPanel.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QShortcut>

namespace {

// AutoCodeDelay is counted in tenths of a second; for example, 5 gives 500 ms.
constexpr int kTenthOfASecondMs = 100;

} // namespace

// Members are initialized in declaration order, and m_callHints comes before m_completion and
// m_hover, which both take a reference to it.
TCodeAssist::TCodeAssist(TApp& app)
    : QObject(app.Workbench.Window), m_documents(*app.Documents),
      m_callHints(new TCallHints(app.Vocabulary, this)),
      m_inspector(
          new TCodeInspector(*app.Documents, app.CodeModel, app.Reparse, app.Workbench.Window)),
      m_completion(std::make_unique<TCodeCompletion>(app.CodeModel, app.Vocabulary, *m_callHints)),
      m_templates(std::make_unique<TTemplateList>(*app.AutoComplete)),
      m_corrector(new TAutoCorrector(*app.AutoCorrect, this)),
      m_hover(new THoverHint([&documents = m_documents] { return documents.CurrentEditor(); },
                             *app.Syntax, app.Vocabulary, *m_callHints, this)) {
    setObjectName(QLatin1String(kName));
    app.Workbench.dpCode->SetContent(m_inspector);
    m_completion->DocumentName = [this] { return DocumentName(); };
    // Enter, Tab and the end characters belong to an open list, not to the corrections.
    m_corrector->KeysTaken = [this] { return m_completion->IsOpen() || m_templates->IsOpen(); };
    // The method's class may be told anywhere above: the declaration around the call is read.
    m_callHints->MethodSignature = [this, &model = app.CodeModel](QsciScintilla& editor,
                                                                  TTextPosition openParen) {
        const QString name = DocumentName();
        const TCodeAroundCaret code = CodeAround(editor, openParen, model, name);
        return MethodCallSignature(model, code.Text, code.Caret, name);
    };
    connect(&m_documents, &TDocuments::CurrentChanged, this, &TCodeAssist::CurrentChanged);
    // The settings are asked at each trigger, so a change in the options dialog counts at once.
    const TOptions& options = *app.Options;
    m_completion->AutoOpenDelay = [&options]() -> std::optional<int> {
        // When automatic hints are off this returns nothing; otherwise it returns the delay in
        // milliseconds.
        if (!options.AutoCodeHints)
            return std::nullopt;
        return options.AutoCodeDelay * kTenthOfASecondMs;
    };
    connect(&m_documents, &TDocuments::CallHintRequested, this,
            [this, &options](TDocument* document) {
                // The hint requested by the documents shows only with AutoCodeHints on, while the
                // Ctrl+Shift+Space shortcut shows it regardless.
                if (options.AutoCodeHints)
                    m_callHints->Show(*document->Editor);
            });
    connect(&m_documents, &TDocuments::LastDocumentClosed, m_inspector, &TCodeInspector::ClearCode);
    connect(&m_documents, &TDocuments::CodeChanged, this,
            [&reparse = app.Reparse] { reparse.Request(); });
    auto* callHint =
        new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space), app.Workbench.Window);
    connect(callHint, &QShortcut::activated, this, &TCodeAssist::ShowCallHint);
}

TCodeAssist::~TCodeAssist() = default;

void TCodeAssist::ShowCallHint() {
    if (QsciScintilla* editor = m_documents.CurrentEditor())
        m_callHints->Show(*editor);
}

QString TCodeAssist::DocumentName() const {
    const TDocument* document = m_documents.Current();
    // With no current document the name is empty; otherwise the folder is dropped, so
    // "C:/web/index.php" gives "index.php".
    return document ? QFileInfo(document->FileName).fileName() : QString();
}

void TCodeAssist::CurrentChanged(TDocument* document) {
    m_callHints->Hide();
    // A null editor is handed to completion, templates and corrector when no document is current.
    // Call hints attach only to a real editor.
    QsciScintilla* editor = document ? document->Editor : nullptr;
    m_completion->Attach(editor);
    m_templates->Attach(editor);
    m_corrector->Attach(editor);
    if (document)
        m_callHints->Attach(*document->Editor);
}

QString WireCodeModel(TApp& app) {
    // The object is not kept here; its QObject parent, the main window, owns it.
    new TCodeAssist(app);
    // Load gives a warning text only when something is missing; otherwise an empty text is
    // returned.
    return app.Vocabulary.Load(app.HomePath(QStringLiteral("Patterns"))).value_or(QString());
}
