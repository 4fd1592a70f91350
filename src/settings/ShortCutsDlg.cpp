/*
 * Builds the key-assignment dialog: a three-column tree with one top-level row per entry of
 * kGroups, a child row for each action of that category, a hot-key box and an assign button. Every
 * row keeps its key as an int under kShortCutRole in column 0; command rows also keep the action's
 * object name under kCommandRole. Selecting a row loads its key into the box. Button1Click writes
 * the box's key to the row and clears it from another row that held it. ShortCuts reads all
 * command rows back for the caller.
 */
#include "settings/ShortCutsDlg.h"

#include "core/shortcuts/ShortCutText.h"
#include "settings/ActionShortCuts.h"
#include "settings/HotKeyEdit.h"
#include "ui/Dialogs.h"
#include "ui/TitleBanner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace {

// The groups in the order of the main menu, with the command category each one holds.
struct TShortCutGroup {
    // Category is compared with each action's "category" property; Title is the caption of the
    // group row, read as UTF-8.
    const char* Category;
    const char* Title;
};
// The array's order is both the display order and each group's top-level index, which FillTree
// uses to find a group's row by position.
constexpr TShortCutGroup kGroups[] = {
    {"File", "Файл"},      {"Edit", "Правка"},    {"Search", "Поиск"}, {"View", "Вид"},
    {"Project", "Проект"}, {"Service", "Сервис"}, {"Window", "Окно"},  {"Help", "Помощь"},
};

// What a row keeps besides its texts.
constexpr int kShortCutRole = Qt::UserRole;    // the key as QKeyCombination::toCombined()
constexpr int kCommandRole = Qt::UserRole + 1; // the command's name; none on a group row

// Used by the delegate as the fixed height of every row.
constexpr int kRowHeight = 22;
constexpr int kImageWidth = 25;
constexpr int kCaptionWidth = 200;
constexpr int kShortCutWidth = 100;
// The tree's minimum height; the three widths add up to its minimum width.
constexpr int kTreeHeight = 320;
// Used as the Highlight colour for both Active and Inactive, so the selection looks the same when
// the dialog loses focus.
const QColor kSelectionFill(182, 189, 210);
const QColor kSelectionFrame(10, 36, 106);

// Rows of one height with a line under each; the selected row is framed, its text drawn as any.
class TShortCutRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Keeps the style's width but forces one height, matching setUniformRowHeights on the tree.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // HighlightedText takes the normal text colour, so selected text keeps its colour on the
        // light selection fill.
        QStyleOptionViewItem plain(option);
        plain.palette.setColor(QPalette::HighlightedText, option.palette.color(QPalette::Text));
        QStyledItemDelegate::paint(painter, plain, index);
        const QRect r = option.rect;
        painter->save();
        // A Midlight line under every cell separates the rows.
        painter->setPen(option.palette.color(QPalette::Midlight));
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        // Each cell of the selected row draws its top and bottom edges. The image column adds the
        // left edge and the shortcut column the right edge, so the three cells together frame the
        // whole row.
        if (option.state & QStyle::State_Selected) {
            painter->setPen(kSelectionFrame);
            painter->drawLine(r.topLeft(), r.topRight());
            painter->drawLine(r.bottomLeft(), r.bottomRight());
            if (index.column() == TShortCutsDlg::ImageColumn)
                painter->drawLine(r.topLeft(), r.bottomLeft());
            if (index.column() == TShortCutsDlg::ShortCutColumn)
                painter->drawLine(r.topRight(), r.bottomRight());
        }
        painter->restore();
    }
};

// The key is always read from column 0, whichever column a caller works with.
QKeyCombination RowShortCut(const QTreeWidgetItem* row) {
    return QKeyCombination::fromCombined(row->data(0, kShortCutRole).toInt());
}

// Every key change goes through here, which keeps the stored value and the shown text in step.
void SetRowShortCut(QTreeWidgetItem* row, QKeyCombination shortCut) {
    row->setData(0, kShortCutRole, shortCut.toCombined());
    row->setText(TShortCutsDlg::ShortCutColumn, ShortCutToText(shortCut));
}

} // namespace

