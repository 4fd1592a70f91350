#include "codemodel/CodeTree.h"

#include "codemodel/CodeItem.h"
#include "core/codemodel/CodeSearch.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStyledItemDelegate>

namespace {

class TCodeTreeDelegate : public QStyledItemDelegate {
public:
    explicit TCodeTreeDelegate(TCodeTree* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_tree->IsMarked(m_tree->itemFromIndex(index)))
            option->font.setBold(true);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* item = static_cast<TCodeItem*>(m_tree->itemFromIndex(index));
        if (item && m_tree->OnNewText)
            m_tree->OnNewText(item, static_cast<QLineEdit*>(editor)->text());
    }

private:
    TCodeTree* m_tree;
};

void AddChildren(QTreeWidgetItem* parent, const std::vector<TCodeNode>& nodes) {
    for (const TCodeNode& node : nodes) {
        auto* item = new TCodeItem(node.Info);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!item->IsGroup())
            flags |= Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
        item->setFlags(flags);
        parent->addChild(item);
        AddChildren(item, node.Children);
    }
}

} // namespace

TCodeTree::TCodeTree(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(1);
    setHeaderLabels({QStringLiteral("Имя")});
    header()->hide();
    setIconSize(QSize(16, 16));
    setItemDelegate(new TCodeTreeDelegate(this));
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setExpandsOnDoubleClick(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::currentItemChanged, this, &TCodeTree::CurrentChanged);
}

void TCodeTree::SetNodes(const std::vector<TCodeNode>& nodes) {
    clear();
    AddChildren(invisibleRootItem(), nodes);
}

QList<TCodeItem*> TCodeTree::AllNodes() const {
    QList<TCodeItem*> nodes;
    for (QTreeWidgetItemIterator it(const_cast<TCodeTree*>(this)); *it; ++it)
        nodes << static_cast<TCodeItem*>(*it);
    return nodes;
}

QStringList TCodeTree::ExpandedNames() const {
    QStringList names;
    for (TCodeItem* node : AllNodes())
        if (node->isExpanded())
            names << node->Info.Name;
    return names;
}

void TCodeTree::RestoreState(const QStringList& expanded, const TCodeInfo* selected) {
    for (TCodeItem* node : AllNodes()) {
        if (expanded.contains(node->Info.Name, Qt::CaseInsensitive))
            node->setExpanded(true);
        if (selected && node->Info.Kind == selected->Kind && node->Info.Name == selected->Name) {
            node->setSelected(true);
            setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
        }
    }
}

TCodeItem* TCodeTree::FocusedNode() const {
    return static_cast<TCodeItem*>(currentItem());
}

void TCodeTree::ExpandAll(bool expand) {
    setUpdatesEnabled(false);
    for (TCodeItem* node : AllNodes())
        if (node->childCount() > 0)
            node->setExpanded(expand);
    setUpdatesEnabled(true);
}

void TCodeTree::CurrentChanged(QTreeWidgetItem* current) {
    if (m_autoExpand && current)
        current->setExpanded(true);
}

QStringList TCodeTree::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

QMimeData* TCodeTree::mimeData(const QList<QTreeWidgetItem*>& items) const {
    return items.isEmpty() ? nullptr : DragData(items.first());
}

QMimeData* TCodeTree::DragData(const QTreeWidgetItem* node) const {
    auto* data = new QMimeData;
    data->setText(static_cast<const TCodeItem*>(node)->Info.Name);
    return data;
}

bool TCodeTree::IsMarked(const QTreeWidgetItem* node) const {
    return node && SearchText &&
           IsSearchHit(static_cast<const TCodeItem*>(node)->Info.Name, SearchText());
}

void TCodeTree::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState && OnEnter) {
        OnEnter();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
