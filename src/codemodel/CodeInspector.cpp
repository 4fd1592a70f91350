/*
 * The panel shows the parsed tree of the current document and turns the tree's commands into edits
 * of the editor. A repeating timer and a single-shot timer, restarted by every CodeChanged, both
 * call tmUpdateCodeTimer. It starts a background parse only when none runs and the reparse trigger
 * has a request older than the quiet period, and it stamps the parse with the trigger's
 * generation. Parsed keeps a result only while that stamp still matches the stored and the current
 * generation and no edits are unreported; ParseEnded follows either way. Goto, rename, delete and
 * insert act on the focused node through TEditorPositions, which puts model positions into the
 * editor.
 */
#include "codemodel/CodeInspector.h"

#include "codemodel/CodeTree.h"
#include "codemodel/CodeTreeModel.h"
#include "codemodel/EditorAccess.h"
#include "codemodel/NewClassDlg.h"
#include "codemodel/ParseImages.h"
#include "core/codemodel/ReparseTrigger.h"
#include "core/php/PHPDefinition.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"

#include <QAction>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

// The toolbar, search box, tree and menu are parented to this widget or its toolbar, so Qt deletes
// them with the panel.
TCodeInspector::TCodeInspector(TDocuments& documents, TPHPDefinition& model,
                               TReparseTrigger& reparse, QWidget* parent)
    : QWidget(parent), tbCode(new QToolBar(this)), cbDocCode(new QLineEdit(tbCode)),
      vtCode(new TCodeTree(this)), pmCode(new QMenu(this)), m_documents(documents), m_model(model),
      m_reparse(reparse) {
    setObjectName(QStringLiteral("CodeInspector"));
    tbCode->setObjectName(QStringLiteral("tbCode"));
    tbCode->setIconSize(QSize(16, 16));
    btnNewClass = tbCode->addAction(
        QIcon::fromTheme(QStringLiteral("document-new"), ImgParseIcons()[ckClass]), QString(), this,
        &TCodeInspector::NewClass);
    btnNewClass->setObjectName(QStringLiteral("btnNewClass"));
    btnNewClass->setToolTip(QStringLiteral("Новый класс"));
    cbDocCode->setObjectName(QStringLiteral("cbDocCode"));
    tbCode->addWidget(cbDocCode);
    miCodeAutoExpand = tbCode->addAction(
        QIcon::fromTheme(QStringLiteral("view-list-tree"), ImgParseIcons()[ckGroup]), QString());
    miCodeAutoExpand->setObjectName(QStringLiteral("miCodeAutoExpand"));
    miCodeAutoExpand->setCheckable(true);
    miCodeAutoExpand->setStatusTip(QStringLiteral("Автоматическое раскрытие подпунктов"));
    connect(miCodeAutoExpand, &QAction::toggled, vtCode, &TCodeTree::SetAutoExpand);
    // The toolbar's resizes reach eventFilter, which keeps the search box fitted to the toolbar's
    // width.
    tbCode->installEventFilter(this);

    vtCode->setObjectName(QStringLiteral("vtCode"));
    // The tree reads the search text whenever it paints. Confirmed in-place edits and Enter come
    // back to the panel through these callbacks.
    vtCode->SearchText = [this] { return cbDocCode->text(); };
    vtCode->OnNewText = [this](const QModelIndex& node, const QString& text) {
        vtCodeNewText(node, text);
    };
    // Passing false means Enter and double-click jump only from nodes without children; a node
    // with children is expanded instead.
    vtCode->OnEnter = [this] { GotoElement(false); };
    // The bold marks follow the search text as it is typed.
    connect(cbDocCode, &QLineEdit::textChanged, vtCode->viewport(), qOverload<>(&QWidget::update));
    connect(vtCode, &QAbstractItemView::doubleClicked, this, [this] { GotoElement(false); });
    // The position comes in the viewport's coordinates, so it is mapped to global coordinates from
    // the viewport, not from the tree.
    connect(vtCode, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmCode->popup(vtCode->viewport()->mapToGlobal(at)); });
    CreateMenu();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbCode);
    layout->addWidget(vtCode, 1);

    // Each finished parse arrives with the ticket it was started with.
    connect(&m_parse, &TBackgroundParse::Parsed, this, &TCodeInspector::Parsed);
    tmUpdateCode.setInterval(kReparseInterval);
    connect(&tmUpdateCode, &QTimer::timeout, this, &TCodeInspector::tmUpdateCodeTimer);
    // The timer ticks for as long as the panel exists; most ticks return at once.
    tmUpdateCode.start();
    // The clock counts whole milliseconds: 2 more make sure the period is over at the tick.
    tmQuietEnd.setSingleShot(true);
    tmQuietEnd.setTimerType(Qt::PreciseTimer);
    tmQuietEnd.setInterval(kQuietPeriod + std::chrono::milliseconds(2));
    connect(&tmQuietEnd, &QTimer::timeout, this, &TCodeInspector::tmUpdateCodeTimer);
    // Every change restarts the single-shot timer, so it fires only once changes stop. For
    // example, edits at 0 and 300 ms make it fire at about 802 ms.
    connect(&m_documents, &TDocuments::CodeChanged, &tmQuietEnd, qOverload<>(&QTimer::start));
}

