/*
 * The inspector's tree view over a TCodeTreeModel that it owns. A delegate bolds nodes whose name
 * matches the search text. It sends confirmed in-place edits to OnNewText instead of writing the
 * model. AllNodes walks every node depth-first, for saving and restoring expansion and selection
 * by name across rebuilds, and for expanding or collapsing all. Enter, outside an in-place edit,
 * goes to OnEnter.
 */
#include "codemodel/CodeTree.h"

#include "codemodel/CodeTreeModel.h"
#include "core/codemodel/CodeSearch.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace {

class TCodeTreeDelegate : public QStyledItemDelegate {
public:
    explicit TCodeTreeDelegate(TCodeTree* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_tree->IsMarked(index))
            option->font.setBold(true);
    }

    // The model is not written here: the text goes to OnNewText, which renames the declaration in
    // the editor and then the node.
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        if (index.isValid() && m_tree->OnNewText)
            m_tree->OnNewText(index, static_cast<QLineEdit*>(editor)->text());
    }

private:
    TCodeTree* m_tree;
};

// Pre-order: each node comes before its children, e.g. a class, then its methods, then the next
// class.
void AddNodes(const QAbstractItemModel& model, const QModelIndex& parent, QModelIndexList& nodes) {
    const int rows = model.rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex node = model.index(row, 0, parent);
        nodes << node;
        AddNodes(model, node, nodes);
    }
}

} // namespace

TCodeTree::TCodeTree(QWidget* parent) : QTreeView(parent), m_nodes(new TCodeTreeModel(this)) {
    setModel(m_nodes);
    header()->hide();
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    setItemDelegate(new TCodeTreeDelegate(this));
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setExpandsOnDoubleClick(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TCodeTree::CurrentChanged);
}

void TCodeTree::SetNodes(std::vector<TCodeNode> nodes) {
    m_nodes->SetNodes(std::move(nodes));
}

const TCodeInfo& TCodeTree::Info(const QModelIndex& node) const {
    return m_nodes->Info(node);
}

QModelIndexList TCodeTree::AllNodes() const {
    QModelIndexList nodes;
    AddNodes(*m_nodes, {}, nodes);
    return nodes;
}

QStringList TCodeTree::ExpandedNames() const {
    QStringList names;
    for (const QModelIndex& node : AllNodes())
        if (isExpanded(node))
            names << Info(node).Name;
    return names;
}

void TCodeTree::RestoreState(const QStringList& expanded, const TCodeInfo* selected) {
    for (const QModelIndex& node : AllNodes()) {
        const TCodeInfo& info = Info(node);
        // Expanded names match case-insensitively; the selection matches by kind and exact name.
        // Every node that matches is selected, and the last one becomes current.
        if (expanded.contains(info.Name, Qt::CaseInsensitive))
            setExpanded(node, true);
        if (selected && info.Kind == selected->Kind && info.Name == selected->Name) {
            selectionModel()->select(node, QItemSelectionModel::Select);
            selectionModel()->setCurrentIndex(node, QItemSelectionModel::NoUpdate);
        }
    }
}

void TCodeTree::ExpandAll(bool expand) {
    // Updates are off during the loop, so the tree repaints once at the end.
    setUpdatesEnabled(false);
    for (const QModelIndex& node : AllNodes())
        if (m_nodes->rowCount(node) > 0)
            setExpanded(node, expand);
    setUpdatesEnabled(true);
}

void TCodeTree::CurrentChanged(const QModelIndex& current) {
    if (m_autoExpand && current.isValid())
        setExpanded(current, true);
}

bool TCodeTree::IsMarked(const QModelIndex& node) const {
    // The match is worked out on each paint, which is why a change of the search text repaints the
    // viewport.
    return node.isValid() && SearchText && IsSearchHit(Info(node).Name, SearchText());
}

void TCodeTree::keyPressEvent(QKeyEvent* event) {
    // During an in-place edit, Enter passes on to QTreeView, which commits the edit.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        state() != EditingState && OnEnter) {
        OnEnter();
        return;
    }
    QTreeView::keyPressEvent(event);
}
