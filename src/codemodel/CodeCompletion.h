#pragma once

#include "codemodel/CompletionProposal.h"

// scpCode, the code completion list: every class, method, function, property and global
// variable of CodeModel, then the fixed vocabulary. Choosing a call puts the caret between its
// parentheses and opens the call hint.
class TCodeCompletion : public TCompletionProposal {
    Q_OBJECT

public:
    TCodeCompletion();

    TCompletionLists scpCodeExecute() const;
    void scpCodeAfterCodeCompletion(const QString& value);
};
