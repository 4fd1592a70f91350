#pragma once

#include "core/commands/CommandTable.h"

class QMenu;
class TApp;
class TCodeNavigator;
class TDocuments;
class TLongWork;

// Wires the file and window commands over the document set (new, open, save, save as, save
// all, exit, the open-documents menu, duplicate, previous and next window, close, close all),
// the "Тип документа" menu and the current editor's view commands; makes the command state
// follow the documents and the long work; holds back saving a file a replace in files may be
// rewriting.
void WireDocumentCommands(TApp& app);

// The state the command rules are evaluated against, read from the documents, the long work and
// the navigation history.
TCommandState CurrentCommandState(const TDocuments& documents, const TLongWork& work,
                                  const TCodeNavigator& navigator);

// "Открытые формы": one checked-when-current item per document, in tab order.
void FillOpenDocumentsMenu(QMenu* menu, const TDocuments& documents);
