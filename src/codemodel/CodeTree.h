#pragma once

#include "core/codemodel/CodeInfo.h"

#include <QTreeView>
#include <functional>

class TCodeTreeModel;

// vtCode: the tree of the code inspector. Shows the nodes with their pictures, bolds the names
// that begin with the search text, lets element nodes be renamed in place and dragged as text.
class TCodeTree : public QTreeView {
    Q_OBJECT

public:
    explicit TCodeTree(QWidget* parent = nullptr);

    // The text of the search box, read whenever a node is painted.
    std::function<QString()> SearchText;
    // A confirmed in-place edit (vtCodeNewText); the handler decides what changes.
    std::function<void(const QModelIndex&, const QString&)> OnNewText;
    // Enter on a node.
    std::function<void()> OnEnter;

    TCodeTreeModel& Nodes() const { return *m_nodes; }
    // Replaces every node by `nodes`.
    void SetNodes(std::vector<TCodeNode> nodes);
    // Names of the expanded nodes; RestoreState then expands each node whose name is in
    // `expanded` (compared without regard to case) and selects the nodes of the kind and name
    // given.
    QStringList ExpandedNames() const;
    void RestoreState(const QStringList& expanded, const TCodeInfo* selected);

    // The current node; invalid when there is none.
    QModelIndex FocusedNode() const { return currentIndex(); }
    // What a valid node was built from.
    const TCodeInfo& Info(const QModelIndex& node) const;
    // The node's name begins with the search text: it is drawn in bold.
    bool IsMarked(const QModelIndex& node) const;
    // Automatic expansion of the node that gets the focus.
    void SetAutoExpand(bool on) { m_autoExpand = on; }
    void ExpandAll(bool expand);
    // Every node in tree order.
    QModelIndexList AllNodes() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CurrentChanged(const QModelIndex& current);

    TCodeTreeModel* m_nodes;
    bool m_autoExpand = false;
};
