#pragma once

#include <functional>

class QMenu;
class QsciScintilla;
class TSyntax;

// Fills the empty `menu` with the "Тип документа" items: "Default Text", a separator and the eight
// document types, one radio group whose positions are those of TSyntax::MenuIndexOf. Each time
// the menu opens it checks the type of `currentEditor()`'s highlighter; choosing an item sets
// that type (a highlighter of `syntax`) on the editor and then calls `changed` (the document
// refreshes itself). With no current editor (nullptr) the menu changes nothing.
void FillDocumentTypeMenu(QMenu& menu, TSyntax& syntax,
                          std::function<QsciScintilla*()> currentEditor,
                          std::function<void()> changed);
