// The main menu, the editor menu and the toolbars hold the commands in the order the window
// shows them.
#include "app/MainLayout.h"
#include "app/Toolbars.h"
#include "gui/commands/MenuDump.h"
#include "ui/Commands.h"
#include "ui/EditorMenu.h"

#include <QMainWindow>
#include <QStackedWidget>
#include <QTabBar>
#include <gtest/gtest.h>

namespace {

// The expected main menu, as DumpMenu writes it: two spaces for each submenu level and "-" for a
// separator. The blank first and last lines of the raw string are dropped by Lines.
const char* const kMainMenu = R"(
Файл
  Новый
  Новый из шаблонов
  Открыть...
  -
  Сохранить
  Сохранить как...
  Сохранить все
  -
  Экспорт
    Экспорт в RTF...
    Экспорт в HTML...
  -
  Печать
  Просмотр...
  -
  История
    -
    Очистить историю
  -
  Выход
Правка
  Отменить
  Вернуть
  -
  Вырезать
  Копировать
  Вставить
  -
  Вставка
    Вставить как "echo"
    Вставить как "print"
    Вставить как "Document.Write"
    Вставить как "Response.Write"
  -
  Выделить все
  Режим выделения
    Обычное выделение
    Выделение строк
    Выделения столбцов
  -
  Формат
    Табуляцию в пробелы
    Пробелы в табуляцию
    -
    Здвинуть влево
    Здвинуть вправо
    -
    Закомментировать строку
    Разкомментировать строку
  Изменить регистр
    В верхний регистр
    В нижний регистр
    Инвентировать регистр
    Прописные буквы
  -
  Кодировка символов
Поиск
  Поиск текста...
  Замена текста...
  -
  Предыдущее
  Найти следущее
  -
  Поиск в файлах
  -
  Перейти...
  -
  Предыдущая закладка
  Следущаа закладка
  Удалить все закладки
  -
  Установить закладку
    0
    1
    2
    3
    4
    5
    6
    7
    8
    9
  Перейти на закладку
    0
    1
    2
    3
    4
    5
    6
    7
    8
    9
Вид
  Панели инструментов
    Стандартная
    Редактирование
    Форматирование
    Рабочий набор
    Запуск
    Навигация
  -
  Инспектор кода
  Мой компьютер
  Библиотека
  Менеджер проектов
  Результаты
  -
  Тип документа
  -
  Перенос строк
  Специальные символы
  -
  Сворачивание кода
    Свернуть все узлы
    Развернуть все
  Показывать отступы
  -
  Рабочий набор
    -
    Сохранить рабочий набор...
    Удалить...
Проект
  Новый проект
  Открыть проект...
  -
  Добавить в проект...
  Удалить из проекта...
  -
  Сохранить проект как...
Сервис
  Запуск на просмотр
  Внешний просмотр
  Проверка кода
  -
  Шаблоны кода...
  Корректировка кода...
  -
  Сочетание клавиш
  -
  Параметры...
Окно
  Открытые формы
  Дублировать окно
  -
  Предыдущее
  Следущее
  -
  Закрыть все окна
  Закрыть окно
Помощь
  Справка
  -
  Дополнительно...
    Справка PHP
    Справка HTML
    Справка CSS
    Справка SQL
  -
  Полезные советы...
  -
  Обратная связь
  Проверка обновления
  -
  О программе
)";

// The editor's context menu repeats a part of Правка, in the same order, and adds Найти
// определение with its own separator at the top.
const char* const kEditorMenu = R"(
Найти определение
-
Отменить
Вернуть
-
Вырезать
Копировать
Вставить
-
Вставка
  Вставить как "echo"
  Вставить как "print"
  Вставить как "Document.Write"
  Вставить как "Response.Write"
-
Выделить все
Режим выделения
  Обычное выделение
  Выделение строк
  Выделения столбцов
-
Здвинуть влево
Здвинуть вправо
-
Установить закладку
  0
  1
  2
  3
  4
  5
  6
  7
  8
  9
Перейти на закладку
  0
  1
  2
  3
  4
  5
  6
  7
  8
  9
)";

// The layout is built on a bare QMainWindow with a fresh tab bar and stacked widget, without the
// app fixture. Members are initialised in declaration order, so window must come before layout,
// and commands after layout, since it is bound to the layout's actlMain.
class MainMenuTest : public ::testing::Test {
protected:
    QMainWindow window;
    TMainLayout layout{&window, new QTabBar, new QStackedWidget};
    TCommands& commands = *layout.actlMain;
};

TEST_F(MainMenuTest, MainMenuHoldsEveryEntryInOrder) {
    EXPECT_EQ(DumpMenu(window.menuBar()->actions()), Lines(kMainMenu));
}

TEST_F(MainMenuTest, EditorMenuHoldsEveryEntryInOrder) {
    EXPECT_EQ(DumpMenu(layout.EditorMenu->pmEditor->actions()), Lines(kEditorMenu));
}