void TCodeInspector::CreateMenu() {
    pmCode->setObjectName(QStringLiteral("pmCode"));
    pmCode->addAction(QStringLiteral("Развернуть все"), this, &TCodeInspector::ExpandAll);
    pmCode->addAction(QStringLiteral("Свернуть все"), this, &TCodeInspector::CollapseAll);
    pmCode->addSeparator();
    QAction* insert =
        pmCode->addAction(QStringLiteral("Вставить в код"), this, &TCodeInspector::InsertIntoCode);
    QFont bold = insert->font();
    bold.setBold(true);
    insert->setFont(bold);
    // Being the default action, "Вставить в код" is also the menu's default entry, besides its
    // bold font.
    pmCode->setDefaultAction(insert);
    pmCode->addSeparator();
    pmCode->addAction(QStringLiteral("Изменить"), this, &TCodeInspector::EditNode);
    pmCode->addAction(QStringLiteral("Удалить"), this, &TCodeInspector::DeleteNode);
    pmCode->addAction(QStringLiteral("Перейти на вхождение"), this, [this] { GotoElement(true); });
    pmCode->addSeparator();
    pmCode->addAction(QStringLiteral("Новый класс"), this, &TCodeInspector::NewClass);
}

QsciScintilla* TCodeInspector::CurrentEditor() const {
    return m_documents.CurrentEditor();
}

void TCodeInspector::tmUpdateCodeTimer() {
    // The request waits while a parse goes on: one at a time.
    if (m_parse.Busy() || !m_reparse.TakeAfterQuiet(kQuietPeriod))
        return;
    TDocument* current = m_documents.Current();
    if (!current)
        return;
    const QFileInfo file(current->FileName);
    QString folder = file.path();
    // The folder is passed with a trailing slash. A document with no file on disk gets an empty
    // folder instead.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    // Stored before Start, as the ticket that Parsed compares with.
    m_parsedGeneration = m_reparse.Generation();
    m_parse.Start({EditorBytes(*current->Editor), file.fileName(),
                   current->HasFile ? folder : QString(), m_documents.AnsiCodePage()},
                  m_parsedGeneration);
}

void TCodeInspector::Parsed(quint64 ticket, const std::shared_ptr<TParsedCode>& code) {
    // An edit not yet reported would ask for the parse of a newer text.
    const TDocument* current = m_documents.Current();
    // A ticket that differs from m_parsedGeneration means ClearCode reset it, or a later parse was
    // started. A ticket that differs from the trigger's generation means the text changed after
    // the parse began.
    if (ticket != m_parsedGeneration || ticket != m_reparse.Generation() || !current ||
        current->EditsUnreported()) {
        emit ParseEnded();
        return;
    }
    // UpdateCodeTree moves the model and nodes out of the shared result, so that result is emptied
    // here.
    UpdateCodeTree(*code);
    emit ParseEnded();
}

void TCodeInspector::UpdateCodeTree(TParsedCode& code) {
    // m_model refers to the application's code model, so this replaces the content that completion
    // and navigation read.
    m_model = std::move(code.Model);
    ShowCodeTree(std::move(code.Nodes));
}

void TCodeInspector::ClearCode() {
    m_parsedGeneration = 0; // a parse going on is of a document that went
    vtCode->SetNodes({});
    m_model.Clear();
}

void TCodeInspector::ShowCodeTree(std::vector<TCodeNode> nodes) {
    vtCode->setUpdatesEnabled(false);
    // Expansion, the focused node's info and the scroll offset are read before SetNodes replaces
    // the nodes, since the old indexes do not survive it.
    const QStringList expanded = vtCode->ExpandedNames();
    const QModelIndex focused = vtCode->FocusedNode();
    const std::optional<TCodeInfo> selected =
        focused.isValid() ? std::optional(vtCode->Info(focused)) : std::nullopt;
    const int scroll = vtCode->verticalScrollBar()->value();

    vtCode->SetNodes(std::move(nodes));
    // The state is matched by name, and by kind for the selection, because the new nodes are new
    // indexes.
    vtCode->RestoreState(expanded, selected ? &*selected : nullptr);
    // Lay the new nodes out first, so the offset is not clamped to the emptied tree's range.
    vtCode->doItemsLayout();
    vtCode->verticalScrollBar()->setValue(scroll);
    vtCode->setUpdatesEnabled(true);
}

