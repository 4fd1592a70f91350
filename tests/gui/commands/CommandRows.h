/*
 * Holds the expected command table for the command tests: kTable has one Row per action, in the
 * same order as the command list, and ExpectDeclared compares one action's declared properties
 * with its row. Row's enabled string has one character per command state, '+' for enabled and '-'
 * for disabled, read by the index of the state. For example actEditUndo's "--++" means disabled
 * with no document or an unmodified one and enabled once the document is modified. "----" rows,
 * such as the navigation and go-to-bookmark commands, are enabled by none of these four states.
 * Strings are compared exactly, so names, captions and hints must match the actions letter for
 * letter, case included.
 */
#pragma once

#include <QAction>
#include <QKeySequence>
#include <gtest/gtest.h>

// The command table as the window must show it, one row per action in action list order.
struct Row {
    // The action's object name, also the key used to look the command up.
    const char* name;
    // The value of the action's "category" property.
    const char* category;
    // The action text, compared with any "..." suffix included.
    const char* caption;
    // The status tip; an empty string means the action has none, as for actUCase.
    const char* hint;
    // Portable key text parsed by QKeySequence::fromString; an empty string means no shortcut.
    const char* shortcut;
    // Enabled with: no document, an unmodified document, a modified one (with undo), and a
    // modified one with a selection (with undo and redo).
    const char* enabled;
};

