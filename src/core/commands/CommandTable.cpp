/*
 * Defines the editor's command catalogue and the rules that decide a command's state. BuildTable
 * lists the fixed commands and then appends the numbered bookmark commands. CommandTable builds
 * the list once and keeps it, and FindCommand searches it by name. CommandEnabled, CommandFree and
 * CommandChecked map each rule, together with the TCommandState snapshot the caller supplies, to
 * enabled, available-while-busy and checked; the per-command tag is used only by the bookmark
 * rules. An entry's state comes from these three functions applied to its rules.
 */
#include "core/commands/CommandTable.h"

namespace {

using R = TEnableRule;
using C = TCheckRule;
using B = TBusyRule;

// Entries give name, category, caption, hint, shortcut and icon, then optionally an enable rule,
// check rule, tag and busy rule; entries that stop early take the struct's defaults for the rest.
std::vector<TCommandInfo> BuildTable() {
    std::vector<TCommandInfo> t = {
        // clang-format off
        {"actHelp", "Help", "Справка", "Показать файл справки", "F1", "help-contents"},
        {"actFeedback", "Help", "Обратная связь", "Написать письмо автору программы", "", "mail-message-new"},
        {"actFileNew", "File", "Новый", "Создать новый документ", "Ctrl+N", "document-new"},
        {"actCheckUpdate", "Help", "Проверка обновления", "Проверка новых обновлений программы", "", "system-software-update"},
        {"actAbout", "Help", "О программе", "Сведения о программе", "", "help-about"},
        {"actEditUndo", "Edit", "Отменить", "Отменить последнее действие", "Ctrl+Z", "edit-undo", R::CanUndo},
        {"actEditRedo", "Edit", "Вернуть", "Вернуть последнее действие", "Shift+Ctrl+Z", "edit-redo", R::CanRedo},
        {"actFind", "Search", "Поиск текста...", "Поиск текста", "Ctrl+F", "edit-find", R::Document},
        {"actReplace", "Search", "Замена текста...", "Замена текста", "Ctrl+R", "edit-find-replace", R::Document},
        {"actFindFiles", "Search", "Поиск в файлах", "Поиск замена в файлах", "Shift+Ctrl+F", "folder-saved-search-symbolic", R::Always, C::Auto, 0, B::FindInFiles},
        {"actFileOpen", "File", "Открыть...", "Открыть файл", "Ctrl+O", "document-open"},
        {"actFileSave", "File", "Сохранить", "Сохранить документ", "Ctrl+S", "document-save", R::Modified},
        {"actFileSaveAs", "File", "Сохранить как...", "Сохранить документ как...", "Shift+Ctrl+S", "document-save-as", R::Document},
        {"actFileSaveAll", "File", "Сохранить все", "Сохранить все документы", "Ctrl+Alt+S", "document-save-all", R::AnyModified},
        {"actSavePattern", "File", "Сохранить как шаблон", "Сохранить документ как шаблон", "", "document-save-as-template"},
        {"actPrint", "File", "Печать", "Распечатать документ", "Ctrl+P", "document-print", R::Document},
        {"actPrintPreview", "File", "Просмотр...", "Предварительный просмотр печати", "Shift+Ctrl+P", "document-print-preview", R::Document},
        {"actExit", "File", "Выход", "Выход из программы", "Alt+F4", "application-exit"},
        {"actExportRtf", "File", "Экспорт в RTF...", "Экспортировать документ в RTF формат", "", "document-export", R::Document},
        {"actGoto", "Search", "Перейти...", "Переход на определенную строку", "Ctrl+G", "go-jump", R::Document},
        {"actWordWrap", "View", "Перенос строк", "Перенос строк", "", "text-wrap", R::Document, C::WordWrap},
        {"actFindBack", "Search", "Предыдущее", "Найти предыдущее вхождение", "Ctrl+F3", "go-up-search", R::Document},
        {"actFindNext", "Search", "Найти следущее", "Найти следущее вхождение", "F3", "go-down-search", R::Document},
        {"actRun", "Service", "Запуск на просмотр", "Просмотр документа во встроенном браузере", "F9", "media-playback-start", R::Document, C::None, 0, B::Idle},
        {"actRunExternal", "Service", "Внешний просмотр", "Просмотр документа во внешнем браузере", "Ctrl+F9", "internet-web-browser", R::Document, C::None, 0, B::Idle},
        {"actRunDebug", "Service", "Проверка кода", "Проверка кода на наличие синтаксических ошибок", "F8", "tools-check-spelling", R::Document, C::None, 0, B::Idle},
        {"actCompleteCode", "Service", "Шаблоны кода...", "Настройки заготовок кода", "", "code-context"},
        {"actCorrectCode", "Service", "Корректировка кода...", "Настройки корректировки кода", "", "tools-wizard"},
        {"actShortCut", "Service", "Сочетание клавиш", "Настройки сочетания клавиш", "", "configure-shortcuts"},
        {"actOptions", "Service", "Параметры...", "Параметры приложения", "", "configure"},
        {"actSpecChars", "View", "Специальные символы", "Специальные символы", "", "view-visible", R::Document, C::SpecialChars},
        {"actEditCut", "Edit", "Вырезать", "Вырезать в буфер обмена", "Ctrl+X", "edit-cut", R::Selection},
        {"actEditCopy", "Edit", "Копировать", "Копировать в буфер обмена", "Ctrl+C", "edit-copy", R::Selection},
        {"actEditPaste", "Edit", "Вставить", "Вставить из буфера обмена", "Ctrl+V", "edit-paste", R::CanPaste},
        {"actEditSelAll", "Edit", "Выделить все", "Выделить все", "Ctrl+A", "edit-select-all", R::Document},
        {"actExportHtml", "File", "Экспорт в HTML...", "Экспортировать документ в HTML формат", "", "text-html", R::Document},
        {"actMoveLeft", "Edit", "Здвинуть влево", "Здвинуть выделенный текст влево", "Shift+Ctrl+U", "format-indent-less", R::Selection},
        {"actMoveRight", "Edit", "Здвинуть вправо", "Здвинуть выделенный текст вправо", "Shift+Ctrl+I", "format-indent-more", R::Selection},
        {"actToggleBookMark", "Search", "Установить закладку", "Установить закладку", "", "bookmark-new", R::Document},
        {"actPrevBookMark", "Search", "Предыдущая закладка", "Перейти к предыдущей закладке", "", "go-previous-use", R::Document},
        {"actNextBookMark", "Search", "Следущаа закладка", "Перейти к следующей закладке", "", "go-next-use", R::Document},
        {"actClearBookMark", "Search", "Удалить все закладки", "Удалить все закладки", "", "bookmark-remove", R::Document},
        {"actSaveWorkingSet", "View", "Сохранить рабочий набор...", "Сохранить рабочий набор...", "", "bookmark-new-list"},
        {"actDelWorkingSet", "View", "Удалить...", "Удалить рабочий набор...", "", "edit-delete"},
        {"actUCase", "Edit", "В верхний регистр", "", "", "format-text-uppercase", R::Selection},
        {"actLCase", "Edit", "В нижний регистр", "", "", "format-text-lowercase", R::Selection},
        {"actInvertCase", "Edit", "Инвентировать регистр", "", "", "color-mode-invert-text", R::Selection},
        {"actDuplicate", "Window", "Дублировать окно", "Дублировать текущее окно", "Ctrl+D", "window-duplicate", R::Document},
        {"actPrevWindow", "Window", "Предыдущее", "Перейти на предыдущее окно", "F6", "go-previous-view", R::Document},
        {"actNextWindow", "Window", "Следущее", "Перейти на следущее окно", "F7", "go-next-view", R::Document},
        {"actCloseAll", "Window", "Закрыть все окна", "Закрыть все окна", "", "project-development-close-all", R::Document},
        {"actClose", "Window", "Закрыть окно", "Закрыть текущее окно", "", "document-close", R::Document},
        {"actCapitalize", "Edit", "Прописные буквы", "", "", "format-text-capitalize", R::Selection},
        {"actPrevNavItem", "View", "Обзор назад", "", "Alt+Left", "go-previous", R::NavigateBack},
        {"actNextNavItem", "View", "Обзор вперед", "", "Alt+Right", "go-next", R::NavigateForward},
        {"actNewProject", "Project", "Новый проект", "Создать новый проект", "", "project-development-new-template"},
        {"actOpenProject", "Project", "Открыть проект...", "Открыть проект...", "Ctrl+F11", "project-open"},
        {"actSaveProject", "Project", "Сохранить проект...", "Сохранить проект...", "Shift+Ctrl+F11", "document-save"},
        {"actSaveAsProject", "Project", "Сохранить проект как...", "Сохранить проект как...", "", "document-save-as"},
        {"actAddModule", "Project", "Добавить в проект...", "Добавить в проект...", "Shift+F11", "list-add"},
        {"actDeleteModule", "Project", "Удалить из проекта...", "Удалить из проекта...", "", "list-remove"},
        // clang-format on
    };
    // The numbered bookmark commands. The first two toggles are spelt "Bookmark", the others
    // "BookMark": the shortcut file knows them by these names.
    for (int n = 0; n < 10; ++n) {
        // Each bookmark number n is both the caption and the tag, and the tag picks bit n of
        // TCommandState::Bookmarks.
        const QString digit = QString::number(n);
        const QString name = n < 2 ? "actToggleBookmark" : "actToggleBookMark";
        // Toggles are always enabled and are shown checked while bookmark n is set; they use the
        // Alt+digit shortcuts.
        t.push_back(
            {name + digit, "Search", digit, "", "Alt+" + digit, "", R::Always, C::Bookmark, n});
    }
    for (int n = 0; n < 10; ++n) {
        const QString digit = QString::number(n);
        // Goto commands are enabled only while bookmark n is set in the current document, and they
        // use the Ctrl+digit shortcuts.
        t.push_back({"actGotoBookmark" + digit, "Search", digit, "", "Ctrl+" + digit, "",
                     R::GotoBookmark, C::None, n});
    }
    return t;
}

} // namespace

