/*
 * Nodes of vtCode draw their icon and tooltip from Info when Qt asks for them: the kind's icon
 * only when Kind indexes ImgParseIcons, and the hint, else the name.
 */
#include "codemodel/CodeItem.h"

#include "codemodel/ParseImages.h"

QVariant TCodeItem::data(int column, int role) const {
    if (column == 0 && role == Qt::DecorationRole) {
        const QList<QIcon>& icons = ImgParseIcons();
        return Info.Kind >= 0 && Info.Kind < icons.size() ? QVariant(icons[Info.Kind]) : QVariant();
    }
    if (column == 0 && role == Qt::ToolTipRole)
        return Info.Hint.isEmpty() ? Info.Name : Info.Hint;
    return QTreeWidgetItem::data(column, role);
}
