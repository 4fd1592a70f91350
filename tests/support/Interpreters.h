#pragma once

#include <QStandardPaths>
#include <QString>

// The real PHP interpreters the tests run (scripts/setup installs both).
inline QString PhpCliPath() {
    return QStandardPaths::findExecutable(QStringLiteral("php"));
}
inline QString PhpCgiPath() {
    return QStandardPaths::findExecutable(QStringLiteral("php-cgi"));
}
