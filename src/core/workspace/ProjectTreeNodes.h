#pragma once

#include <QString>
#include <vector>

class TProject;

// What a node of the project tree stands for.
struct TProjectInfo {
    enum Kind { Root = 0, Group = 1, Module = 3 };

    QString Caption; // shown, and its tooltip
    QString Path;    // a module's full path; empty for the root and the groups
    int Kind = Root;
};

struct TProjectNode {
    TProjectInfo Info;
    std::vector<TProjectNode> Children;
};

// The tree of `project`: the project file's name at the root, under it "Source" with the
// modules whose extension is exactly ".php" and "Other" with the rest, each in list order.
TProjectNode ProjectTreeNodes(const TProject& project);
