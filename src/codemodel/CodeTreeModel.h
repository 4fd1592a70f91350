#pragma once

#include "core/codemodel/CodeInfo.h"

#include <QAbstractItemModel>
#include <vector>

// The inspector's nodes as vtCode shows them, held as the parse made them: no object per node
// (a large file has tens of thousands). An index's internal id is the branch (a node with
// children) it lies in, 0 being the root. Branches are numbered when the nodes are set and keep
// their numbers while nodes are removed, so the view's persistent indexes (expansion,
// selection, current node) stay right.
class TCodeTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    using QAbstractItemModel::QAbstractItemModel;

    // Replaces every node by `nodes`; the view forgets its expansion and selection.
    void SetNodes(std::vector<TCodeNode> nodes);
    // What `node` (a valid index of the current nodes) was built from. Hold a
    // QPersistentModelIndex across SetNodes and RemoveNode: a plain index goes stale.
    const TCodeInfo& Info(const QModelIndex& node) const { return NodeAt(node).Info; }
    void SetName(const QModelIndex& node, const QString& name);
    void RemoveNode(const QModelIndex& node);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& = {}) const override { return 1; }
    // The name, the picture of the kind (one shared by every node of it) and the tip (the name
    // unless the node has a hint of its own).
    QVariant data(const QModelIndex& node, int role) const override;
    // Every node can be selected; element nodes can also be renamed and dragged.
    Qt::ItemFlags flags(const QModelIndex& node) const override;
    // Dragging a node carries its name as text.
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& nodes) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }

private:
    struct TBranch {
        int Parent = 0; // the branch holding this one
        int Row = 0;    // its row there
        // The branch number of each child row that has children, 0 for the others; empty when
        // no child has children.
        std::vector<int> ChildBranches;
    };

    std::vector<TCodeNode>& Children(int branch);
    const std::vector<TCodeNode>& Children(int branch) const;
    // The branch made of the children of `node`; 0 when it has none.
    int BranchOf(const QModelIndex& node) const;
    const TCodeNode& NodeAt(const QModelIndex& node) const;
    void NumberBranches(int branch);

    std::vector<TCodeNode> m_nodes;
    std::vector<TBranch> m_branches{TBranch{}};
};
