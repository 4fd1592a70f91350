#pragma once

#include <QStyledItemDelegate>

// Paints a completion entry from its display markup: pictures of ImgParse, coloured and bold
// runs, the second column starting at `firstColumnWidth` (or after a longer first column).
class TProposalItemDelegate : public QStyledItemDelegate {
public:
    static constexpr int kItemHeight = 16;
    // The entry's markup is stored under this role.
    static constexpr int kDisplayRole = Qt::UserRole;

    TProposalItemDelegate(int firstColumnWidth, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_firstColumnWidth;
};
