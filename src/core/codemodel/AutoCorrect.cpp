/*
 * Keeps the corrections as raw "original=correction" lines, read and written through the pattern
 * file helpers. Correct tries them in list order against the word left of the caret, and
 * WithCaseOf carries the typed case over to the replacement.
 */
#include "core/codemodel/AutoCorrect.h"

#include "core/codemodel/PatternFile.h"

namespace {

// Characters that go on a name, so an original right after one is no word of its own.
bool ContinuesName(QChar c) {
    // "$" counts as well, so an original starting with a letter is not matched right after "$".
    // With "teh=the", "xteh" is skipped, but ".teh" is corrected.
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

} // namespace

TAutoCorrect::TAutoCorrect(QString path, QString ansiCodePage)
    : m_path(std::move(path)), m_ansiCodePage(std::move(ansiCodePage)),
      m_items(ReadPatternLines(m_path, m_ansiCodePage)) {}

void TAutoCorrect::Publish(const QStringList& items) {
    WritePatternLines(m_path, items, m_ansiCodePage);
    m_items = items;
}

QString TAutoCorrect::Original(const QString& item) {
    // An entry without "=" is all original, and its Replacement is empty.
    return item.section(kSeparator, 0, 0);
}

QString TAutoCorrect::Replacement(const QString& item) {
    const qsizetype separator = item.indexOf(kSeparator);
    return separator < 0 ? QString() : item.mid(separator + 1);
}

bool TAutoCorrect::FinishesWord(QChar c) {
    return !c.isLetterOrNumber() && c != u'_';
}

std::optional<TCorrection> TAutoCorrect::Correct(const QString& before) const {
    qsizetype start = before.size();
    while (start > 0 && before[start - 1].unicode() > 32)
        --start;
    const QStringView word = QStringView(before).sliced(start);
    for (const QString& item : m_items) {
        const qsizetype separator = item.indexOf(kSeparator);
        // Skips entries that have no "=" or an empty original.
        if (separator <= 0)
            continue;
        const QStringView original = QStringView(item).first(separator);
        if (!word.endsWith(original, Qt::CaseInsensitive))
            continue;
        const QStringView typed = word.last(original.size());
        const qsizetype at = word.size() - original.size();
        if (at > 0 && ContinuesName(word[at - 1]) && ContinuesName(original[0]))
            continue;
        const QString text = WithCaseOf(typed.toString(), item.mid(separator + 1));
        // An entry that would change nothing ends the search with nothing, and later entries are
        // not tried.
        if (text == typed)
            return std::nullopt;
        return TCorrection{original.size(), text};
    }
    return std::nullopt;
}

QString WithCaseOf(const QString& typed, const QString& correction) {
    bool anyLetter = false;
    bool allUpper = true;
    bool allLower = true;
    bool restLower = true;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const QChar c = typed[i];
        if (!c.isLetter())
            continue;
        anyLetter = true;
        allUpper = allUpper && c.isUpper();
        allLower = allLower && c.isLower();
        // The first character is left out, so "Teh" keeps restLower true.
        if (i > 0)
            restLower = restLower && c.isLower();
    }
    if (!anyLetter)
        return correction;
    if (allLower)
        return correction.toLower();
    // One capital alone is a capital first letter.
    if (allUpper && typed.size() > 1)
        return correction.toUpper();
    if (typed[0].isUpper() && restLower) {
        QString text = correction;
        if (!text.isEmpty())
            text[0] = text[0].toUpper();
        return text;
    }
    return correction;
}
