#pragma once

class TApp;

// The snippet library panel, the "Вставка" and "Цвет" menus with the palette editor, and the
// document templates of "Новый из шаблонов" with their dialog.
void WireSnippets(TApp& app);
