#include "codemodel/CodeAssist.h"

#include "codemodel/CallHints.h"
#include "codemodel/CodeCompletion.h"
#include "codemodel/CodeInspector.h"
#include "codemodel/HintParam.h"
#include "codemodel/HoverHint.h"
#include "core/ProgramHome.h"
#include "core/codemodel/Vocabulary.h"
#include "documents/Document.h"
#include "documents/Documents.h"

#include <QMainWindow>
#include <QShortcut>

namespace {

QsciScintilla* CurrentEditor() {
    return Documents && Documents->HasDocuments() ? Documents->Current()->Editor : nullptr;
}

} // namespace

TCodeAssist::TCodeAssist(QMainWindow& window)
    : QObject(&window), m_inspector(new TCodeInspector(&window)), m_completion(new TCodeCompletion),
      m_hover(new THoverHint(CurrentEditor, this)) {
    CreateHintWindows();
    connect(Documents, &TDocuments::CurrentChanged, this, &TCodeAssist::CurrentChanged);
    connect(Documents, &TDocuments::CallHintRequested, this,
            [](TDocument* document) { ShowParamHint(*document->Editor); });
    connect(Documents, &TDocuments::LastDocumentClosed, m_inspector, &TCodeInspector::ClearCode);
    auto* callHint = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space), &window);
    connect(callHint, &QShortcut::activated, this, &TCodeAssist::ShowCallHint);
}

TCodeAssist::~TCodeAssist() {
    delete m_completion;
    FreeHintWindows();
}

std::optional<QString> TCodeAssist::LoadHintsAndCompletion() {
    return LoadVocabularies(HomePath(QStringLiteral("Patterns")));
}

void TCodeAssist::ShowCallHint() {
    if (QsciScintilla* editor = CurrentEditor())
        ShowParamHint(*editor);
}

void TCodeAssist::CurrentChanged(TDocument* document) {
    if (ParamHint)
        ParamHint->HideHint();
    m_completion->Attach(document ? document->Editor : nullptr);
    if (document)
        AttachCallHint(*document->Editor);
}
