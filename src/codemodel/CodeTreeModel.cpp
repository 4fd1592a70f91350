/*
 * Keeps the parsed nodes in nested vectors and maps Qt indexes onto them without an object per
 * node: each index carries, as its internal id, the number of the branch whose children vector
 * holds its row. SetNodes numbers every branch depth-first into m_branches. Each entry records its
 * parent branch, its row there, and the branch numbers of its own child rows. Children follows
 * those links up to the root to reach a vector. RemoveNode shifts the recorded rows of later
 * sibling branches so that walk still lands on the right vector.
 */
#include "codemodel/CodeTreeModel.h"

#include "codemodel/ParseImages.h"

#include <QMimeData>

// The reset brackets the swap so the view drops every index into the old vectors; m_branches
// restarts with only entry 0, the root, before numbering.
void TCodeTreeModel::SetNodes(std::vector<TCodeNode> nodes) {
    beginResetModel();
    m_nodes = std::move(nodes);
    m_branches.assign(1, TBranch{});
    NumberBranches(0);
    endResetModel();
}

// Numbers depth-first: if root row 1 has children and its own child row 0 has children too, row 1
// becomes branch 1 and that child branch 2 before any later root row is visited. ChildBranches is
// sized only once some row has children, so it stays empty otherwise.
void TCodeTreeModel::NumberBranches(int branch) {
    const std::vector<TCodeNode>& children = Children(branch);
    for (std::size_t row = 0; row < children.size(); ++row) {
        if (children[row].Children.empty())
            continue;
        const int number = int(m_branches.size());
        // The push_back comes before the reference into m_branches is taken, because it can
        // reallocate the vector.
        m_branches.push_back({branch, int(row), {}});
        std::vector<int>& numbers = m_branches[branch].ChildBranches;
        numbers.resize(children.size());
        numbers[row] = number;
        NumberBranches(number);
    }
}

// Recurses up the parent links, so a branch at depth d costs d lookups; branch 0 is the top-level
// vector itself.
std::vector<TCodeNode>& TCodeTreeModel::Children(int branch) {
    if (branch == 0)
        return m_nodes;
    const TBranch& b = m_branches[branch];
    return Children(b.Parent)[b.Row].Children;
}

const std::vector<TCodeNode>& TCodeTreeModel::Children(int branch) const {
    return const_cast<TCodeTreeModel*>(this)->Children(branch);
}

// Rows past the end of ChildBranches, which covers every row when the vector is empty, have no
// children and give 0.
int TCodeTreeModel::BranchOf(const QModelIndex& node) const {
    const std::vector<int>& numbers = m_branches[node.internalId()].ChildBranches;
    return std::size_t(node.row()) < numbers.size() ? numbers[node.row()] : 0;
}

const TCodeNode& TCodeTreeModel::NodeAt(const QModelIndex& node) const {
    return Children(int(node.internalId()))[node.row()];
}

void TCodeTreeModel::SetName(const QModelIndex& node, const QString& name) {
    Children(int(node.internalId()))[node.row()].Info.Name = name;
    emit dataChanged(node, node);
}

// The removed row's own entry in ChildBranches goes too; its branch record stays in m_branches
// unreferenced. Example: removing row 1 where ChildBranches is {0,3,0,5} leaves {0,0,5}, and
// branch 5's Row drops from 3 to 2.
void TCodeTreeModel::RemoveNode(const QModelIndex& node) {
    const int branch = int(node.internalId());
    const int row = node.row();
    beginRemoveRows(node.parent(), row, row);
    std::vector<TCodeNode>& children = Children(branch);
    children.erase(children.begin() + row);
    // The branches after the removed row move up one; a removed branch is never reached again.
    std::vector<int>& numbers = m_branches[branch].ChildBranches;
    if (!numbers.empty()) {
        numbers.erase(numbers.begin() + row);
        for (std::size_t later = row; later < numbers.size(); ++later)
            if (numbers[later] != 0)
                --m_branches[numbers[later]].Row;
    }
    endRemoveRows();
}

// A valid parent that maps to branch 0 has no children, so no index exists below it; only column 0
// exists.
QModelIndex TCodeTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const int branch = parent.isValid() ? BranchOf(parent) : 0;
    if (column != 0 || row < 0 || (parent.isValid() && branch == 0) ||
        std::size_t(row) >= Children(branch).size())
        return {};
    return createIndex(row, column, quintptr(branch));
}

// The parent index is rebuilt from the branch record: its row in the enclosing branch, with that
// branch as id. Top-level nodes, id 0, have none.
QModelIndex TCodeTreeModel::parent(const QModelIndex& child) const {
    const int branch = child.isValid() ? int(child.internalId()) : 0;
    if (branch == 0)
        return {};
    const TBranch& b = m_branches[branch];
    return createIndex(b.Row, 0, quintptr(b.Parent));
}

int TCodeTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_nodes.size());
    const int branch = parent.column() == 0 ? BranchOf(parent) : 0;
    return branch == 0 ? 0 : int(Children(branch).size());
}

// Kind indexes the shared icon list; a kind outside it gives no picture.
QVariant TCodeTreeModel::data(const QModelIndex& node, int role) const {
    if (!node.isValid())
        return {};
    const TCodeInfo& info = Info(node);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return info.Name;
    case Qt::DecorationRole: {
        const QList<QIcon>& icons = ImgParseIcons();
        return info.Kind >= 0 && info.Kind < icons.size() ? QVariant(icons[info.Kind]) : QVariant();
    }
    case Qt::ToolTipRole:
        return info.Hint.isEmpty() ? info.Name : info.Hint;
    default:
        return {};
    }
}

Qt::ItemFlags TCodeTreeModel::flags(const QModelIndex& node) const {
    if (!node.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Info(node).IsGroup() ? flags : flags | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

QStringList TCodeTreeModel::mimeTypes() const {
    return {QStringLiteral("text/plain")};
}

// Only the first dragged node's name is carried, in a new QMimeData handed to the caller.
QMimeData* TCodeTreeModel::mimeData(const QModelIndexList& nodes) const {
    if (nodes.isEmpty() || !nodes.first().isValid())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(Info(nodes.first()).Name);
    return data;
}