TShortCutsDlg::TShortCutsDlg(QWidget* parent, const QList<QAction*>& actions) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Настройка клавиш"));

    vtShortCuts = new QTreeWidget(this);
    vtShortCuts->setColumnCount(3);
    vtShortCuts->setHeaderLabels(
        {QString(), QStringLiteral("Комманда"), QStringLiteral("Сочетание")});
    vtShortCuts->setHeaderHidden(true);
    // The tree's indentation and expand arrows go into the caption column, leaving the image
    // column as a narrow icon strip.
    vtShortCuts->setTreePosition(CaptionColumn);
    vtShortCuts->setColumnWidth(ImageColumn, kImageWidth);
    vtShortCuts->setColumnWidth(CaptionColumn, kCaptionWidth);
    vtShortCuts->setColumnWidth(ShortCutColumn, kShortCutWidth);
    vtShortCuts->setIconSize({16, 16});
    vtShortCuts->setUniformRowHeights(true);
    vtShortCuts->setItemDelegate(new TShortCutRowDelegate(vtShortCuts));
    // The three columns fit beside the scroll bar.
    vtShortCuts->setMinimumSize(kImageWidth + kCaptionWidth + kShortCutWidth +
                                    style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                    2 * vtShortCuts->frameWidth(),
                                kTreeHeight);
    QPalette palette = vtShortCuts->palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, kSelectionFill);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, kSelectionFill);
    vtShortCuts->setPalette(palette);
    // The tree is filled before the hot-key box exists and before the selection handler is
    // connected.
    FillTree(actions);

    hkShortCut = new THotKeyEdit(this);
    // A null current row leaves the box as it is; a group row loads its stored no-key.
    connect(vtShortCuts, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* row) {
        if (row)
            hkShortCut->SetShortCut(RowShortCut(row));
    });
    Button1 = new QPushButton(QStringLiteral("Назначить"), this);
    // Without auto-default the button does not become the default when it gets focus; OK stays the
    // default.
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &TShortCutsDlg::Button1Click);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(hkShortCut, 1);
    keyRow->addWidget(Button1);

    auto* buttons = new QDialogButtonBox(this);
    btnOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setDefault(true);
    btnCancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    // There is no help page for this dialog.
    btnHelp = buttons->addButton(QStringLiteral("Справка"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* body = new QVBoxLayout;
    body->addWidget(vtShortCuts, 1);
    body->addLayout(keyRow);
    body->addWidget(buttons);
    // The outer layout has no margins, so the banner spans the full width; the body sits in its
    // own widget and keeps the default margins.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(
        NewTitleBanner(QIcon::fromTheme(QStringLiteral("configure-shortcuts"),
                                        QIcon::fromTheme(QStringLiteral("input-keyboard")))
                           .pixmap(kTitleBannerIconSize),
                       QStringLiteral("Настройка клавиш..."), this));
    auto* margins = new QWidget(this);
    margins->setLayout(body);
    layout->addWidget(margins, 1);
    // SetFixedSize pins the dialog to its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TShortCutsDlg::FillTree(const QList<QAction*>& actions) {
    // Group rows are all made first, so that in the loop below topLevelItem(i) is the row of
    // kGroups[i].
    for (const TShortCutGroup& group : kGroups) {
        auto* groupRow = new QTreeWidgetItem(vtShortCuts);
        groupRow->setText(CaptionColumn, QString::fromUtf8(group.Title));
        // A group row gets no key, so FindShortCut and RowShortCut see kNoShortCut there.
        SetRowShortCut(groupRow, kNoShortCut);
        groupRow->setBackground(ImageColumn, palette().button());
    }
    for (QAction* action : actions) {
        const QString category = action->property("category").toString();
        const auto group =
            std::find_if(std::begin(kGroups), std::end(kGroups), [&](const TShortCutGroup& g) {
                return category == QLatin1String(g.Category);
            });
        // In debug builds an unknown category stops with the category as the message. Otherwise
        // the action is skipped, gets no row and is missing from ShortCuts.
        Q_ASSERT_X(group != std::end(kGroups), "TShortCutsDlg", qPrintable(category));
        if (group == std::end(kGroups))
            continue;
        auto* row =
            new QTreeWidgetItem(vtShortCuts->topLevelItem(int(group - std::begin(kGroups))));
        row->setIcon(ImageColumn, action->icon());
        row->setBackground(ImageColumn, palette().button());
        row->setText(CaptionColumn, action->text());
        // The object name is how ShortCuts identifies the command to the caller.
        row->setData(0, kCommandRole, action->objectName());
        SetRowShortCut(row, ActionShortCut(*action));
    }
}

// The tree has only two levels, so collecting the children of each top-level row yields every
// command row and leaves out the groups.
QList<QTreeWidgetItem*> TShortCutsDlg::CommandRows() const {
    QList<QTreeWidgetItem*> rows;
    for (int g = 0; g < vtShortCuts->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = vtShortCuts->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            rows << group->child(i);
    }
    return rows;
}

// The result is ordered group by group in kGroups order, and within a group in the order of the
// actions given to the constructor.
TCommandShortCuts TShortCutsDlg::ShortCuts() const {
    TCommandShortCuts shortCuts;
    for (const QTreeWidgetItem* row : CommandRows())
        shortCuts.push_back({row->data(0, kCommandRole).toString(), RowShortCut(row)});
    return shortCuts;
}

QTreeWidgetItem* TShortCutsDlg::FindShortCut(QKeyCombination shortCut) const {
    for (QTreeWidgetItem* row : CommandRows())
        if (RowShortCut(row) == shortCut)
            return row;
    return nullptr;
}

void TShortCutsDlg::Button1Click() {
    QTreeWidgetItem* row = vtShortCuts->currentItem();
    // A group stands for no command: it takes no key.
    if (!row || row->data(0, kCommandRole).toString().isEmpty())
        return;
    const QKeyCombination shortCut = hkShortCut->ShortCut();
    // An empty key is never looked up, so clearing a command's key asks nothing, and several
    // commands may be left without a key.
    if (shortCut != kNoShortCut) {
        // FindShortCut returns only the first holder in tree order, and only that row is cleared.
        if (QTreeWidgetItem* holder = FindShortCut(shortCut)) {
            const QString question =
                QStringLiteral("Данное сочетание уже используется для \"%1\". Заменить ?")
                    .arg(holder->text(CaptionColumn));
            // Any answer but Yes leaves both rows unchanged.
            if (CurrentDialogs().Message(this, QMessageBox::Warning, question,
                                         QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
                return;
            SetRowShortCut(holder, kNoShortCut);
        }
    }
    SetRowShortCut(row, shortCut);
}
