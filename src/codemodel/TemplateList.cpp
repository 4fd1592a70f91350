/*
 * Wires the code-template list into the completion machinery and expands templates in the editor.
 * The constructor hooks OnExecute to build the display and insert lists from the templates. It
 * hooks OnAfterCodeCompletion to drop the typed "~" and expand the inserted name through
 * ExpandTemplate.
 */
#include "codemodel/TemplateList.h"

#include "core/codemodel/AutoComplete.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"

namespace {

constexpr QChar kTrigger = u'~';

} // namespace

TTemplateList::TTemplateList(const TAutoComplete& templates)
    : TCompletionProposal({QString(kTrigger),
                           QStringLiteral("()[]. "),
                           QKeySequence(Qt::CTRL | Qt::Key_J),
                           16,
                           {},
                           QString(kTrigger)}),
      m_templates(templates) {
    setObjectName(QStringLiteral("scpCorrect"));
    OnExecute = [this] { return scpCorrectExecute(); };
    OnAfterCodeCompletion = [this](const QString& name) { scpCorrectAfterCodeCompletion(name); };
}

TCompletionLists TTemplateList::scpCorrectExecute() const {
    TCompletionLists lists;
    // Display and Insert grow together, so entry i of both is the same template. The display shows
    // picture 4, the name in clBlue, then the comment in the second column.
    for (const TCodeTemplate& item : m_templates.Templates()) {
        lists.Display << QStringLiteral("\\image{4}\\color{clBlue} ") + item.Name +
                             QStringLiteral("\\color{0}\\column{}") + item.Comment;
        lists.Insert << item.Name;
    }
    return lists;
}

void TTemplateList::scpCorrectAfterCodeCompletion(const QString& name) {
    QsciScintilla* editor = Editor();
    if (!editor)
        return;
    // The "~" that opened the list goes with the name chosen after it.
    TEditorPositions positions(*editor);
    const TTextPosition caret = positions.Caret();
    const QString before = positions.Text({{caret.Line, 0}, caret});
    // With "~for" before the caret at column 6, the name takes 3, so column is 3. The "~" from 2
    // to 3 is removed and the caret goes to 5.
    if (before.endsWith(kTrigger + name)) {
        const int column = caret.Column - int(CharacterCount(name));
        positions.Select({{caret.Line, column - 1}, {caret.Line, column}});
        editor->removeSelectedText();
        positions.SetCaret({caret.Line, caret.Column - 1});
    }
    ExpandTemplate(*editor, m_templates);
}

void ExpandTemplate(QsciScintilla& editor, const TAutoComplete& templates) {
    TEditorPositions positions(editor);
    const TTextPosition caret = positions.Caret();
    const QString before = positions.Text({{caret.Line, 0}, caret});
    const auto expansion = templates.Expand(before, EditorLineBreak(editor), editor.tabWidth());
    if (!expansion)
        return;
    const int tokenColumn =
        caret.Column - int(CharacterCount(QStringView(before).last(expansion->TokenLength)));
    // One undo action, so a single undo takes back both the replacement and the caret move.
    editor.beginUndoAction();
    positions.Select({{caret.Line, tokenColumn}, caret});
    editor.replaceSelectedText(expansion->Text);
    // The expansion's caret line is relative to the current line, but its column is used as is.
    positions.SetCaret({caret.Line + expansion->Caret.Line, expansion->Caret.Column});
    editor.endUndoAction();
}
