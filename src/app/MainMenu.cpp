/*
 * Registers with the command list the named submenus and extra items the main menu needs, then
 * builds the eight top menus from name lists in which "-" is a separator. AddMainMenuEntries must
 * run before BuildMainMenu, because the top menus refer to names it registers. BuildMainMenu
 * itself first registers miToolbars, which the Вид menu and the toolbar context menu both use.
 * Each top menu asks the command list to update itself just before it opens.
 */
#include "app/MainMenu.h"

#include "ui/Commands.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

using R = TEnableRule;

// Gives ten names numbered 0 to 9, the first two with prefix0. For example, ("actToggleBookmark",
// "actToggleBookMark") gives actToggleBookmark0, actToggleBookmark1, then actToggleBookMark2 up to
// actToggleBookMark9.
QStringList Numbered(const QString& prefix0, const QString& prefix) {
    QStringList names;
    for (int n = 0; n < 10; ++n)
        names << (n < 2 ? prefix0 : prefix) + QString::number(n);
    return names;
}

// Each item a submenu here lists by a new name is registered before that submenu.
void AddFileEntries(TCommands& c) {
    c.AddMenu("miTemplates", "Новый из шаблонов", R::Always, {}, "document-new-from-template");
    c.AddMenu("miExport", "Экспорт", R::Always, {"actExportRtf", "actExportHtml"},
              "document-export");
    // The recent files go before the separator when the submenu opens.
    c.AddItem("miClearHistory", "Очистить историю", R::Always, TCheckRule::None,
              "edit-clear-history");
    c.AddMenu("smiHistory", "История", R::Always, {"-", "miClearHistory"}, "document-open-recent");
}

void AddEditEntries(TCommands& c) {
    c.AddItem("miPasteEcho", "Вставить как \"echo\"", R::Document);
    c.AddItem("miPastePrint", "Вставить как \"print\"", R::Document);
    c.AddItem("miPasteDocumentWrite", "Вставить как \"Document.Write\"", R::Document);
    c.AddItem("miPasteResponseWrite", "Вставить как \"Response.Write\"", R::Document);
    c.AddMenu("miInsert", "Вставка", R::Document,
              {"miPasteEcho", "miPastePrint", "miPasteDocumentWrite", "miPasteResponseWrite"},
              "edit-paste");

    // Radio items: the handler checks the current editor's mode when the submenu opens.
    auto* modes = new QActionGroup(&c);
    int mode = 0;
    for (auto [name, caption] :
         {std::pair{"miSelNormal", "Обычное выделение"}, std::pair{"miSelLines", "Выделение строк"},
          std::pair{"miSelColumns", "Выделения столбцов"}}) {
        QAction* item = c.AddItem(name, caption, R::Document, TCheckRule::Auto);
        // The data numbers the modes in list order: 0 for normal, 1 for lines, 2 for columns.
        item->setData(mode++);
        modes->addAction(item);
    }
    c.AddMenu("miSelectionMode", "Режим выделения", R::Document,
              {"miSelNormal", "miSelLines", "miSelColumns"}, "edit-select-text");

    c.AddItem("miTabsToSpaces", "Табуляцию в пробелы", R::Document, TCheckRule::None, {},
              "Заменить табуляцию в отступах строк пробелами");
    c.AddItem("miSpacesToTabs", "Пробелы в табуляцию", R::Document, TCheckRule::None, {},
              "Заменить пробелы в отступах строк табуляцией");
    c.AddItem("miCommentLines", "Закомментировать строку", R::Document);
    c.AddItem("miUncommentLines", "Разкомментировать строку", R::Document);
    c.AddMenu("miFormat", "Формат", R::Document,
              {"miTabsToSpaces", "miSpacesToTabs", "-", "actMoveLeft", "actMoveRight", "-",
               "miCommentLines", "miUncommentLines"});
    c.AddMenu("miChangeCase", "Изменить регистр", R::Document,
              {"actUCase", "actLCase", "actInvertCase", "actCapitalize"});
    c.AddItem("miCodePage", "Кодировка символов", R::Document, TCheckRule::None, "character-set");
}

void AddSearchEntries(TCommands& c) {
    // The toggle command shows as a submenu of the ten numbered toggles.
    const QAction* toggle = c.Command("actToggleBookMark");
    c.AddMenu("miToggleBookmarks", toggle->text(), R::Document,
              Numbered("actToggleBookmark", "actToggleBookMark"), "bookmark-new",
              toggle->statusTip());
    // Both prefixes are the same, so the names run actGotoBookmark0 to actGotoBookmark9.
    c.AddMenu("miGotoBookmarks", "Перейти на закладку", R::Always,
              Numbered("actGotoBookmark", "actGotoBookmark"), "go-jump");
}

