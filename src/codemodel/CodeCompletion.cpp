#include "codemodel/CodeCompletion.h"

#include "codemodel/CallHints.h"
#include "core/codemodel/ContextCompletion.h"
#include "core/codemodel/Vocabulary.h"
#include "core/php/PHPDefinition.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"

TCodeCompletion::TCodeCompletion(const TPHPDefinition& model, const TVocabulary& vocabulary,
                                 TCallHints& callHints)
    : TCompletionProposal({kCodeTriggerChars,
                           kCodeEndChars,
                           QKeySequence(Qt::CTRL | Qt::Key_Space),
                           12,
                           kCodePairTriggerChars,
                           {}}),
      m_model(model), m_vocabulary(vocabulary), m_callHints(callHints) {
    setObjectName(QStringLiteral("scpCode"));
    OnExecute = [this] { return scpCodeExecute(); };
    OnAfterCodeCompletion = [this](const QString& value) { scpCodeAfterCodeCompletion(value); };
}

TCompletionLists TCodeCompletion::scpCodeExecute() const {
    QsciScintilla* editor = Editor();
    const QString text = editor ? EditorText(*editor) : QString();
    const TTextPosition caret = editor ? TEditorPositions(*editor).Caret() : TTextPosition{};
    return ContextCompletionLists(m_model, m_vocabulary.CompletionFull, m_vocabulary.CompletionLite,
                                  text, caret, DocumentName ? DocumentName() : QString());
}

void TCodeCompletion::scpCodeAfterCodeCompletion(const QString& value) {
    QsciScintilla* editor = Editor();
    if (!editor || !value.endsWith(u')'))
        return;
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    editor->setCursorPosition(line, index - 1);
    editor->setFocus();
    m_callHints.Show(*editor);
}
