#pragma once

#include "core/search/ResultRec.h"

#include <QList>
#include <QString>

class QAction;
class QDockWidget;
class QTabBar;
class QWidget;
class QsciScintilla;
class TFileResultList;
class TFindInFiles;

// The parts of the main window a finished run of find in files touches; any may be missing.
struct TResultPanel {
    QAction* actFindFiles = nullptr;
    QDockWidget* dpResult = nullptr;
    QTabBar* JvTabResult = nullptr; // "Отладка", "Поиск в файлах", "Замена в файлах"
    TFileResultList* vtFindInFiles = nullptr;
    TFileResultList* vtReplaceInFiles = nullptr;
};

inline constexpr int kFindInFilesTab = 1;
inline constexpr int kReplaceInFilesTab = 2;

// The end of a run, normal or stopped: unchecks the command, shows the results panel on the
// run's tab and fills that tab's list with the run's results, which it takes, and then
// `inEditors`, the replacements made in editors; the other list keeps its rows. Files that could
// not be read or rewritten, and those skipped, are named with the reason in a message owned by
// `owner`.
void FindInFilesDone(TFindInFiles& run, const QList<TResultRec>& inEditors,
                     const TResultPanel& panel, QWidget* owner);

// A hit in the editor: the caret to its line and column, the line brought to the middle of the
// editor, and the focus to the editor.
void ShowHit(QsciScintilla* editor, int line, int column);
