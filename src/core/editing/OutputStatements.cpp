#include "core/editing/OutputStatements.h"

#include <QRegularExpression>

QString WrapAsOutputStatement(const QString& text, const QString& pattern,
                              const QString& escapeSet) {
    // The clipboard of this platform usually holds LF line ends, so every kind of break counts.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QString body = QString(text).replace(lineBreak, QStringLiteral("<br />"));
    QString escaped;
    escaped.reserve(body.size());
    for (QChar c : body) {
        if (escapeSet.contains(c))
            escaped += u'\\';
        escaped += c;
    }
    QString result = pattern;
    const qsizetype slot = result.indexOf(QStringLiteral("%s"));
    return slot < 0 ? result : result.replace(slot, 2, escaped);
}
