/*
 * Turns a mask list into one matcher per mask. A mask made of "*" and a plain ending is tested
 * with a case-insensitive endsWith. Every other mask compiles to an anchored, case-insensitive
 * regular expression. MatchingMask tries the matchers in input order and returns the index of the
 * first hit, which is also the mask's position in Masks().
 */
#include "core/search/FileMasks.h"

namespace {

QRegularExpression MaskPattern(const QString& mask) {
    QString body = mask;
    QString tail;
    // A trailing ".*" becomes an optional extension group, so "readme.*" matches both "readme" and
    // "readme.txt".
    if (body.endsWith(QLatin1String(".*"))) {
        body.chop(2);
        tail = QStringLiteral("(?:\\..*)?");
    }
    QString pattern;
    for (QChar c : body) {
        if (c == u'*')
            pattern += QLatin1String(".*");
        else if (c == u'?')
            pattern += u'.';
        else
            pattern += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the mask cover the whole name, and DotMatchesEverything lets "*" and "?"
    // match line breaks as well.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern + tail),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

FileMasks::FileMasks(const QString& maskText) {
    static const QRegularExpression separators(QStringLiteral("[;\\r\\n]"));
    for (const QString& part : maskText.split(separators)) {
        qsizetype start = 0;
        while (start < part.size() && part.at(start).isSpace())
            ++start;
        const QString mask = part.mid(start);
        if (mask.isEmpty())
            continue;
        m_masks << mask;
        // For example, "*.php" gives the ending ".php", which is matched by endsWith. "*.ph?" and
        // "*.*" fail this test and get a regular expression.
        const QString ending = mask.mid(1);
        const bool plainEnding = mask.startsWith(u'*') && !ending.isEmpty() &&
                                 !ending.contains(u'*') && !ending.contains(u'?') &&
                                 !ending.endsWith(QLatin1String(".*"));
        m_patterns << (plainEnding ? Pattern{ending, {}} : Pattern{{}, MaskPattern(mask)});
    }
}

int FileMasks::MatchingMask(const QString& name) const {
    for (qsizetype i = 0; i < m_patterns.size(); ++i) {
        const Pattern& pattern = m_patterns.at(i);
        if (pattern.ending.isEmpty() ? pattern.expression.match(name).hasMatch()
                                     : name.endsWith(pattern.ending, Qt::CaseInsensitive))
            return int(i);
    }
    return -1;
}
