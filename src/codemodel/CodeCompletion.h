#pragma once

#include "codemodel/CompletionProposal.h"

class TCallHints;
class TPHPDefinition;
struct TVocabulary;

// scpCode, the code completion list: every class, method, function, property and global
// variable of CodeModel, then the fixed vocabulary. Choosing a call puts the caret between its
// parentheses and opens the call hint.
class TCodeCompletion : public TCompletionProposal {
    Q_OBJECT

public:
    TCodeCompletion(const TPHPDefinition& model, const TVocabulary& vocabulary,
                    TCallHints& callHints);

    TCompletionLists scpCodeExecute() const;
    void scpCodeAfterCodeCompletion(const QString& value);

private:
    const TPHPDefinition& m_model;
    const TVocabulary& m_vocabulary;
    TCallHints& m_callHints;
};
