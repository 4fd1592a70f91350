/*
 * A category combo above a list of items for the prepared-files panel. It reports a category pick
 * and an item choice through its two handler members and shows whatever lists it is given.
 */
#include "workspace/PreparationsPanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QIcon>
#include <QListWidget>
#include <QVBoxLayout>

TPreparationsPanel::TPreparationsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreparationsPanel"));
    cbPrepDir = new QComboBox(this);
    cbPrepDir->setObjectName(QStringLiteral("cbPrepDir"));
    cbPrepDir->setToolTip(QStringLiteral("Категория заготовок"));
    // No category is chosen at start; say what the empty list is for.
    cbPrepDir->setPlaceholderText(QStringLiteral("Выберите категорию"));

    vtPrepFiles = new QListWidget(this);
    vtPrepFiles->setObjectName(QStringLiteral("vtPrepFiles"));
    vtPrepFiles->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cbPrepDir);
    layout->addWidget(vtPrepFiles, 1);

    // textActivated fires on user picks only, so ShowCategories filling the combo calls no
    // handler.
    connect(cbPrepDir, &QComboBox::textActivated, this, [this](const QString& name) {
        if (OnCategoryPicked)
            OnCategoryPicked(name);
    });
    connect(vtPrepFiles, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { ChooseItem(vtPrepFiles->row(item)); });
}

// Index -1 leaves nothing chosen, so the placeholder shows until the user picks.
void TPreparationsPanel::ShowCategories(const QStringList& names) {
    cbPrepDir->clear();
    cbPrepDir->addItems(names);
    cbPrepDir->setCurrentIndex(-1);
}

void TPreparationsPanel::ShowItems(const QStringList& names) {
    // Updates are off while the list is refilled, so it is redrawn once at the end.
    vtPrepFiles->setUpdatesEnabled(false);
    vtPrepFiles->clear();
    const QIcon icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(icon, name, vtPrepFiles);
        item->setToolTip(name);
    }
    vtPrepFiles->setUpdatesEnabled(true);
}

// A row out of range gives a null item, and nothing happens. The category passed on is the text
// the combo shows now.
void TPreparationsPanel::ChooseItem(int row) {
    QListWidgetItem* item = vtPrepFiles->item(row);
    if (!item)
        return;
    vtPrepFiles->setCurrentItem(item);
    if (OnItemChosen)
        OnItemChosen(cbPrepDir->currentText(), item->text());
}
