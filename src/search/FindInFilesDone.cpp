#include "search/FindInFilesDone.h"

#include "core/search/FindInFiles.h"
#include "documents/EditorPositions.h"
#include "search/FileResultList.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QDockWidget>
#include <QTabBar>
#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

constexpr int kFailuresListed = 10;

QString FailureMessage(const QList<TFailedFile>& failures) {
    QStringList lines;
    for (const TFailedFile& failed : failures.mid(0, kFailuresListed))
        lines << QStringLiteral("%1: %2").arg(failed.FileName, failed.Reason);
    if (failures.size() > kFailuresListed)
        lines << QStringLiteral("и ещё %1").arg(failures.size() - kFailuresListed);
    return QStringLiteral("Не удалось прочитать или записать файлы:\n%1\t").arg(lines.join(u'\n'));
}

} // namespace

void FindInFilesDone(TFindInFiles& run, const TResultPanel& panel, QWidget* owner) {
    if (panel.actFindFiles)
        panel.actFindFiles->setChecked(false);
    if (panel.dpResult)
        panel.dpResult->show();
    if (panel.JvTabResult)
        panel.JvTabResult->setCurrentIndex(run.ReplaceMode() ? kReplaceInFilesTab
                                                             : kFindInFilesTab);
    if (TFileResultList* list = run.ReplaceMode() ? panel.vtReplaceInFiles : panel.vtFindInFiles)
        list->Fill(run.TakeResults());
    if (!run.Failures().isEmpty())
        CurrentDialogs().Warning(owner, FailureMessage(run.Failures()));
}

void ShowHit(QsciScintilla* editor, int line, int column) {
    if (!editor)
        return;
    TEditorPositions(*editor).SetCaret({line - 1, column - 1});
    const int linesOnScreen = int(editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    editor->setFirstVisibleLine(std::max(0, line - linesOnScreen / 2 - 1));
    editor->setFocus();
}
