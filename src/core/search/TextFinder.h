#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// One occurrence in a text: character offset, length, and for regular expressions the captured
// groups (0 the whole match).
struct TextMatch {
    qsizetype Start = -1;
    qsizetype Length = 0;
    QStringList Captures;
    bool operator==(const TextMatch&) const = default;
};

// The editor's search: plain text or a regular expression, with or without regard to case (all
// letters), optionally whole words only (a hit may not touch a letter, a digit or "_").
class TextFinder {
public:
    TextFinder(const QString& pattern, bool regExp, bool matchCase, bool wholeWord);

    // False for a regular expression that does not compile; ErrorText says why.
    bool IsValid() const;
    QString ErrorText() const;

    // The first / last occurrence lying wholly in [from, to), or an empty match (Start -1).
    TextMatch FindFirst(const QString& text, qsizetype from, qsizetype to) const;
    TextMatch FindLast(const QString& text, qsizetype from, qsizetype to) const;
    // Every occurrence in [from, to), in order, none overlapping.
    QList<TextMatch> FindAll(const QString& text, qsizetype from, qsizetype to) const;

    // What replaces `match`: the replacement itself, with "$0", "$1"... standing for the
    // captured groups when searching with a regular expression.
    QString Replacement(const QString& replaceText, const TextMatch& match) const;

private:
    // Calls `visit` with each occurrence in [from, to) until it returns false.
    template <class Visit>
    void Scan(const QString& text, qsizetype from, qsizetype to, Visit visit) const;
    bool IsWhole(const QString& text, qsizetype start, qsizetype length) const;

    QString m_pattern;
    bool m_regExp;
    bool m_matchCase;
    bool m_wholeWord;
    QRegularExpression m_expression;
};
