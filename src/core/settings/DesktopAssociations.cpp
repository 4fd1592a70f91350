/*
 * Asks and sets the desktop's default application per file extension: the extension becomes a MIME
 * type, and that type goes to xdg-mime through the runner. IsDefault answers are cached per type,
 * and SetDefault and RemoveDefault record their own outcome there instead of asking again.
 * RemoveDefault does not use xdg-mime; it rewrites the text of the user's mimeapps.list and
 * replaces the file only when the text changed.
 */
#include "core/settings/DesktopAssociations.h"

#include "core/text/AtomicFile.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>

namespace {

// xdg-mime is a short shell script; one that hangs is given up on.
constexpr int kXdgMimeTimeoutMs = 10000;

const QString kDefaultSection = QStringLiteral("[Default Applications]");

} // namespace

std::optional<QString> RunXdgMime(const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral("xdg-mime"), arguments);
    if (!process.waitForFinished(kXdgMimeTimeoutMs)) {
        // Kills a hung script and waits for it to end, so no process is left running when QProcess
        // goes out of scope.
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

TDesktopAssociations::TDesktopAssociations(TXdgMimeRunner runner, QString mimeAppsList,
                                           QString desktopId)
    : m_runner(std::move(runner)), m_mimeAppsList(std::move(mimeAppsList)),
      m_desktopId(std::move(desktopId)) {}

QString TDesktopAssociations::MimeTypeOf(const QString& extension) {
    // Matches a made-up name such as "file.php" by extension alone; the fallback type the database
    // gives for unknown names counts as none, so an unknown extension yields an empty string.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(
        QStringLiteral("file") + NormalizedExtension(extension), QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

QString TDesktopAssociations::NormalizedExtension(const QString& text) {
    const QString lower = text.trimmed().toLower();
    if (lower.isEmpty() || lower.startsWith(u'.'))
        return lower;
    return u'.' + lower;
}

bool TDesktopAssociations::IsDefault(const QString& extension) {
    const QString type = MimeTypeOf(extension);
    if (type.isEmpty())
        return false;
    // Keyed by type, so extensions sharing a type share one query; a failed query is cached as
    // false as well.
    if (const auto known = m_isDefault.constFind(type); known != m_isDefault.constEnd())
        return *known;
    const std::optional<QString> answer =
        m_runner({QStringLiteral("query"), QStringLiteral("default"), type});
    const bool isDefault = answer && answer->trimmed() == m_desktopId;
    m_isDefault.insert(type, isDefault);
    return isDefault;
}

bool TDesktopAssociations::SetDefault(const QString& extension) {
    const QString type = MimeTypeOf(extension);
    if (type.isEmpty() || !m_runner({QStringLiteral("default"), m_desktopId, type}))
        return false;
    m_isDefault.insert(type, true);
    return true;
}

void TDesktopAssociations::RemoveDefault(const QString& extension) {
    const QString type = MimeTypeOf(extension);
    if (type.isEmpty())
        return;
    // Marked false before the file is read, so even with no list the next IsDefault answers false
    // without asking xdg-mime.
    m_isDefault.insert(type, false);
    QFile file(m_mimeAppsList);
    if (!file.open(QIODevice::ReadOnly))
        return; // no list of the user's: nothing of ours in it
    const QString before = QString::fromUtf8(file.readAll());
    const QString after = WithoutDefaultApplication(before, type, m_desktopId);
    if (after != before)
        WriteFileAtomically(m_mimeAppsList, after.toUtf8());
}

QString WithoutDefaultApplication(const QString& list, const QString& mimeType,
                                  const QString& desktopId) {
    // With desktopId "y.desktop", "text/html=x.desktop;y.desktop;" under [Default Applications]
    // becomes "text/html=x.desktop;", and "text/html=y.desktop;" is dropped; section names compare
    // exactly after trimming, so other sections stay.
    QStringList lines = list.split(u'\n');
    bool inDefaults = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == kDefaultSection;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inDefaults || equals < 0 || line.left(equals).trimmed() != mimeType)
            continue;
        QStringList applications = line.mid(equals + 1).split(u';', Qt::SkipEmptyParts);
        applications.removeAll(desktopId);
        if (applications.isEmpty())
            lines.removeAt(i--);
        else
            lines[i] = mimeType + u'=' + applications.join(u';') + u';';
    }
    return lines.join(u'\n');
}
