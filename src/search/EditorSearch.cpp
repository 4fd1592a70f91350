#include "search/EditorSearch.h"

#include "core/search/TextFinder.h"
#include "ui/Dialogs.h"

#include <Qsci/qsciscintilla.h>
#include <algorithm>

namespace {

// Character offsets where the editor's lines start; lines end at CR LF, LF or a lone CR.
class LineStarts {
public:
    explicit LineStarts(const QString& text) {
        m_starts << 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == u'\n' || (c == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n')))
                m_starts << i + 1;
        }
    }
    qsizetype Offset(int line, int index) const {
        return m_starts.value(line, m_starts.last()) + index;
    }
    std::pair<int, int> LineIndex(qsizetype offset) const {
        const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), offset);
        const int line = int(next - m_starts.begin()) - 1;
        return {line, int(offset - m_starts.at(line))};
    }

private:
    QList<qsizetype> m_starts;
};

void Select(QsciScintilla* editor, const LineStarts& lines, qsizetype start, qsizetype end) {
    const auto [lineFrom, indexFrom] = lines.LineIndex(start);
    const auto [lineTo, indexTo] = lines.LineIndex(end);
    editor->setSelection(lineFrom, indexFrom, lineTo, indexTo);
}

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
    const QString text = editor->text();
    const LineStarts lines(text);
    int lineFrom, indexFrom, lineTo, indexTo;
    editor->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
    if (lineFrom < 0) {
        editor->getCursorPosition(&lineFrom, &indexFrom);
        lineTo = lineFrom;
        indexTo = indexFrom;
    }
    const qsizetype selStart = lines.Offset(lineFrom, indexFrom);
    const qsizetype selEnd = lines.Offset(lineTo, indexTo);
    // The reach of the search: the selection, or from the caret to one end of the text.
    qsizetype from = 0;
    qsizetype to = text.size();
    if (options.SelectedOnly && selStart != selEnd) {
        from = selStart;
        to = selEnd;
    } else if (!wholeText && options.Backward) {
        to = selStart;
    } else if (!wholeText) {
        from = selEnd;
    }

    int count = 0;
    if (replace && replaceAll) {
        const QList<TextMatch> matches = finder.FindAll(text, from, to);
        count = int(matches.size());
        editor->beginUndoAction();
        // From the last to the first, so that the offsets of those before stay right.
        for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
            Select(editor, lines, match->Start, match->Start + match->Length);
            editor->replaceSelectedText(finder.Replacement(replaceText, *match));
        }
        editor->endUndoAction();
    } else {
        const TextMatch match =
            options.Backward ? finder.FindLast(text, from, to) : finder.FindFirst(text, from, to);
        if (match.Start >= 0) {
            count = 1;
            Select(editor, lines, match.Start, match.Start + match.Length);
            if (replace)
                editor->replaceSelectedText(finder.Replacement(replaceText, match));
        }
    }
    Report(owner, replace, replaceAll, count);
    return count;
}
