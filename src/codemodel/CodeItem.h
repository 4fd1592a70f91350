#pragma once

#include "core/codemodel/CodeInfo.h"

#include <QTreeWidgetItem>

// A node of vtCode with the values it was built from.
class TCodeItem : public QTreeWidgetItem {
public:
    explicit TCodeItem(const TCodeInfo& info) : Info(info) { setText(0, info.Name); }

    TCodeInfo Info;

    bool IsGroup() const { return Info.NamePos < 0; }
    void SetName(const QString& name) {
        Info.Name = name;
        setText(0, name);
    }

    // The picture of the kind and the hint (the name unless Info has one) are made when asked:
    // kept in each of the tens of thousands of nodes of a large file they cost more than the
    // nodes themselves.
    QVariant data(int column, int role) const override;
};
