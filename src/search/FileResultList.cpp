#include "search/FileResultList.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyle>

namespace {

enum Role { FileNameRole = Qt::UserRole, LineRole, ColumnRole };

// The pictures of file rows, hit rows and replaced-file rows.
QIcon RowIcon(const QString& themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(themeName, QApplication::style()->standardIcon(fallback));
}

} // namespace

TFileResultList::TFileResultList(bool isReplace, QWidget* parent)
    : QTreeWidget(parent), m_isReplace(isReplace) {
    setObjectName(isReplace ? QStringLiteral("vtReplaceInFiles") : QStringLiteral("vtFindInFiles"));
    setHeaderLabels(isReplace ? QStringList{QStringLiteral("Файл"), QStringLiteral("Кол-во замен")}
                              : QStringList{QStringLiteral("Файл"), QStringLiteral("Кол-во"),
                                            QStringLiteral("Строка"), QStringLiteral("Позиция")});
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < columnCount(); ++column)
        header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    setRootIsDecorated(!isReplace);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { RowDoubleClicked(item); });
}

QTreeWidgetItem* TFileResultList::AddRow(QTreeWidgetItem* parent, const TResultNode& node,
                                         const QStringList& texts, int siblingIndex) {
    auto* item = parent ? new QTreeWidgetItem(parent, texts) : new QTreeWidgetItem(this, texts);
    item->setData(0, FileNameRole, node.FileName);
    item->setData(0, LineRole, node.Line);
    item->setData(0, ColumnRole, node.Column);
    for (int column = 0; column < columnCount(); ++column) {
        item->setToolTip(column, node.FileName);
        if (siblingIndex % 2 == 1)
            item->setBackground(column, QColor::fromRgb(kOddRowColor));
        if (column > 0)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

void TFileResultList::Fill(const QList<TResultRec>& results) {
    setUpdatesEnabled(false);
    clear();
    const QIcon fileIcon = RowIcon(QStringLiteral("text-x-generic"), QStyle::SP_FileIcon);
    const QIcon hitIcon = RowIcon(QStringLiteral("go-next"), QStyle::SP_ArrowRight);
    const QIcon replacedIcon =
        RowIcon(QStringLiteral("edit-find-replace"), QStyle::SP_FileDialogDetailedView);
    int index = 0;
    for (const TResultRec& rec : results) {
        if (m_isReplace) {
            AddRow(nullptr, {rec.FileName, true, rec.Count, 0},
                   {rec.FileName, QString::number(rec.Count)}, index++)
                ->setIcon(0, replacedIcon);
            continue;
        }
        QTreeWidgetItem* file =
            AddRow(nullptr, {rec.FileName, false, 0, 0},
                   {rec.FileName, QString::number(rec.Hits.size()), QString(), QString()}, index++);
        file->setIcon(0, fileIcon);
        int hitIndex = 0;
        for (const TResultHit& hit : rec.Hits)
            AddRow(
                file, {rec.FileName, false, hit.Line, hit.Column},
                {rec.FileName, QString(), QString::number(hit.Line), QString::number(hit.Column)},
                hitIndex++)
                ->setIcon(0, hitIcon);
    }
    setUpdatesEnabled(true);
}

TResultNode TFileResultList::Node(const QTreeWidgetItem* item) const {
    return {item->data(0, FileNameRole).toString(), m_isReplace, item->data(0, LineRole).toInt(),
            item->data(0, ColumnRole).toInt()};
}

void TFileResultList::RowDoubleClicked(QTreeWidgetItem* item) {
    if (m_isReplace || !item || !item->parent())
        return; // file rows and the replace list do nothing
    const TResultNode node = Node(item);
    emit HitActivated(node.FileName, node.Line, node.Column);
}
