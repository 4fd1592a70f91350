/*
 * Turns check messages into the colon-joined lines of the saved message file, and maps the
 * interpreter's labels to message kinds.
 */
#include "core/run/DebugInfo.h"

#include "core/text/TextCodec.h"

QString DebugKindWord(std::uint8_t kind) {
    switch (kind) {
    case TDebugInfo::Warning:
        return QStringLiteral("Warning");
    case TDebugInfo::Error:
        return QStringLiteral("Error");
    default:
        // Any kind other than Warning or Error, not only Information, gives "Information".
        return QStringLiteral("Information");
    }
}

std::uint8_t DebugKindOfLabel(const QString& label) {
    return label.contains(QStringLiteral("error"), Qt::CaseInsensitive) ? TDebugInfo::Error
                                                                        : TDebugInfo::Warning;
}

QString DebugInfoLine(const TDebugInfo& info) {
    return QStringList{DebugKindWord(info.Kind), info.Line, info.Description, info.FileName}.join(
        QLatin1Char(':'));
}

QString DebugInfoText(const QList<TDebugInfo>& infos) {
    QStringList lines;
    for (const TDebugInfo& info : infos)
        lines << DebugInfoLine(info);
    return JoinLinesCrLf(lines);
}
