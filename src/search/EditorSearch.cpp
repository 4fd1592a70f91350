/*
 * Maps editor positions to UTF-16 offsets of the editor text and works out the reach from the
 * selection, the caret and the options. It then runs TextFinder over that reach and maps the found
 * offsets back to select or replace in the editor. The outcome goes to the message boxes of
 * Report.
 */
#include "search/EditorSearch.h"

#include "core/search/TextFinder.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"
#include "ui/Dialogs.h"

#include <Qsci/qsciscintilla.h>

namespace {

// A single find or replace that succeeds reports nothing. Only "replace all" announces its count,
// and a count of zero gives a "nothing found" or "nothing to replace" message.
void Report(QWidget* owner, bool replace, bool replaceAll, int count) {
    Dialogs& dialogs = CurrentDialogs();
    if (!replace && count == 0)
        dialogs.Information(owner, QStringLiteral("По запросу ничего не найдено\t"));
    else if (replace && count == 0)
        dialogs.Information(owner, QStringLiteral("Нет строк для замены\t"));
    else if (replaceAll)
        dialogs.Information(owner, QStringLiteral("Готово. %1 cовпадений заменено\t").arg(count));
}

} // namespace

int RunSearch(QsciScintilla* editor, const TSROptions& options, const QString& replaceText,
              bool replace, bool replaceAll, QWidget* owner, bool wholeText) {
    if (!editor || options.SearchText.isEmpty())
        return 0;
    const TextFinder finder(options.SearchText, options.RegExp, options.MatchCase,
                            options.WholeWord);
    if (!finder.IsValid()) {
        CurrentDialogs().Warning(
            owner, QStringLiteral("Ошибка в регулярном выражении: %1\t").arg(finder.ErrorText()));
        return 0;
    }
    // The engines count in UTF-16 units of the text, the editor in characters.
    TEditorPositions editorPositions(*editor);
    const QString text = EditorText(*editor);
    const TTextPositions textPositions(text);
    const TTextRange selection = editorPositions.Selection();
    const qsizetype selStart = textPositions.ToUtf16(selection.From);
    const qsizetype selEnd = textPositions.ToUtf16(selection.To);
    const auto select = [&](const TextMatch& match) {
        editorPositions.Select({textPositions.FromUtf16(match.Start),
                                textPositions.FromUtf16(match.Start + match.Length)});
    };
    // The reach of the search: the selection, or from the caret to one end of the text.
    qsizetype from = 0;
    qsizetype to = text.size();
    // Forward searches start at the selection's end, so a match just selected is not found again:
    // after a match at 10–15 is selected, the next search starts at 15. Backward searches end at
    // the selection's start.
    if (options.SelectedOnly && selStart != selEnd) {
        from = selStart;
        to = selEnd;
    } else if (!wholeText && options.Backward) {
        to = selStart;
    } else if (!wholeText) {
        from = selEnd;
    }

    int count = 0;
    // All matches are found in the unchanged text first, then replaced; beginUndoAction and
    // endUndoAction make them one undo step.
    if (replace && replaceAll) {
        const QList<TextMatch> matches = finder.FindAll(text, from, to);
        count = int(matches.size());
        editor->beginUndoAction();
        // From the last to the first, so that the offsets of those before stay right.
        for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
            select(*match);
            editor->replaceSelectedText(finder.Replacement(replaceText, *match));
        }
        editor->endUndoAction();
    } else {
        const TextMatch match =
            options.Backward ? finder.FindLast(text, from, to) : finder.FindFirst(text, from, to);
        // A negative Start means no match in reach; count stays 0 and the selection is left as it
        // was.
        if (match.Start >= 0) {
            count = 1;
            select(match);
            if (replace)
                editor->replaceSelectedText(finder.Replacement(replaceText, match));
        }
    }
    Report(owner, replace, replaceAll, count);
    return count;
}
