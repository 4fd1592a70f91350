#pragma once

#include "codemodel/CompletionProposal.h"

class TAutoComplete;

// scpCorrect, the code template list: opens a moment after "~" or at once on Ctrl+J, offers the
// templates' names and expands the chosen one in place.
class TTemplateList : public TCompletionProposal {
    Q_OBJECT

public:
    explicit TTemplateList(const TAutoComplete& templates);

    TCompletionLists scpCorrectExecute() const;
    void scpCorrectAfterCodeCompletion(const QString& name);

private:
    const TAutoComplete& m_templates;
};

// Replaces the template name left of the caret of `editor` with the template's text (nothing
// when no template fits), the caret where its "|" was.
void ExpandTemplate(QsciScintilla& editor, const TAutoComplete& templates);