// clang-format off
inline const Row kTable[] = {
    {"actHelp", "Help", "Справка", "Показать файл справки", "F1", "++++"},
    {"actFeedback", "Help", "Обратная связь", "Написать письмо автору программы", "", "++++"},
    {"actFileNew", "File", "Новый", "Создать новый документ", "Ctrl+N", "++++"},
    {"actCheckUpdate", "Help", "Проверка обновления", "Проверка новых обновлений программы", "", "++++"},
    {"actAbout", "Help", "О программе", "Сведения о программе", "", "++++"},
    {"actEditUndo", "Edit", "Отменить", "Отменить последнее действие", "Ctrl+Z", "--++"},
    {"actEditRedo", "Edit", "Вернуть", "Вернуть последнее действие", "Shift+Ctrl+Z", "---+"},
    {"actFind", "Search", "Поиск текста...", "Поиск текста", "Ctrl+F", "-+++"},
    {"actReplace", "Search", "Замена текста...", "Замена текста", "Ctrl+R", "-+++"},
    {"actFindFiles", "Search", "Поиск в файлах", "Поиск замена в файлах", "Shift+Ctrl+F", "++++"},
    {"actFileOpen", "File", "Открыть...", "Открыть файл", "Ctrl+O", "++++"},
    {"actFileSave", "File", "Сохранить", "Сохранить документ", "Ctrl+S", "--++"},
    {"actFileSaveAs", "File", "Сохранить как...", "Сохранить документ как...", "Shift+Ctrl+S", "-+++"},
    {"actFileSaveAll", "File", "Сохранить все", "Сохранить все документы", "Ctrl+Alt+S", "--++"},
    {"actSavePattern", "File", "Сохранить как шаблон", "Сохранить документ как шаблон", "", "++++"},
    {"actPrint", "File", "Печать", "Распечатать документ", "Ctrl+P", "-+++"},
    {"actPrintPreview", "File", "Просмотр...", "Предварительный просмотр печати", "Shift+Ctrl+P", "-+++"},
    {"actExit", "File", "Выход", "Выход из программы", "Alt+F4", "++++"},
    {"actExportRtf", "File", "Экспорт в RTF...", "Экспортировать документ в RTF формат", "", "-+++"},
    {"actGoto", "Search", "Перейти...", "Переход на определенную строку", "Ctrl+G", "-+++"},
    {"actWordWrap", "View", "Перенос строк", "Перенос строк", "", "-+++"},
    {"actFindBack", "Search", "Предыдущее", "Найти предыдущее вхождение", "Ctrl+F3", "-+++"},
    {"actFindNext", "Search", "Найти следущее", "Найти следущее вхождение", "F3", "-+++"},
    {"actRun", "Service", "Запуск на просмотр", "Просмотр документа во встроенном браузере", "F9", "-+++"},
    {"actRunExternal", "Service", "Внешний просмотр", "Просмотр документа во внешнем браузере", "Ctrl+F9", "-+++"},
    {"actRunDebug", "Service", "Проверка кода", "Проверка кода на наличие синтаксических ошибок", "F8", "-+++"},
    {"actCompleteCode", "Service", "Шаблоны кода...", "Настройки заготовок кода", "", "++++"},
    {"actCorrectCode", "Service", "Корректировка кода...", "Настройки корректировки кода", "", "++++"},
    {"actShortCut", "Service", "Сочетание клавиш", "Настройки сочетания клавиш", "", "++++"},
    {"actOptions", "Service", "Параметры...", "Параметры приложения", "", "++++"},
    {"actSpecChars", "View", "Специальные символы", "Специальные символы", "", "-+++"},
    {"actEditCut", "Edit", "Вырезать", "Вырезать в буфер обмена", "Ctrl+X", "---+"},
    {"actEditCopy", "Edit", "Копировать", "Копировать в буфер обмена", "Ctrl+C", "---+"},
    {"actEditPaste", "Edit", "Вставить", "Вставить из буфера обмена", "Ctrl+V", "-+++"},
    {"actEditSelAll", "Edit", "Выделить все", "Выделить все", "Ctrl+A", "-+++"},
    {"actExportHtml", "File", "Экспорт в HTML...", "Экспортировать документ в HTML формат", "", "-+++"},
    {"actMoveLeft", "Edit", "Здвинуть влево", "Здвинуть выделенный текст влево", "Shift+Ctrl+U", "---+"},
    {"actMoveRight", "Edit", "Здвинуть вправо", "Здвинуть выделенный текст вправо", "Shift+Ctrl+I", "---+"},
    {"actToggleBookMark", "Search", "Установить закладку", "Установить закладку", "", "-+++"},
    {"actPrevBookMark", "Search", "Предыдущая закладка", "Перейти к предыдущей закладке", "", "-+++"},
    {"actNextBookMark", "Search", "Следущаа закладка", "Перейти к следующей закладке", "", "-+++"},
    {"actClearBookMark", "Search", "Удалить все закладки", "Удалить все закладки", "", "-+++"},
    {"actSaveWorkingSet", "View", "Сохранить рабочий набор...", "Сохранить рабочий набор...", "", "++++"},
    {"actDelWorkingSet", "View", "Удалить...", "Удалить рабочий набор...", "", "++++"},
    {"actUCase", "Edit", "В верхний регистр", "", "", "---+"},
    {"actLCase", "Edit", "В нижний регистр", "", "", "---+"},
    {"actInvertCase", "Edit", "Инвентировать регистр", "", "", "---+"},
    {"actDuplicate", "Window", "Дублировать окно", "Дублировать текущее окно", "Ctrl+D", "-+++"},
    {"actPrevWindow", "Window", "Предыдущее", "Перейти на предыдущее окно", "F6", "-+++"},
    {"actNextWindow", "Window", "Следущее", "Перейти на следущее окно", "F7", "-+++"},
    {"actCloseAll", "Window", "Закрыть все окна", "Закрыть все окна", "", "-+++"},
    {"actClose", "Window", "Закрыть окно", "Закрыть текущее окно", "", "-+++"},
    {"actCapitalize", "Edit", "Прописные буквы", "", "", "---+"},
    {"actPrevNavItem", "View", "Обзор назад", "", "Alt+Left", "----"},
    {"actNextNavItem", "View", "Обзор вперед", "", "Alt+Right", "----"},
    {"actNewProject", "Project", "Новый проект", "Создать новый проект", "", "++++"},
    {"actOpenProject", "Project", "Открыть проект...", "Открыть проект...", "Ctrl+F11", "++++"},
    {"actSaveProject", "Project", "Сохранить проект...", "Сохранить проект...", "Shift+Ctrl+F11", "++++"},
    {"actSaveAsProject", "Project", "Сохранить проект как...", "Сохранить проект как...", "", "++++"},
    {"actAddModule", "Project", "Добавить в проект...", "Добавить в проект...", "Shift+F11", "++++"},
    {"actDeleteModule", "Project", "Удалить из проекта...", "Удалить из проекта...", "", "++++"},
    {"actToggleBookmark0", "Search", "0", "", "Alt+0", "++++"},
    {"actToggleBookmark1", "Search", "1", "", "Alt+1", "++++"},
    {"actToggleBookMark2", "Search", "2", "", "Alt+2", "++++"},
    {"actToggleBookMark3", "Search", "3", "", "Alt+3", "++++"},
    {"actToggleBookMark4", "Search", "4", "", "Alt+4", "++++"},
    {"actToggleBookMark5", "Search", "5", "", "Alt+5", "++++"},
    {"actToggleBookMark6", "Search", "6", "", "Alt+6", "++++"},
    {"actToggleBookMark7", "Search", "7", "", "Alt+7", "++++"},
    {"actToggleBookMark8", "Search", "8", "", "Alt+8", "++++"},
    {"actToggleBookMark9", "Search", "9", "", "Alt+9", "++++"},
    {"actGotoBookmark0", "Search", "0", "", "Ctrl+0", "----"},
    {"actGotoBookmark1", "Search", "1", "", "Ctrl+1", "----"},
    {"actGotoBookmark2", "Search", "2", "", "Ctrl+2", "----"},
    {"actGotoBookmark3", "Search", "3", "", "Ctrl+3", "----"},
    {"actGotoBookmark4", "Search", "4", "", "Ctrl+4", "----"},
    {"actGotoBookmark5", "Search", "5", "", "Ctrl+5", "----"},
    {"actGotoBookmark6", "Search", "6", "", "Ctrl+6", "----"},
    {"actGotoBookmark7", "Search", "7", "", "Ctrl+7", "----"},
    {"actGotoBookmark8", "Search", "8", "", "Ctrl+8", "----"},
    {"actGotoBookmark9", "Search", "9", "", "Ctrl+9", "----"},
};
// clang-format on

// The declared parts of an action: name, category, caption, hint and shortcut.
inline void ExpectDeclared(const QAction* action, const Row& row) {
    // A row out of step with the action list shows up first as a name mismatch here.
    EXPECT_EQ(action->objectName(), row.name);
    // Category is a dynamic property read back as a string; a missing one reads as empty and
    // fails, since every row names a category.
    EXPECT_EQ(action->property("category").toString(), row.category);
    EXPECT_EQ(action->text(), row.caption);
    EXPECT_EQ(action->statusTip(), row.hint);
    // Compared as parsed sequences, so the row text needn't match the action's own spelling of the
    // keys.
    EXPECT_EQ(action->shortcut(), QKeySequence::fromString(row.shortcut));
    // Separately requires that a row with shortcut text means the action has a shortcut and an
    // empty row means none, so the result doesn't rest only on how fromString parses the text.
    EXPECT_EQ(action->shortcut().isEmpty(), QString(row.shortcut).isEmpty());
}
