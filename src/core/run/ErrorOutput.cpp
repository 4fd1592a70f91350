#include "core/run/ErrorOutput.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct Place {
    QString Text; // the message without its place
    QString File;
    QString Line;
};

// Splits "TEXT in FILE on line N" off the last line of a message. Both the text and a path may
// hold " in ", so the split that leaves an existing file wins, the longest path first; when
// none does, the last " in " is taken.
Place PlaceOf(const QStringList& lines) {
    static const QRegularExpression onLine(QStringLiteral("^(.*) on line (\\d+)$"));
    const QString& last = lines.constLast();
    const QRegularExpressionMatch match = onLine.match(last);
    const QString separator = QStringLiteral(" in ");
    if (!match.hasMatch() || !match.captured(1).contains(separator))
        return {lines.join(QLatin1Char(' ')).simplified(), {}, {}};
    const QString located = match.captured(1);
    qsizetype split = -1;
    for (qsizetype at = located.indexOf(separator); at >= 0;
         at = located.indexOf(separator, at + 1)) {
        split = at;
        if (QFileInfo(located.mid(at + separator.size())).isFile())
            break;
    }
    QStringList text = lines.mid(0, lines.size() - 1);
    text << located.left(split);
    return {text.join(QLatin1Char(' ')).simplified(), located.mid(split + separator.size()),
            match.captured(2)};
}

} // namespace

QList<TDebugInfo> ErrorOutputMessages(const QByteArray& errorOutput, int exitCode,
                                      const QString& documentPath) {
    static const QRegularExpression start(QStringLiteral("^PHP ([A-Za-z][A-Za-z ]*):\\s+(.*)$"));
    struct Logged {
        QString Label;
        QStringList Lines;
    };
    QList<Logged> logged;
    QStringList other;
    for (const QString& raw : QString::fromUtf8(errorOutput).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch match = start.match(line);
        if (match.hasMatch())
            logged.append({match.captured(1), {match.captured(2)}});
        else if (!logged.isEmpty())
            logged.last().Lines << line;
        else
            other << line;
    }
    QList<TDebugInfo> infos;
    if (!other.isEmpty())
        infos.append({exitCode != 0 ? TDebugInfo::Error : TDebugInfo::Information,
                      {},
                      other.join(QLatin1Char(' ')),
                      documentPath});
    for (const Logged& message : std::as_const(logged)) {
        const Place place = PlaceOf(message.Lines);
        infos.append({DebugKindOfLabel(message.Label), place.Line, place.Text,
                      place.File.isEmpty() ? documentPath : place.File});
    }
    return infos;
}
