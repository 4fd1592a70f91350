#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QListWidget;

// The contents of the "Мой компьютер" panel: the list of categories of prepared files and the
// items of the chosen one. Picking a category and double-clicking an item go to the handlers.
class TPreparationsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPreparationsPanel(QWidget* parent = nullptr);

    // cbPrepDirItemClick, with the category's name.
    std::function<void(const QString&)> OnCategoryPicked;
    // lvPrepFilesDblClick, with the category's and the item's name.
    std::function<void(const QString&, const QString&)> OnItemChosen;

    // PrepCategoriesChanged: no category is chosen afterwards.
    void ShowCategories(const QStringList& names);
    // PrepItemsChanged.
    void ShowItems(const QStringList& names);
    // Chooses the item in row `row` as a double-click does.
    void ChooseItem(int row);

    QComboBox* cbPrepDir;
    QListWidget* vtPrepFiles;
};
