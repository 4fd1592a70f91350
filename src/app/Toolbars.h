#pragma once

#include <QObject>
#include <vector>

class QComboBox;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;
class TCommands;

// The six toolbars. "Стандартная" and "Рабочий набор" form the first row of the window's top
// area, "Редактирование", "Запуск" and "Навигация" the second; "Форматирование" sits in the
// editor panel above the editors. Each toolbar's show switch is registered as miShow<Role>.
class TToolbars : public QObject {
    Q_OBJECT
public:
    TToolbars(TCommands& commands, QMainWindow* window, QMainWindow* editorPanel);

    QToolBar* tbStandard;
    QToolBar* tbEdit;
    QToolBar* tbWorkingSet;
    QToolBar* tbRun;
    QToolBar* tbNavigation;
    QToolBar* tbFormat;
    // The working-set list; disabled until the working sets fill it.
    QComboBox* cbWorkingSet;

private:
    struct DropDown {
        QToolButton* Button;
        QString MenuName;
    };

    QToolBar* AddToolBar(QMainWindow* host, const QString& name, const QString& caption,
                         const QString& switchName);
    void AddItems(QToolBar* bar, const QStringList& names);
    // A button running `command`, with `menuName` under its arrow once that menu can run.
    void AddDropDown(QToolBar* bar, const QString& command, const QString& menuName);
    // A button that only opens the submenu `menuName`.
    void AddMenuButton(QToolBar* bar, const QString& menuName);
    void BuildFormatToolBar();
    void RefreshDropDowns();

    TCommands& m_commands;
    std::vector<DropDown> m_dropDowns;
};
