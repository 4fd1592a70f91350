#pragma once

class QMenuBar;
class TCommands;

// Registers the named items and submenus of the main menu that are not in the command table
// (miTemplates, smiHistory, miExport, miInsert, miSelectionMode, miFormat, miTabsToSpaces,
// miChangeCase, miCodePage, miToggleBookmarks, miGotoBookmarks, miToolbars, miDocType, miFolding,
// miShowIndent, miWorkingSet, miOpenForms, miHelpMore, miAdvices and their items).
void AddMainMenuEntries(TCommands& commands);

// Fills the menu bar: "Файл", "Правка", "Поиск", "Вид", "Проект", "Сервис", "Окно", "Помощь".
// The toolbar and panel switches (miShow...) must be registered first.
void BuildMainMenu(TCommands& commands, QMenuBar* bar);
