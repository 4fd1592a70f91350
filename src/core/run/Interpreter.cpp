/*
 * Picks the PHP program a run starts: the configured path when it is an executable file, otherwise
 * `php` or `php-cgi` looked up on the PATH, with a notice telling why the configured one was
 * passed over.
 */
#include "core/run/Interpreter.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool IsExecutableFile(const QFileInfo& file) {
    return file.isFile() && file.isExecutable();
}

// Why `configured` cannot run.
QString Unusable(const QString& configured) {
    if (configured.isEmpty())
        return QStringLiteral("Интерпретатор не указан в настройках");
    const QFileInfo file(configured);
    // A dangling link gets its own message naming its target, since QFileInfo reports it as not
    // existing.
    if (file.isSymLink() && !file.exists())
        return QStringLiteral("Интерпретатор \"%1\" — ссылка на несуществующий файл \"%2\"")
            .arg(configured, file.symLinkTarget());
    return QStringLiteral("Интерпретатор \"%1\" не найден или не является исполняемым файлом")
        .arg(configured);
}

} // namespace

TInterpreterChoice ChooseInterpreter(const QString& configured, bool cgi) {
    if (!configured.isEmpty() && IsExecutableFile(QFileInfo(configured)))
        return {configured, {}};
    const QString found =
        QStandardPaths::findExecutable(cgi ? QStringLiteral("php-cgi") : QStringLiteral("php"));
    // Nothing usable anywhere: both Path and Notice come back empty.
    if (found.isEmpty())
        return {};
    return {found, QStringLiteral("%1, запускается %2").arg(Unusable(configured), found)};
}
