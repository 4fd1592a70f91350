/*
 * Ends a find-in-files run in the main window and moves an editor to a hit. FindInFilesDone
 * updates each piece of the panel only if it is present, fills the run's list, and puts failed and
 * skipped files into one warning. ShowHit turns a 1-based hit into a caret and a centred scroll.
 */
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

// A title and the first files with their reasons; nothing without files.
QString FileListMessage(const QString& title, const QList<TFailedFile>& files) {
    if (files.isEmpty())
        return {};
    QStringList lines{title};
    // With 13 files, the first 10 are listed, followed by "и ещё 3".
    for (const TFailedFile& file : files.mid(0, kFailuresListed))
        lines << QStringLiteral("%1: %2").arg(file.FileName, file.Reason);
    if (files.size() > kFailuresListed)
        lines << QStringLiteral("и ещё %1").arg(files.size() - kFailuresListed);
    return lines.join(u'\n');
}

} // namespace

void FindInFilesDone(TFindInFiles& run, const QList<TResultRec>& inEditors,
                     const TResultPanel& panel, QWidget* owner) {
    if (panel.actFindFiles)
        panel.actFindFiles->setChecked(false);
    if (panel.dpResult)
        panel.dpResult->show();
    if (panel.JvTabResult)
        panel.JvTabResult->setCurrentIndex(run.ReplaceMode() ? kReplaceInFilesTab
                                                             : kFindInFilesTab);
    // TakeResults moves the run's records out; the editor replacements follow them.
    if (TFileResultList* list = run.ReplaceMode() ? panel.vtReplaceInFiles : panel.vtFindInFiles) {
        QList<TResultRec> results = run.TakeResults();
        results += inEditors;
        list->Fill(std::move(results));
    }
    QStringList sections{
        FileListMessage(QStringLiteral("Не удалось прочитать или записать файлы:"), run.Failures()),
        FileListMessage(QStringLiteral("Пропущены файлы:"), run.Skipped())};
    // Empty sections are dropped so no blank block appears, and with none left no message is
    // shown.
    sections.removeAll(QString());
    if (!sections.isEmpty())
        CurrentDialogs().Warning(owner, sections.join(QStringLiteral("\n\n")) + u'\t');
}

void ShowHit(QsciScintilla* editor, int line, int column) {
    if (!editor)
        return;
    // Hits are 1-based while the caret is 0-based.
    TEditorPositions(*editor).SetCaret({line - 1, column - 1});
    const int linesOnScreen = int(editor->SendScintilla(QsciScintilla::SCI_LINESONSCREEN));
    editor->setFirstVisibleLine(std::max(0, line - linesOnScreen / 2 - 1));
    editor->setFocus();
}
