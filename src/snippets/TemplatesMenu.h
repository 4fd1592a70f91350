#pragma once

class TApp;

// "Новый из шаблонов" of the "Файл" menu and of the new-document button: the templates by name,
// each starting a new document from its file, and "Редактировать шаблоны" with its dialog.
void WireTemplates(TApp& app);
