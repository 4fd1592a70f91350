/*
 * A side panel for snippet libraries: a toolbar with a combo of library names and an auto-expand
 * toggle, above a tree built from text lines by BuildLibraryTree. The panel loads nothing itself;
 * the owner fills it through ShowNames and ShowItems and hears back through OnLibraryPicked and
 * OnSnippetChosen. Nodes without children are snippets, which can be dragged out, carrying their
 * label as UTF-8 under kSnippetMimeType, or inserted by a double click or the context menu; nodes
 * with children are groups.
 */
#include "snippets/LibraryPanel.h"

#include "core/snippets/LibraryTree.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kLibFilesMinimumListWidth = 60;

// ImgLibrary: 0 a snippet, 1 a group.
QIcon LibraryImage(bool group) {
    return QIcon::fromTheme(group ? QStringLiteral("folder") : QStringLiteral("text-x-generic"));
}

void AddNodes(QTreeWidgetItem* parent, QTreeWidget* tree, const std::vector<TLibraryNode>& nodes) {
    for (const TLibraryNode& node : nodes) {
        // Top-level nodes go straight into the tree, the rest under their parent item.
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        // A node is a group only when it has children, so a node with none shows as a snippet.
        const bool group = !node.Children.empty();
        item->setText(0, node.Label);
        item->setToolTip(0, node.Label);
        item->setIcon(0, LibraryImage(group));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Only snippets get the drag flag, so a group can't start a drag.
        if (!group)
            flags |= Qt::ItemIsDragEnabled;
        item->setFlags(flags);
        AddNodes(item, tree, node.Children);
    }
}

} // namespace

TLibraryTree::TLibraryTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("vtLibrary"));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

void TLibraryTree::Rebuild(const QStringList& lines) {
    // Updates are off during the rebuild so the tree repaints once instead of for every item.
    setUpdatesEnabled(false);
    clear();
    AddNodes(nullptr, this, BuildLibraryTree(lines));
    setUpdatesEnabled(true);
}

QList<QTreeWidgetItem*> TLibraryTree::AllNodes() const {
    QList<QTreeWidgetItem*> nodes;
    // A pre-order walk over items at every depth; the const_cast is there because the iterator
    // takes a non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<TLibraryTree*>(this)); *it; ++it)
        nodes << *it;
    return nodes;
}

void TLibraryTree::SetAllExpanded(bool expanded) {
    setUpdatesEnabled(false);
    for (QTreeWidgetItem* node : AllNodes())
        if (node->childCount() > 0)
            node->setExpanded(expanded);
    setUpdatesEnabled(true);
}

QStringList TLibraryTree::mimeTypes() const {
    return {kSnippetMimeType};
}

QMimeData* TLibraryTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // A drag of more than one item gives no data; the tree's single selection makes one item the
    // usual case.
    return items.size() == 1 ? DragData(items.constFirst()) : nullptr;
}

QMimeData* TLibraryTree::DragData(const QTreeWidgetItem* node) const {
    // A null node or a group gives no data, so no drag starts.
    if (!node || node->childCount() > 0)
        return nullptr;
    auto* data = new QMimeData;
    data->setData(kSnippetMimeType, node->text(0).toUtf8());
    return data;
}

TLibraryPanel::TLibraryPanel(QWidget* parent)
    : QWidget(parent), tbLibrary(new QToolBar(this)), cbLibFiles(new QComboBox(this)),
      vtLibrary(new TLibraryTree(this)), pmLibrary(new QMenu(this)) {
    setObjectName(QStringLiteral("LibraryPanel"));
    tbLibrary->setObjectName(QStringLiteral("tbLibrary"));
    tbLibrary->setIconSize(QSize(16, 16));
    cbLibFiles->setObjectName(QStringLiteral("cbLibFiles"));
    cbLibFiles->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The combo keeps room for at least six characters and its drop-down list at least 60 pixels.
    cbLibFiles->setMinimumContentsLength(6);
    cbLibFiles->view()->setMinimumWidth(kLibFilesMinimumListWidth);
    tbLibrary->addWidget(cbLibFiles);
    miLibAutoExpand = tbLibrary->addAction(QIcon::fromTheme(QStringLiteral("view-list-tree")),
                                           QStringLiteral("Автоматическое раскрытие подпунктов"));
    miLibAutoExpand->setObjectName(QStringLiteral("miLibAutoExpand"));
    miLibAutoExpand->setStatusTip(miLibAutoExpand->text());
    miLibAutoExpand->setCheckable(true);

    pmLibrary->setObjectName(QStringLiteral("pmLibrary"));
    miExpandAll = pmLibrary->addAction(QIcon::fromTheme(QStringLiteral("view-list-tree")),
                                       QStringLiteral("Развернуть все"));
    miCollapseAll = pmLibrary->addAction(QStringLiteral("Свернуть все"));
    pmLibrary->addSeparator();
    miInsertToCode = pmLibrary->addAction(QIcon::fromTheme(QStringLiteral("insert-text")),
                                          QStringLiteral("Вставить в код"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tbLibrary);
    layout->addWidget(vtLibrary, 1);

    // textActivated fires only on a user's choice, not on the programmatic changes in ShowNames.
    connect(cbLibFiles, &QComboBox::textActivated, this, [this](const QString& name) {
        if (OnLibraryPicked)
            OnLibraryPicked(name);
    });
    // A double click on a group expands or collapses it, as the tree does by itself.
    connect(vtLibrary, &QTreeWidget::itemDoubleClicked, this, [this] { InsertFocused(); });
    connect(vtLibrary, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // With auto-expand on, moving onto a group opens it; it never collapses one.
        if (item && miLibAutoExpand->isChecked())
            item->setExpanded(true);
    });
    connect(miExpandAll, &QAction::triggered, this, [this] { vtLibrary->SetAllExpanded(true); });
    connect(miCollapseAll, &QAction::triggered, this, [this] { vtLibrary->SetAllExpanded(false); });
    connect(miInsertToCode, &QAction::triggered, this, &TLibraryPanel::InsertFocused);
    connect(pmLibrary, &QMenu::aboutToShow, this, [this] {
        const QTreeWidgetItem* item = vtLibrary->currentItem();
        // The insert item is enabled only for a snippet, the same test InsertFocused makes.
        miInsertToCode->setEnabled(item && item->childCount() == 0);
    });
    connect(vtLibrary, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmLibrary->popup(vtLibrary->viewport()->mapToGlobal(at)); });
}

void TLibraryPanel::ShowNames(const QStringList& names) {
    cbLibFiles->clear();
    cbLibFiles->addItems(names);
    // Index -1 leaves the combo blank rather than showing the first name as chosen.
    cbLibFiles->setCurrentIndex(-1);
}

void TLibraryPanel::ShowItems(const QStringList& lines) {
    vtLibrary->Rebuild(lines);
}

void TLibraryPanel::InsertFocused() {
    const QTreeWidgetItem* item = vtLibrary->currentItem();
    // Groups are ignored, and without a handler set nothing happens.
    if (item && item->childCount() == 0 && OnSnippetChosen)
        OnSnippetChosen(item->text(0));
}
