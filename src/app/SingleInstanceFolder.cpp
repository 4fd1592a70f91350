/*
 * Checks and picks the folder that holds the single-instance lock and socket. PrivateFolderRefusal
 * inspects a path with lstat and returns the first reason it is unfit, or an empty string.
 * MakePrivateFolder creates the folder and then runs the same check, so a folder that already
 * existed is judged exactly like a new one. HandOffFolder tries the runtime folder first and then
 * a per-user folder under the temporary folder.
 */
#include "app/SingleInstanceFolder.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

QString PrivateFolderRefusal(const QString& folder) {
    struct stat status {};
    // lstat: a link, even to a folder of ours, is refused, as anyone may have placed it.
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0)
        return QStringLiteral("Папка %1 недоступна: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    if (!S_ISDIR(status.st_mode))
        return QStringLiteral("%1 не папка").arg(folder);
    if (status.st_uid != ::geteuid())
        return QStringLiteral("Папка %1 принадлежит другому пользователю").arg(folder);
    // Any group or other permission bit refuses the folder: mode 0700 passes, while 0750 or 0701
    // does not.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QStringLiteral("Папка %1 открыта другим пользователям").arg(folder);
    return {};
}

QString MakePrivateFolder(const QString& folder) {
    // EEXIST counts as success here. A folder that is already present, whoever made it, is then
    // judged by the ownership and mode checks.
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QStringLiteral("Не удалось создать папку %1: %2")
            .arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    return PrivateFolderRefusal(folder);
}

QString HandOffFolder(QString* refusal) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // An empty or relative XDG_RUNTIME_DIR is skipped without a check. Why the runtime folder was
    // refused is never reported; only the fallback's reason is.
    if (QDir::isAbsolutePath(runtime) && PrivateFolderRefusal(runtime).isEmpty())
        return runtime;
    // The effective uid makes the name differ per user, so uid 1000 and uid 1001 never share a
    // folder here.
    const QString own = QDir::tempPath() + QStringLiteral("/kestrune-%1").arg(::geteuid());
    const QString reason = MakePrivateFolder(own);
    if (reason.isEmpty())
        return own;
    // `refusal` may be null, and then the empty return is the caller's only signal.
    if (refusal)
        *refusal = reason;
    return {};
}