void TCodeInspector::ShowInEditor(QsciScintilla& editor) {
    CenterCaretLine(editor);
    editor.setFocus();
}

void TCodeInspector::GotoElement(bool anyNode) {
    QsciScintilla* editor = CurrentEditor();
    const QModelIndex node = vtCode->FocusedNode();
    // The menu's "Перейти на вхождение" passes true, so it also jumps from nodes with children.
    // Group nodes never jump.
    if (!editor || !node.isValid() || vtCode->Info(node).IsGroup() ||
        (!anyNode && vtCode->Nodes().rowCount(node) > 0))
        return;
    // A length of 0 puts the caret at the start of the name, with nothing selected.
    TEditorPositions(*editor).SelectModelRange(vtCode->Info(node).NamePos, 0);
    ShowInEditor(*editor);
}

void TCodeInspector::InsertIntoCode() {
    QsciScintilla* editor = CurrentEditor();
    const QModelIndex node = vtCode->FocusedNode();
    if (!editor || !node.isValid())
        return;
    // The node's name replaces the editor's selection.
    editor->replaceSelectedText(vtCode->Info(node).Name);
}

void TCodeInspector::EditNode() {
    const QModelIndex node = vtCode->FocusedNode();
    if (CurrentEditor() && node.isValid() && !vtCode->Info(node).IsGroup())
        vtCode->edit(node);
}

void TCodeInspector::vtCodeNewText(const QModelIndex& node, const QString& newText) {
    QsciScintilla* editor = CurrentEditor();
    if (!editor || !node.isValid())
        return;
    const TCodeInfo info = vtCode->Info(node);
    // An empty or unchanged name leaves the text alone.
    if (info.IsGroup() || newText.isEmpty() || newText == info.Name)
        return;
    TEditorPositions positions(*editor);
    // The old name is selected by its length in characters at NamePos and replaced. The new name's
    // length then selects it: renaming "foo" to "fooBar" replaces 3 characters and selects 6.
    positions.SelectModelRange(info.NamePos, CharacterCount(info.Name));
    editor->replaceSelectedText(newText);
    positions.SelectModelRange(info.NamePos, CharacterCount(newText));
    ShowInEditor(*editor);
    // The node takes the new name at once; the next parse rebuilds the tree from the text.
    vtCode->Nodes().SetName(node, newText);
}

void TCodeInspector::DeleteNode() {
    QsciScintilla* editor = CurrentEditor();
    // The next sibling becomes current, else the previous one, so the focus stays near the removed
    // node. With neither, the selection is cleared.
    const QPersistentModelIndex node = vtCode->FocusedNode();
    if (!editor || !node.isValid() || vtCode->Info(node).IsGroup())
        return;
    QModelIndex neighbour = node.sibling(node.row() + 1, 0);
    if (!neighbour.isValid() && node.row() > 0)
        neighbour = node.sibling(node.row() - 1, 0);
    vtCode->setCurrentIndex(neighbour);
    if (!neighbour.isValid())
        vtCode->clearSelection();
    // The info is copied before RemoveNode, since the node's values go with it.
    const TCodeInfo info = vtCode->Info(node);
    vtCode->Nodes().RemoveNode(node);

    // The whole declaration, Start to Start + Length, is removed, not just its name.
    TEditorPositions(*editor).SelectModelRange(info.Start, info.Length);
    editor->removeSelectedText();
    ShowInEditor(*editor);
}

void TCodeInspector::NewClass() {
    RunNewClassWizard(window(), m_documents, m_model);
}

void TCodeInspector::ExpandOrCollapseAll(bool expand) {
    vtCode->ExpandAll(expand);
}

void TCodeInspector::tbCodeResize() {
    // The search box takes the toolbar's width less 90 pixels, never less than 0.
    cbDocCode->setFixedWidth(std::max(tbCode->width() - 90, 0));
}

bool TCodeInspector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == tbCode && event->type() == QEvent::Resize)
        tbCodeResize();
    // The event is passed on, never consumed.
    return QWidget::eventFilter(watched, event);
}
