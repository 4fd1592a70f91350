#pragma once

#include "core/codemodel/CodeInfo.h"

#include <QTreeWidget>
#include <functional>

class TCodeItem;

// vtCode: the tree of the code inspector. Shows the nodes with their pictures, bolds the names
// that begin with the search text, lets element nodes be renamed in place and dragged as text.
class TCodeTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TCodeTree(QWidget* parent = nullptr);

    // The text of the search box, read whenever a node is painted.
    std::function<QString()> SearchText;
    // A confirmed in-place edit (vtCodeNewText); the handler decides what changes.
    std::function<void(TCodeItem*, const QString&)> OnNewText;
    // Enter on a node.
    std::function<void()> OnEnter;

    // Replaces every node by `nodes`, then expands each node whose name is in `expanded`
    // (compared without regard to case) and selects the nodes of the kind and name given.
    void SetNodes(const std::vector<TCodeNode>& nodes);
    // Names of the expanded nodes, and the kind and name of the selected one.
    QStringList ExpandedNames() const;
    void RestoreState(const QStringList& expanded, const TCodeInfo* selected);

    TCodeItem* FocusedNode() const;
    // The node's name begins with the search text: it is drawn in bold.
    bool IsMarked(const QTreeWidgetItem* node) const;
    // What dragging the node carries: its name as text.
    QMimeData* DragData(const QTreeWidgetItem* node) const;
    // Automatic expansion of the node that gets the focus.
    void SetAutoExpand(bool on) { m_autoExpand = on; }
    void ExpandAll(bool expand);
    // Every node in tree order.
    QList<TCodeItem*> AllNodes() const;

protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
    QStringList mimeTypes() const override;
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CurrentChanged(QTreeWidgetItem* current);

    bool m_autoExpand = false;
};
