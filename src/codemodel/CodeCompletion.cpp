/*
 * The code completion list for the editor. Execute returns the whole code list when there is no
 * editor, or when the caret's line up to the caret calls for it. Otherwise it returns the lists
 * that fit the declaration around the caret. After a choice ending in ')', the caret is put back
 * inside the parentheses and the call hint is opened.
 */
#include "codemodel/CodeCompletion.h"

#include "codemodel/CallHints.h"
#include "codemodel/EditorAccess.h"
#include "core/codemodel/CodeCompletionLists.h"
#include "core/codemodel/ContextCompletion.h"
#include "core/codemodel/Vocabulary.h"
#include "core/php/PHPDefinition.h"
#include "documents/EditorPositions.h"

// The model, vocabulary and call hints are held by reference, so they must outlive this proposal.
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
    // Both callbacks capture `this`, so they call these methods only while this object exists.
    OnExecute = [this] { return scpCodeExecute(); };
    OnAfterCodeCompletion = [this](const QString& value) { scpCodeAfterCodeCompletion(value); };
}

TCompletionLists TCodeCompletion::scpCodeExecute() const {
    QsciScintilla* editor = Editor();
    // With no editor there is no caret to place, so the full lists of the whole model are given.
    if (!editor)
        return CodeCompletionLists(m_model, m_vocabulary.CompletionFull,
                                   m_vocabulary.CompletionLite);
    const TEditorPositions positions(*editor);
    const TTextPosition caret = positions.Caret();
    // Most places need only the caret's line: the whole text is read for the others alone.
    if (OffersWholeCodeList(positions.Text({{caret.Line, 0}, caret})))
        return CodeCompletionLists(m_model, m_vocabulary.CompletionFull,
                                   m_vocabulary.CompletionLite);
    // The declaration around the caret, not the whole of a large text.
    const QString documentName = DocumentName ? DocumentName() : QString();
    const TCodeAroundCaret code = CodeAround(*editor, caret, m_model, documentName);
    return ContextCompletionLists(m_model, m_vocabulary.CompletionFull, m_vocabulary.CompletionLite,
                                  code.Text, code.Caret, documentName);
}

void TCodeCompletion::scpCodeAfterCodeCompletion(const QString& value) {
    QsciScintilla* editor = Editor();
    // Only a value ending in ')' is treated as a call. For "foo()" the caret stands after ')', and
    // index - 1 moves it between the parentheses.
    if (!editor || !value.endsWith(u')'))
        return;
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    editor->setCursorPosition(line, index - 1);
    // The editor takes the focus back before the call hint is shown over it.
    editor->setFocus();
    m_callHints.Show(*editor);
}