const std::vector<TCommandInfo>& CommandTable() {
    // A function-local static is built once, on first use, so the pointers FindCommand returns
    // stay valid for the rest of the program.
    static const std::vector<TCommandInfo> table = BuildTable();
    return table;
}

const TCommandInfo* FindCommand(const QString& name) {
    // Names are compared exactly, case included; an unknown name gives nullptr.
    for (const TCommandInfo& c : CommandTable()) {
        if (c.Name == name)
            return &c;
    }
    return nullptr;
}

// The tag is read only by GotoBookmark; for every other rule it is ignored.
bool CommandEnabled(TEnableRule rule, int tag, const TCommandState& s) {
    switch (rule) {
    case R::Always:
        return true;
    case R::Document:
        return s.HasDocument;
    case R::Selection:
        return s.HasDocument && s.Selection;
    case R::CanUndo:
        return s.HasDocument && s.CanUndo;
    case R::CanRedo:
        return s.HasDocument && s.CanRedo;
    case R::CanPaste:
        return s.HasDocument && s.CanPaste;
    case R::Modified:
        return s.HasDocument && s.Modified;
    case R::AnyModified:
        return s.HasDocument && s.AnyModified;
    // Navigation back and forward does not depend on an open document.
    case R::NavigateBack:
        return s.CanGoBack;
    case R::NavigateForward:
        return s.CanGoForward;
    case R::GotoBookmark:
        // Because ">>" binds tighter than "&", this reads as (Bookmarks >> tag) & 1: with
        // Bookmarks 0b101, tag 2 is enabled and tag 1 is not.
        return s.HasDocument && (s.Bookmarks >> tag & 1u);
    }
    // Reached only for a value outside the enumerators listed above.
    return false;
}

bool CommandFree(TBusyRule busy, const TCommandState& s) {
    switch (busy) {
    case B::Any:
        return true;
    case B::Idle:
        return !s.Busy;
    case B::FindInFiles:
        // While the editor is busy, only the find-in-files command stays usable, and only when
        // finding in files is what keeps it busy.
        return !s.Busy || s.FindingInFiles;
    }
    return false;
}

bool CommandChecked(TCheckRule check, int tag, const TCommandState& s) {
    switch (check) {
    case C::None:
    // Auto is reported as unchecked here, the same as None.
    case C::Auto:
        return false;
    case C::Bookmark:
        // The same bit test as GotoBookmark, so a toggle shows as checked exactly when its goto
        // command is enabled.
        return s.HasDocument && (s.Bookmarks >> tag & 1u);
    case C::WordWrap:
        return s.HasDocument && s.WordWrap;
    case C::SpecialChars:
        return s.HasDocument && s.SpecialChars;
    case C::IndentGuides:
        return s.HasDocument && s.IndentGuides;
    }
    return false;
}