void AddViewEntries(TCommands& c) {
    c.AddMenu("miDocType", "Тип документа", R::Document, {}, "format-text-code",
              "Выбрать тип документа");
    c.AddItem("miCollapseAll1", "Свернуть все узлы", R::Document);
    c.AddItem("miExpandAll1", "Развернуть все", R::Document);
    c.AddMenu("miFolding", "Сворачивание кода", R::Document, {"miCollapseAll1", "miExpandAll1"});
    c.AddItem("miShowIndent", "Показывать отступы", R::Document, TCheckRule::IndentGuides);
    // The working-set names go before the separator.
    c.AddMenu("miWorkingSet", "Рабочий набор", R::Always,
              {"-", "actSaveWorkingSet", "actDelWorkingSet"});
}

void AddWindowAndHelpEntries(TCommands& c) {
    c.AddMenu("miOpenForms", "Открытые формы", R::Always, {}, "window");
    // Ctrl+F3 stays with "Предыдущее": a key two commands share would run neither.
    c.AddItem("miHelpPHP", "Справка PHP")->setShortcut(QKeySequence(QStringLiteral("Ctrl+F1")));
    c.AddItem("miHelpHTM", "Справка HTML")->setShortcut(QKeySequence(QStringLiteral("Ctrl+F2")));
    c.AddItem("miCSS", "Справка CSS");
    c.AddItem("miSQL", "Справка SQL")->setShortcut(QKeySequence(QStringLiteral("Ctrl+F4")));
    c.AddMenu("miHelpMore", "Дополнительно...", R::Always,
              {"miHelpPHP", "miHelpHTM", "miCSS", "miSQL"});
    c.AddItem("miAdvices", "Полезные советы...", R::Always, TCheckRule::None, "help-hint");
}

// The menu's order on the bar follows the order of the calls. qOverload<> picks the Update that
// takes no arguments, and it runs each time the menu is about to show.
void AddTopMenu(TCommands& c, QMenuBar* bar, const QString& name, const QString& caption,
                const QStringList& items) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    c.AddItems(menu, items);
    QObject::connect(menu, &QMenu::aboutToShow, &c, qOverload<>(&TCommands::Update));
}

} // namespace

// The search entries read actToggleBookMark, so that command must be in the list before this runs.
void AddMainMenuEntries(TCommands& c) {
    AddFileEntries(c);
    AddEditEntries(c);
    AddSearchEntries(c);
    AddViewEntries(c);
    AddWindowAndHelpEntries(c);
}

void BuildMainMenu(TCommands& c, QMenuBar* bar) {
    // miToolbars is registered here, before the Вид menu lists it; the miShow switches it lists
    // must exist already.
    c.AddMenu("miToolbars", "Панели инструментов", R::Always,
              {"miShowStandard", "miShowEdit", "miShowFormat", "miShowWorkingSet", "miShowRun",
               "miShowNavigation"},
              "configure-toolbars");
    AddTopMenu(c, bar, "miFile", "Файл",
               {"actFileNew", "miTemplates", "actFileOpen", "-", "actFileSave", "actFileSaveAs",
                "actFileSaveAll", "-", "miExport", "-", "actPrint", "actPrintPreview", "-",
                "smiHistory", "-", "actExit"});
    AddTopMenu(c, bar, "miEdit", "Правка",
               {"actEditUndo", "actEditRedo", "-", "actEditCut", "actEditCopy", "actEditPaste", "-",
                "miInsert", "-", "actEditSelAll", "miSelectionMode", "-", "miFormat",
                "miChangeCase", "-", "miCodePage"});
    AddTopMenu(c, bar, "miSearch", "Поиск",
               {"actFind", "actReplace", "-", "actFindBack", "actFindNext", "-", "actFindFiles",
                "-", "actGoto", "-", "actPrevBookMark", "actNextBookMark", "actClearBookMark", "-",
                "miToggleBookmarks", "miGotoBookmarks"});
    AddTopMenu(c, bar, "miView", "Вид",
               {"miToolbars", "-", "miShowCode", "miShowMyComputer", "miShowLibrary",
                "miShowProject", "miShowResult", "-", "miDocType", "-", "actWordWrap",
                "actSpecChars", "-", "miFolding", "miShowIndent", "-", "miWorkingSet"});
    AddTopMenu(c, bar, "miProject", "Проект",
               {"actNewProject", "actOpenProject", "-", "actAddModule", "actDeleteModule", "-",
                "actSaveAsProject"});
    AddTopMenu(c, bar, "miService", "Сервис",
               {"actRun", "actRunExternal", "actRunDebug", "-", "actCompleteCode", "actCorrectCode",
                "-", "actShortCut", "-", "actOptions"});
    AddTopMenu(c, bar, "miWindow", "Окно",
               {"miOpenForms", "actDuplicate", "-", "actPrevWindow", "actNextWindow", "-",
                "actCloseAll", "actClose"});
    AddTopMenu(c, bar, "miHelp", "Помощь",
               {"actHelp", "-", "miHelpMore", "-", "miAdvices", "-", "actFeedback",
                "actCheckUpdate", "-", "actAbout"});
}
