#pragma once

#include "core/workspace/ProjectTreeNodes.h"

#include <QTreeWidget>

// vtProject: the tree of the project manager. The root (the project file) is drawn in bold, a
// group shows an open folder while expanded, every node's caption is also its tooltip.
class TProjectTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TProjectTree(QWidget* parent = nullptr);

    // Shows `root` in place of the tree. The nodes whose captions were expanded (compared without
    // regard to case) are expanded again, the node of the selected one's kind and caption is
    // selected and focused (the last such in tree order), the scroll offset stays, and the root
    // ends expanded.
    void Rebuild(const TProjectNode& root);

    // What the focused node stands for; nullptr when no node is focused.
    const TProjectInfo* FocusedInfo() const;
    // Removes the focused node from the tree.
    void DeleteFocused();
    // Every node in tree order.
    QList<QTreeWidgetItem*> AllNodes() const;

    // ImgProject, indexed by kind: 0 project, 1 group closed, 2 group expanded, 3 file.
    static QIcon Image(int index);

private:
    void UpdateGroupImage(QTreeWidgetItem* item);
};
