#pragma once

#include "codemodel/PatternListDlg.h"
#include "core/codemodel/AutoComplete.h"

class QLineEdit;
class QsciScintilla;

// "Шаблоны кода": edits a working copy of the code templates; OK writes "AComplete.dci" and gives
// the templates to the engine, "Отмена" drops every change.
class TAutoCompleteDlg : public TPatternListDlg {
    Q_OBJECT

public:
    TAutoCompleteDlg(TAutoComplete& templates, QWidget* parent);

    QLineEdit* edReplace;
    QLineEdit* edComment;
    QsciScintilla* seComplete;

    const QList<TCodeTemplate>& WorkingCopy() const { return m_working; }

protected:
    void ShowEntry(int index) override;
    QStringList StoreEntry(int index) override;
    QStringList AppendEntry() override;
    void RemoveEntry(int index) override;
    void Publish() override;
    bool ClosesOnOk() const override { return true; }

private:
    TAutoComplete& m_templates;
    QList<TCodeTemplate> m_working;
};
