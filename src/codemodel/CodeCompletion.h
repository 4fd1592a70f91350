#pragma once

#include "codemodel/CompletionProposal.h"

class TCallHints;
class TPHPDefinition;
struct TVocabulary;

// scpCode, the code completion list: what fits the caret's place (ContextCompletionLists), else
// every class, method, function, property and global variable of CodeModel, then the fixed
// vocabulary. Choosing a call puts the caret between its parentheses and opens the call hint.
class TCodeCompletion : public TCompletionProposal {
    Q_OBJECT

public:
    TCodeCompletion(const TPHPDefinition& model, const TVocabulary& vocabulary,
                    TCallHints& callHints);

    // The bare file name of the document the list is for.
    std::function<QString()> DocumentName;

    TCompletionLists scpCodeExecute() const;
    void scpCodeAfterCodeCompletion(const QString& value);

private:
    const TPHPDefinition& m_model;
    const TVocabulary& m_vocabulary;
    TCallHints& m_callHints;
};
