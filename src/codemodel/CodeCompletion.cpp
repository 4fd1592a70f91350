#include "codemodel/CodeCompletion.h"

#include "codemodel/CallHints.h"
#include "core/codemodel/CodeCompletionLists.h"
#include "core/codemodel/Vocabulary.h"
#include "core/php/PHPDefinition.h"

TCodeCompletion::TCodeCompletion(const TPHPDefinition& model, const TVocabulary& vocabulary,
                                 TCallHints& callHints)
    : TCompletionProposal(
          {kCodeTriggerChars, kCodeEndChars, QKeySequence(Qt::CTRL | Qt::Key_Space), 12}),
      m_model(model), m_vocabulary(vocabulary), m_callHints(callHints) {
    setObjectName(QStringLiteral("scpCode"));
    OnExecute = [this] { return scpCodeExecute(); };
    OnAfterCodeCompletion = [this](const QString& value) { scpCodeAfterCodeCompletion(value); };
}

TCompletionLists TCodeCompletion::scpCodeExecute() const {
    return CodeCompletionLists(m_model, m_vocabulary.CompletionFull, m_vocabulary.CompletionLite);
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
