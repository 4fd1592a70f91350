#pragma once

#include <QString>
#include <vector>

// What one node of the code inspector tree holds: values copied from an element, never a
// reference to it.
struct TCodeInfo {
    int Start = 0;
    int Length = 0;
    int Line = 0;
    int NamePos = -1; // -1 marks a group node
    int Kind = 0;     // 0 group, 1 include, 2 class, 3 constant/variable/property, 4 function,
                      // 8 interface, 9 trait, 10 enum
    QString Name;
    QString Hint; // the tooltip when it is not the name: a namespaced class's full name
    bool IsGroup() const { return NamePos < 0; }
    bool operator==(const TCodeInfo&) const = default;
};

struct TCodeNode {
    TCodeInfo Info;
    std::vector<TCodeNode> Children;
};

enum TCodeKind {
    ckGroup = 0,
    ckInclude = 1,
    ckClass = 2,
    ckVariable = 3,
    ckFunction = 4,
    ckInterface = 8,
    ckTrait = 9,
    ckEnum = 10,
    ckLocal = 11, // a parameter or local variable in the completion list
};