TEST_F(MainMenuTest, ToolbarsHoldTheirCommandsInOrder) {
    // Drop-downs open their menus once something fills them.
    for (const char* menu :
         {"miTemplates", "smiHistory", "miToggleBookmarks", "miPrevNavItem", "miNextNavItem"})
        commands.Fill(menu, &window, [](QMenu*) {});
    // Update runs after the Fill calls so the toolbar buttons pick up the menus that now have
    // something filling them.
    commands.Update();

    const TToolbars& t = *layout.Toolbars;
    // An entry like "actFileNew>miTemplates" means the button's default action is actFileNew
    // rather than the toolbar's own action, and the button opens the miTemplates menu.
    EXPECT_EQ(DumpToolBar(t.tbStandard), QStringList({"actFileNew>miTemplates",
                                                      "actFileOpen>smiHistory",
                                                      "-",
                                                      "actFileSave",
                                                      "actFileSaveAs",
                                                      "actFileSaveAll",
                                                      "-",
                                                      "actClose",
                                                      "actDuplicate",
                                                      "-",
                                                      "actPrintPreview",
                                                      "actPrint",
                                                      "-",
                                                      "actWordWrap",
                                                      "actSpecChars",
                                                      "-",
                                                      "actOptions",
                                                      "-",
                                                      "actHelp",
                                                      "-",
                                                      "miDocType"}));
    EXPECT_EQ(DumpToolBar(t.tbEdit), QStringList({"actEditUndo",
                                                  "actEditRedo",
                                                  "-",
                                                  "actEditCut",
                                                  "actEditCopy",
                                                  "actEditPaste",
                                                  "-",
                                                  "actMoveLeft",
                                                  "actMoveRight",
                                                  "-",
                                                  "actFind",
                                                  "actReplace",
                                                  "actFindBack",
                                                  "actFindNext",
                                                  "-",
                                                  "actFindFiles",
                                                  "-",
                                                  "actGoto",
                                                  "-",
                                                  "actToggleBookMark>miToggleBookmarks",
                                                  "actPrevBookMark",
                                                  "actNextBookMark",
                                                  "actClearBookMark"}));
    EXPECT_EQ(DumpToolBar(t.tbRun), QStringList({"actRun", "actRunExternal", "actRunDebug"}));
    EXPECT_EQ(DumpToolBar(t.tbNavigation),
              QStringList({"actPrevNavItem>miPrevNavItem", "actNextNavItem>miNextNavItem"}));
    // cbWorkingSet comes from the widget's object name: its action has no name, so DumpToolBar
    // falls back to the widget.
    EXPECT_EQ(DumpToolBar(t.tbWorkingSet),
              QStringList({"cbWorkingSet", "-", "actSaveWorkingSet", "actDelWorkingSet"}));
    EXPECT_EQ(
        DumpToolBar(t.tbFormat),
        QStringList({"btnBold", "btnItalic", "-", "btnAlignLeft", "btnAlignCenter", "btnAlignRight",
                     "-", "btnNumbering", "btnBullets", "-", "miPalettes", "miColors"}));
    // Every tool button must carry an icon. Widgets that are not buttons, such as the working-set
    // combo, fail qobject_cast and are skipped.
    for (QToolBar* bar :
         {t.tbStandard, t.tbEdit, t.tbRun, t.tbNavigation, t.tbWorkingSet, t.tbFormat}) {
        for (QAction* a : bar->actions()) {
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            if (button) {
                EXPECT_FALSE(button->icon().isNull())
                    << bar->objectName().toStdString() << " " << button->text().toStdString();
            }
        }
    }
}

TEST_F(MainMenuTest, ADropDownShowsNoArrowUntilItsMenuIsFilled) {
    commands.Update();
    // The first action on tbStandard is the drop-down for New.
    auto* button = qobject_cast<QToolButton*>(layout.Toolbars->tbStandard->widgetForAction(
        layout.Toolbars->tbStandard->actions().first()));
    ASSERT_TRUE(button);
    // With nothing filling miTemplates the button has no menu, so it shows no arrow.
    EXPECT_EQ(button->menu(), nullptr);
    commands.Fill("miTemplates", &window, [](QMenu*) {});
    commands.Update();
    EXPECT_EQ(button->menu(), commands.Menu("miTemplates"));
    // Once filled, the button runs its command when clicked and opens the menu from its arrow.
    EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
}

TEST_F(MainMenuTest, GotoDefinitionShowsOnlyWhereItsOwnerSaysSo) {
    QAction* gotoDefinition = commands.Command("miGotoDefinition");
    QMenu* menu = layout.EditorMenu->pmEditor;
    // Visibility is worked out again on each aboutToShow. It stays hidden while no handler is
    // registered, and also while the predicate says false.
    emit menu->aboutToShow();
    EXPECT_FALSE(gotoDefinition->isVisible()); // nothing runs it yet
    bool identifier = false;
    commands.Handle("miGotoDefinition", &window, [] {});
    // The predicate captures identifier by reference, so setting it to true takes effect at the
    // next aboutToShow without registering it again.
    layout.EditorMenu->SetGotoDefinitionShown([&identifier] { return identifier; });
    emit menu->aboutToShow();
    EXPECT_FALSE(gotoDefinition->isVisible());
    identifier = true;
    emit menu->aboutToShow();
    EXPECT_TRUE(gotoDefinition->isVisible());
}

TEST_F(MainMenuTest, ViewToolBarMenuListsTheToolbarSwitches) {
    // The menu is parented to the window but still deleted here through unique_ptr. It lists the
    // six toolbar names in the same order as the View > Панели инструментов submenu.
    std::unique_ptr<QMenu> menu(layout.CreateViewToolBarMenu(&window));
    EXPECT_EQ(menu->objectName(), "pmViewToolBar");
    EXPECT_EQ(DumpMenu(menu->actions()),
              QStringList({"Стандартная", "Редактирование", "Форматирование", "Рабочий набор",
                           "Запуск", "Навигация"}));
}

} // namespace
