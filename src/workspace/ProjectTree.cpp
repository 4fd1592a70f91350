/*
 * Shows the project in a QTreeWidget whose items each carry their node's TProjectInfo, so callers
 * read what a node stands for from the focused item rather than from the project. Rebuild replaces
 * every item from a TProjectNode tree and matches old items to new ones by caption (and kind, for
 * the selection) to carry over expansion and selection. Group icons follow expand and collapse
 * through signals connected in the constructor.
 */
#include "workspace/ProjectTree.h"

#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <optional>

namespace {

// The node's info lives in the item, the caption as its text.
class TProjectItem : public QTreeWidgetItem {
public:
    // The kind is used as the icon index, so a group starts with the closed folder.
    explicit TProjectItem(TProjectInfo info) : Info(std::move(info)) {
        setText(0, Info.Caption);
        setToolTip(0, Info.Caption);
        setIcon(0, TProjectTree::Image(Info.Kind));
    }
    TProjectInfo Info;
};

// The cast is unchecked; it holds because every item is added as a TProjectItem, by Rebuild and
// AddChildren.
TProjectItem* ItemOf(QTreeWidgetItem* item) {
    return static_cast<TProjectItem*>(item);
}

// Depth first: each item is attached before its own children are added, in the order of the
// vector.
void AddChildren(QTreeWidgetItem* parent, const std::vector<TProjectNode>& nodes) {
    for (const TProjectNode& node : nodes) {
        auto* item = new TProjectItem(node.Info);
        parent->addChild(item);
        AddChildren(item, node.Children);
    }
}

} // namespace

TProjectTree::TProjectTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("vtProject"));
    setColumnCount(1);
    header()->hide();
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Both signals share one slot, which reads isExpanded again rather than which signal fired.
    connect(this, &QTreeWidget::itemExpanded, this, &TProjectTree::UpdateGroupImage);
    connect(this, &QTreeWidget::itemCollapsed, this, &TProjectTree::UpdateGroupImage);
}

QIcon TProjectTree::Image(int index) {
    static const char* const names[] = {"project-development", "folder", "folder-open",
                                        "text-x-generic"};
    // The index must be 0 to 3.
    return QIcon::fromTheme(QString::fromLatin1(names[index]));
}

void TProjectTree::UpdateGroupImage(QTreeWidgetItem* item) {
    // Only groups change their icon; the root and file nodes keep theirs.
    if (ItemOf(item)->Info.Kind == TProjectInfo::Group)
        item->setIcon(0, Image(item->isExpanded() ? 2 : 1));
}

QList<QTreeWidgetItem*> TProjectTree::AllNodes() const {
    QList<QTreeWidgetItem*> nodes;
    // The iterator needs a non-const tree, hence the const_cast; it also visits the children of
    // collapsed items, in display order.
    for (QTreeWidgetItemIterator it(const_cast<TProjectTree*>(this)); *it; ++it)
        nodes << *it;
    return nodes;
}

void TProjectTree::Rebuild(const TProjectNode& root) {
    // Painting is off while the tree is emptied and refilled, so the empty tree is never drawn.
    setUpdatesEnabled(false);
    QStringList expanded;
    // Expansion is remembered by caption alone, so every node with an equal caption, ignoring
    // case, is expanded again.
    for (QTreeWidgetItem* node : AllNodes())
        if (node->isExpanded())
            expanded << ItemOf(node)->Info.Caption;
    std::optional<TProjectInfo> selected;
    // The info is copied because clear() deletes the item.
    if (const QList<QTreeWidgetItem*> items = selectedItems(); !items.isEmpty())
        selected = ItemOf(items.constFirst())->Info;
    // The offset is read before clear() resets the scroll range.
    const int scroll = verticalScrollBar()->value();
    clear();

    auto* rootItem = new TProjectItem(root.Info);
    QFont bold = rootItem->font(0);
    bold.setBold(true);
    rootItem->setFont(0, bold);
    addTopLevelItem(rootItem);
    AddChildren(rootItem, root.Children);

    for (QTreeWidgetItem* node : AllNodes()) {
        const TProjectInfo& info = ItemOf(node)->Info;
        if (expanded.contains(info.Caption, Qt::CaseInsensitive))
            node->setExpanded(true);
        // Here captions are compared with case; setCurrentItem runs for each match, so the last
        // one in tree order wins.
        if (selected && info.Kind == selected->Kind && info.Caption == selected->Caption)
            setCurrentItem(node);
    }
    // Lay the new nodes out first, so the offset is not clamped to the emptied tree's range.
    doItemsLayout();
    verticalScrollBar()->setValue(scroll);
    setUpdatesEnabled(true);
    rootItem->setExpanded(true);
}

const TProjectInfo* TProjectTree::FocusedInfo() const {
    QTreeWidgetItem* item = currentItem();
    // The pointer lives inside the item and is valid only until a Rebuild or DeleteFocused deletes
    // that item.
    return item ? &ItemOf(item)->Info : nullptr;
}

void TProjectTree::DeleteFocused() {
    // Deleting an item removes it and its children from the tree; with no current item this
    // deletes nullptr and does nothing.
    delete currentItem();
}
