/*
 * Shows check messages as flat rows of a tree widget and keeps each row's numeric kind and origin
 * in item data beside the visible texts. Rows are added one at a time, removed by origin, read
 * back as TDebugInfo values and saved as text. The context menu and a double click act on the
 * current row and ask, through SourceRequested, for its file and line to be opened.
 */
#include "run/DebugList.h"

#include "core/text/AtomicFile.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QStyle>

namespace {

// The order fixes the column indices every method below uses; ColumnCount is the number of
// columns.
enum Column { ColKind, ColLine, ColDescription, ColFile, ColumnCount };
constexpr int kKindWidth = 150;
constexpr int kLineWidth = 60;
constexpr int kFileWidth = 150;
// Both roles live on the kind column: the kind as a number, which Messages reads back, and the
// origin, which RemoveMessages matches.
constexpr int kKindRole = Qt::UserRole;
constexpr int kOriginRole = Qt::UserRole + 1;

const QString kSavedMessagesName = QStringLiteral("ertyyyy");

QIcon KindIcon(const QWidget* widget, std::uint8_t kind) {
    const QStyle::StandardPixmap pictures[] = {QStyle::SP_MessageBoxInformation,
                                               QStyle::SP_MessageBoxWarning,
                                               QStyle::SP_MessageBoxCritical};
    // The kind, clamped to TDebugInfo::Error, indexes the pictures, which run information,
    // warning, critical.
    return widget->style()->standardIcon(pictures[std::min<int>(kind, TDebugInfo::Error)]);
}

QAction* AddMenuItem(QWidget* owner, const QString& name, const QString& caption) {
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    owner->addAction(action);
    return action;
}

void AddSeparator(QWidget* owner) {
    auto* separator = new QAction(owner);
    separator->setSeparator(true);
    owner->addAction(separator);
}

} // namespace

TDebugList::TDebugList(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("vtDebug"));
    setColumnCount(ColumnCount);
    setHeaderLabels({QStringLiteral("Тип"), QStringLiteral("Строка"), QStringLiteral("Описание"),
                     QStringLiteral("Файл")});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setIconSize(QSize(16, 16));
    QHeaderView* head = header();
    head->setStretchLastSection(false);
    // The minimum section size keeps every column at least as wide as the line column; only the
    // description stretches, taking whatever width is left.
    head->setMinimumSectionSize(kLineWidth);
    head->resizeSection(ColKind, kKindWidth);
    head->resizeSection(ColLine, kLineWidth);
    head->resizeSection(ColFile, kFileWidth);
    head->setSectionResizeMode(ColDescription, QHeaderView::Stretch);
    headerItem()->setTextAlignment(ColLine, Qt::AlignCenter);

    // With ActionsContextMenu, the widget's actions, in the order they are added below, form its
    // context menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(AddMenuItem(this, QStringLiteral("miShowSource"),
                        QStringLiteral("Показать исходный текст")),
            &QAction::triggered, this, &TDebugList::ShowSource);
    AddSeparator(this);
    connect(
        AddMenuItem(this, QStringLiteral("miClearMessages"), QStringLiteral("Очистить сообщения")),
        &QAction::triggered, this, &TDebugList::ClearMessages);
    connect(AddMenuItem(this, QStringLiteral("miSaveMessages"),
                        QStringLiteral("Сохранить сообщения...")),
            &QAction::triggered, this, &TDebugList::SaveMessages);
    AddSeparator(this);
    // Closing the tab is not offered; the item stays visible but disabled.
    AddMenuItem(this, QStringLiteral("miCloseTab"), QStringLiteral("Закрыть закладку"))
        ->setEnabled(false);

    connect(this, &QTreeWidget::itemDoubleClicked, this, &TDebugList::ShowSource);
}

void TDebugList::AddCheckMessage(const TDebugInfo& info, const QString& origin) {
    auto* item = new QTreeWidgetItem(
        this, {DebugKindWord(info.Kind), info.Line, info.Description, info.FileName});
    // The kind and origin go into item data rather than text, because the kind column shows only a
    // word and the origin is not shown at all.
    item->setData(ColKind, kKindRole, info.Kind);
    item->setData(ColKind, kOriginRole, origin);
    item->setIcon(ColKind, KindIcon(this, info.Kind));
    item->setTextAlignment(ColLine, Qt::AlignCenter);
}

void TDebugList::RemoveMessages(const QString& origin) {
    // Walking from the last row down means a removed row never shifts the rows still to be
    // visited.
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        if (topLevelItem(i)->data(ColKind, kOriginRole).toString() == origin)
            delete takeTopLevelItem(i);
}

QList<TDebugInfo> TDebugList::Messages() const {
    QList<TDebugInfo> infos;
    // Rows are read in display order, so the messages come back in the order they were added, with
    // the kind taken from its stored number instead of the shown word.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = topLevelItem(i);
        infos.append({std::uint8_t(item->data(ColKind, kKindRole).toUInt()), item->text(ColLine),
                      item->text(ColDescription), item->text(ColFile)});
    }
    return infos;
}

void TDebugList::ShowSource() {
    const QTreeWidgetItem* item = currentItem();
    if (!item)
        return;
    const QString lineText = item->text(ColLine);
    bool whole = false;
    const int line = lineText.toInt(&whole);
    emit SourceRequested(item->text(ColFile), whole ? line : 0);
    // A message with no line at all just names its file.
    if (!whole && !lineText.isEmpty())
        CurrentDialogs().Error(window(),
                               QStringLiteral("'%1' is not a valid integer value").arg(lineText));
}

void TDebugList::ClearMessages() {
    // Removes every row, whatever its origin.
    clear();
}

void TDebugList::SaveMessages() {
    const QString path = CurrentDialogs().SaveFileName(
        window(), QStringLiteral("Сохранить сообщения"),
        QDir::current().filePath(kSavedMessagesName), QStringLiteral("Все файлы (*)"), nullptr);
    if (path.isEmpty())
        return;
    try {
        // The text is built from Messages() and written as UTF-8 in one step; a failed write is
        // reported with the path only, not with the error's own text.
        WriteFileAtomically(path, DebugInfoText(Messages()).toUtf8());
    } catch (const FileWriteError&) {
        CurrentDialogs().Error(window(), QStringLiteral("Не могу записать в %1").arg(path));
    }
}
