/*
 * Builds the arguments for a PHP lint run on standard input and turns its output into TDebugInfo
 * findings. Each line in the interpreter's message format becomes one finding. Known summary lines
 * are dropped, and any other text is kept as the description used when nothing matched and the run
 * failed.
 */
#include "core/run/SyntaxCheck.h"

#include <QRegularExpression>

namespace {

// The interpreter names code read from standard input this way in its messages.
const QString kStdinName = QStringLiteral("Standard input code");

} // namespace

QStringList LintArguments() {
    return {QStringLiteral("-d"), QStringLiteral("display_errors=1"),
            QStringLiteral("-d"), QStringLiteral("log_errors=0"),
            QStringLiteral("-d"), QStringLiteral("html_errors=0"),
            QStringLiteral("-d"), QStringLiteral("error_reporting=-1"),
            QStringLiteral("-l")};
}

QList<TDebugInfo> LintMessages(const QByteArray& output, int exitCode, const QString& fileName) {
    static const QRegularExpression finding(
        QStringLiteral("^(?:PHP )?([A-Za-z][A-Za-z ]*):\\s+(.*) in %1 on line (\\d+)\\s*$")
            .arg(QRegularExpression::escape(kStdinName)));
    QList<TDebugInfo> infos;
    QStringList other;
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'))) {
        const QString text = line.trimmed();
        const QRegularExpressionMatch match = finding.match(text);
        if (match.hasMatch())
            infos.append({DebugKindOfLabel(match.captured(1)), match.captured(3), match.captured(2),
                          fileName});
        else if (!text.isEmpty() && !text.startsWith(QStringLiteral("Errors parsing")) &&
                 !text.startsWith(QStringLiteral("No syntax errors detected")))
            other << text;
    }
    // Any match wins: unmatched lines are then ignored, even when the exit code is nonzero.
    if (!infos.isEmpty())
        return infos;
    if (exitCode == 0)
        return {{TDebugInfo::Information,
                 {},
                 QStringLiteral("Синтаксических ошибок не найдено"),
                 fileName}};
    const QString description =
        other.isEmpty() ? QStringLiteral("Интерпретатор завершился с кодом %1").arg(exitCode)
                        : other.join(QLatin1Char(' '));
    return {{TDebugInfo::Error, {}, description, fileName}};
}
