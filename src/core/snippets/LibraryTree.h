#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One entry line of a snippet library: "label=text". A line without "=" has an empty label and
// an empty text.
struct TLibraryLine {
    QString Label;
    QString Text;
};
TLibraryLine ParseLibraryLine(const QString& line);

// A node of a library's tree: a group when it has children, a snippet otherwise.
struct TLibraryNode {
    QString Label;
    std::vector<TLibraryNode> Children;
    bool operator==(const TLibraryNode&) const = default;
};

// The tree of a library's lines, in file order. Empty lines are skipped; any line that does
// not begin with "(" or ")" is a node under the current parent. A line beginning with "(" makes
// the node added last the current parent, wherever that node stands (the top level while none
// has been added); one beginning with ")" makes the current parent's parent current. A ")" at
// the top level is ignored, so an unbalanced file cannot tear the tree.
std::vector<TLibraryNode> BuildLibraryTree(const QStringList& lines);
