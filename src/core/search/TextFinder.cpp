/*
 * Finds plain-text or regular-expression matches in a range of a QString through one scan that
 * hands each match to a callback: FindFirst stops at the first, FindLast keeps the last, FindAll
 * collects them all. The whole-word test is applied to each candidate after it is found.
 * Replacement expands "$n" from the captures that a regular-expression match carries.
 */
#include "core/search/TextFinder.h"

namespace {

bool IsWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

TextFinder::TextFinder(const QString& pattern, bool regExp, bool matchCase, bool wholeWord)
    : m_pattern(pattern), m_regExp(regExp), m_matchCase(matchCase), m_wholeWord(wholeWord) {
    if (regExp)
        m_expression = QRegularExpression(
            pattern, QRegularExpression::MultilineOption |
                         (matchCase ? QRegularExpression::NoPatternOption
                                    : QRegularExpression::CaseInsensitiveOption));
}

bool TextFinder::IsValid() const {
    return !m_regExp || m_expression.isValid();
}

QString TextFinder::ErrorText() const {
    return IsValid() ? QString() : m_expression.errorString();
}

bool TextFinder::IsWhole(const QString& text, qsizetype start, qsizetype length) const {
    if (!m_wholeWord)
        return true;
    const qsizetype end = start + length;
    // In "a_b" the hit "b" at 2 is not whole, since "_" stands before it.
    return (start == 0 || !IsWordChar(text.at(start - 1))) &&
           (end == text.size() || !IsWordChar(text.at(end)));
}

template <class Visit>
void TextFinder::Scan(const QString& text, qsizetype from, qsizetype to, Visit visit) const {
    if (m_pattern.isEmpty() || !IsValid())
        return;
    if (!m_regExp) {
        const Qt::CaseSensitivity cs = m_matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
        const qsizetype n = m_pattern.size();
        // After a whole-word hit the search resumes past it, so hits never overlap; after a
        // rejected one it moves one character on. With "ab" in "xab ab": the hit at 1 follows "x"
        // and is rejected, the search goes on from 2 and finds 4.
        for (qsizetype p = text.indexOf(m_pattern, from, cs); p >= 0 && p + n <= to;
             p = text.indexOf(m_pattern, p + (IsWhole(text, p, n) ? n : 1), cs)) {
            if (IsWhole(text, p, n) && !visit(TextMatch{p, n, {}}))
                return;
        }
        return;
    }
    QRegularExpressionMatchIterator it = m_expression.globalMatch(text, from);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const qsizetype start = match.capturedStart(0);
        const qsizetype length = match.capturedLength(0);
        // A match reaching past `to` ends the scan, since later matches start no earlier.
        if (start + length > to || start >= to)
            return;
        if (IsWhole(text, start, length) && !visit(TextMatch{start, length, match.capturedTexts()}))
            return;
    }
}

TextMatch TextFinder::FindFirst(const QString& text, qsizetype from, qsizetype to) const {
    TextMatch found;
    Scan(text, from, to, [&](const TextMatch& match) {
        found = match;
        return false;
    });
    return found;
}

TextMatch TextFinder::FindLast(const QString& text, qsizetype from, qsizetype to) const {
    TextMatch found;
    Scan(text, from, to, [&](const TextMatch& match) {
        found = match;
        return true;
    });
    return found;
}

QList<TextMatch> TextFinder::FindAll(const QString& text, qsizetype from, qsizetype to) const {
    QList<TextMatch> all;
    Scan(text, from, to, [&](const TextMatch& match) {
        all << match;
        return true;
    });
    return all;
}

QString TextFinder::Replacement(const QString& replaceText, const TextMatch& match) const {
    if (!m_regExp)
        return replaceText;
    QString result;
    for (qsizetype i = 0; i < replaceText.size(); ++i) {
        qsizetype j = i + 1;
        // Gathers the digits after a "$"; for any other character, or a "$" without digits, j
        // stays i + 1 and the character is copied as it is.
        while (replaceText.at(i) == u'$' && j < replaceText.size() && replaceText.at(j).isDigit())
            ++j;
        if (j == i + 1) {
            result += replaceText.at(i);
            continue;
        }
        const int group = replaceText.mid(i + 1, j - i - 1).toInt();
        // "$12x" reads group 12 and resumes at "x"; a group past the captures, such as "$5" with
        // two groups, adds an empty string.
        result += match.Captures.value(group);
        i = j - 1;
    }
    return result;
}
