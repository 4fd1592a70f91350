/*
 * Builds the error dialog's report text and the mailto address that sends it. The body is split
 * into lines, each character is percent-encoded on its own, and these escapes are appended only
 * while they fit the length limit. A character's escapes are never split, so the address stays
 * decodable.
 */
#include "core/diagnostics/ErrorReport.h"

#include <QStringList>
#include <QUrl>

namespace {

// The escapes of each character of `text` (a surrogate pair is one character).
QStringList EncodedCharacters(const QString& text) {
    QStringList pieces;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate with its low half is encoded as one character; a high surrogate at the
        // very end is encoded alone.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        pieces << QString::fromLatin1(QUrl::toPercentEncoding(text.mid(i, length)));
        i += length;
    }
    return pieces;
}

} // namespace

QString ErrorAddressText(quintptr address) {
    // Width 8 is a minimum: 0x1f gives "0x0000001f", and a 64-bit address keeps all its digits.
    return QStringLiteral("0x%1").arg(quint64(address), 8, 16, QLatin1Char('0'));
}

QString ErrorReportText(const QString& programVersion, const TSystemFacts& facts,
                        const QString& message) {
    const QStringList lines = {
        QStringLiteral("Версия приложения: ") + programVersion,
        QString(),
        QStringLiteral("Сведения о компьютере:"),
        QStringLiteral("---------"),
        QStringLiteral("Платформа: ") + facts.SystemName,
        QStringLiteral("Дополнительная информация: ") + facts.ServicePack,
        QString(),
        QString(),
        QStringLiteral("Произошла следущая ошибка:"),
        QStringLiteral("---------"),
        message,
        QString(),
        QString(),
        QStringLiteral("Пожалуйста, включите описание того, что Вы делали прежде, чем произошла "
                       "ошибка:"),
        QString(),
    };
    return lines.join(u'\n');
}

QString ReportMailto(const QString& recipient, const QString& subject, const QString& reportText) {
    QString address = QStringLiteral("mailto:") + recipient + QStringLiteral("?Subject=") +
                      QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
                      QStringLiteral("&Body=");
    // A report of blanks only yields the address ending at "&Body=", still held to the length
    // limit.
    if (reportText.trimmed().isEmpty())
        return address.left(kMaxReportAddressLength);
    QStringList pieces;
    QString text = reportText;
    // CR LF becomes LF first, so the split below leaves no CR in the encoded lines.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& line : text.split(u'\n'))
        pieces << EncodedCharacters(line) << QStringLiteral("%0A");
    for (const QString& piece : pieces) {
        // Stops at the first piece that would overflow, even if a later, shorter piece would still
        // fit, so no text after a gap is sent.
        if (address.size() + piece.size() > kMaxReportAddressLength)
            break;
        address += piece;
    }
    return address;
}
