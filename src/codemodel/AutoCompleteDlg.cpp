/*
 * Fills the shared pattern-list dialog with the code templates. The constructor copies the
 * engine's templates into m_working, lists one row per template in the same order, and passes each
 * field with its change signal to WatchBox before StartListening. The base dialog then drives the
 * overrides: ShowEntry loads a row into the fields, StoreEntry writes them back and returns the
 * row's two column texts, and AppendEntry and RemoveEntry keep m_working in step with the rows.
 * Publish hands the whole working list to the engine. Row i and m_working[i] must stay the same
 * template.
 */
#include "codemodel/AutoCompleteDlg.h"

#include "core/codemodel/PatternFile.h"
#include "documents/EditorText.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QTreeWidget>
#include <Qsci/qsciscintilla.h>

namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 520;
constexpr int kEditorHeight = 140;

QsciScintilla* TemplateEditor(QWidget* parent) {
    auto* editor = new QsciScintilla(parent);
    editor->setObjectName(QStringLiteral("seComplete"));
    editor->setUtf8(true);
    // New lines typed in the template get CRLF, the same ending StoreEntry joins the stored lines
    // with.
    editor->setEolMode(QsciScintilla::EolWindows);
    editor->setAutoIndent(true);
    editor->setIndentationsUseTabs(false);
    editor->setTabIndents(true);
    editor->setBackspaceUnindents(true);
    editor->setFolding(QsciScintilla::NoFoldStyle);
    editor->setIndentationGuides(false);
    editor->setBraceMatching(QsciScintilla::NoBraceMatch);
    editor->setMarginWidth(1, 0);
    editor->setMinimumHeight(kEditorHeight);
    QFont font(QStringLiteral("Monospace"));
    font.setStyleHint(QFont::TypeWriter);
    editor->setFont(font);
    return editor;
}

} // namespace

TAutoCompleteDlg::TAutoCompleteDlg(TAutoComplete& templates, QWidget* parent)
    : TPatternListDlg(QStringLiteral("Шаблоны кода"), QStringLiteral("Завершение кода..."),
                      {QStringLiteral("Замена"), QStringLiteral("Описание")}, parent),
      edReplace(new QLineEdit(this)), edComment(new QLineEdit(this)),
      seComplete(TemplateEditor(this)), m_templates(templates), m_working(templates.Templates()) {
    setObjectName(QStringLiteral("AutoCompleteDlg"));
    List->setObjectName(QStringLiteral("lvComplete"));
    edReplace->setObjectName(QStringLiteral("edReplace"));
    edComment->setObjectName(QStringLiteral("edComment"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Текст для замены:"), edReplace);
    form->addRow(QStringLiteral("Описание:"), edComment);
    m_fields->addLayout(form);
    m_fields->addWidget(seComplete);
    setFixedSize(kWidth, kHeight);

    // Rows are added in m_working order, so a row's index is also its index in the working list.
    for (const TCodeTemplate& item : m_working)
        AddRow(item.Name, item.Comment);
    WatchBox(edReplace, &QLineEdit::textChanged);
    WatchBox(edComment, &QLineEdit::textChanged);
    WatchBox(seComplete, &QsciScintilla::textChanged);
    StartListening();
}

void TAutoCompleteDlg::ShowEntry(int index) {
    const TCodeTemplate& item = m_working.at(index);
    // The replace text comes from the row's first column, which StoreEntry keeps equal to
    // item.Name.
    edReplace->setText(List->topLevelItem(index)->text(0));
    edComment->setText(item.Comment);
    SetEditorText(*seComplete, item.Text);
}

QStringList TAutoCompleteDlg::StoreEntry(int index) {
    TCodeTemplate& item = m_working[index];
    item.Name = edReplace->text();
    item.Comment = edComment->text();
    // The editor's lines are rejoined with CRLF, so the stored text has one line ending whatever
    // the editor held.
    item.Text = TextLines(EditorText(*seComplete)).join(QStringLiteral("\r\n"));
    return {item.Name, item.Comment};
}

QStringList TAutoCompleteDlg::AppendEntry() {
    // A new template starts named "New" with empty text; the returned texts become the new row's
    // columns.
    m_working << TCodeTemplate{QStringLiteral("New"), QStringLiteral("Новый шаблон"), {}};
    return {m_working.constLast().Name, m_working.constLast().Comment};
}

void TAutoCompleteDlg::RemoveEntry(int index) {
    m_working.removeAt(index);
}

void TAutoCompleteDlg::Publish() {
    m_templates.Publish(m_working);
}
