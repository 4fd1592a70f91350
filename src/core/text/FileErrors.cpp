/*
 * Turns an errno value into a short Russian phrase for messages about failed file operations.
 * Common codes each map to a fixed phrase, several codes sharing one where they mean the same to
 * the user; any other code falls through to a message carrying its number and the symbolic name
 * the C library gives it.
 */
#include "core/text/FileErrors.h"

#include <cerrno>
#include <cstring>

QString FileErrorReason(int error) {
    switch (error) {
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("исчерпана дисковая квота");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа (недостаточно прав)");
    case EROFS:
        return QStringLiteral("файловая система доступна только для чтения");
    case ENOENT:
        return QStringLiteral("файл или папка не найдены");
    case EISDIR:
        return QStringLiteral("по этому пути находится папка, а не файл");
    case ESPIPE:
    case ENODEV:
        return QStringLiteral("по этому пути находится канал или устройство, а не файл");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя файла");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок в пути");
    case EFBIG:
        return QStringLiteral("файл слишком велик");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case ETXTBSY:
    case EBUSY:
        return QStringLiteral("файл занят");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    case EXDEV:
        return QStringLiteral("файл нельзя переместить на другую файловую систему");
    default:
        break;
    }
    // strerrorname_np returns null for a code it has no name for, so such a code is shown as its
    // number followed by "(?)".
    const char* name = strerrorname_np(error);
    return QStringLiteral("системная ошибка %1 (%2)")
        .arg(error)
        .arg(QString::fromLatin1(name ? name : "?"));
}
