/*
 * Parses "label=text" lines and nests them into a tree by "(" and ")" lines. While it reads, it
 * keeps the current parent and the last added node as paths of child indexes.
 */
#include "core/snippets/LibraryTree.h"

namespace {

// A node found by the child indexes from the top level down; the empty path is the top level.
using NodePath = std::vector<size_t>;

std::vector<TLibraryNode>& ChildrenAt(std::vector<TLibraryNode>& top, const NodePath& path) {
    std::vector<TLibraryNode>* nodes = &top;
    for (const size_t index : path)
        nodes = &(*nodes)[index].Children;
    return *nodes;
}

} // namespace

TLibraryLine ParseLibraryLine(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return {};
    return {line.left(equals), line.mid(equals + 1)};
}

std::vector<TLibraryNode> BuildLibraryTree(const QStringList& lines) {
    std::vector<TLibraryNode> top;
    // These are paths rather than pointers because push_back can reallocate a vector and move the
    // nodes a pointer would point at.
    NodePath parent;
    NodePath lastAdded;
    // For the lines "A=1", "(", "B=2", ")", "C=3": lastAdded becomes {0}, parent becomes {0}, B
    // goes under A with lastAdded {0,0}, parent returns to {}, and C lands at the top as {1}.
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line.front() == u'(') {
            parent = lastAdded;
        } else if (line.front() == u')') {
            if (!parent.empty())
                parent.pop_back();
        } else {
            std::vector<TLibraryNode>& siblings = ChildrenAt(top, parent);
            siblings.push_back({ParseLibraryLine(line).Label, {}});
            lastAdded = parent;
            lastAdded.push_back(siblings.size() - 1);
        }
    }
    return top;
}
