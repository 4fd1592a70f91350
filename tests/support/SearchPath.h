/*
 * While the object lives, PATH holds the given folders joined by the platform's list separator.
 * The destructor puts back the saved value, and copying is disabled so it is restored only once.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QtGlobal>

// While alive, programs are looked up in `folders` only.
class SearchPath {
public:
    explicit SearchPath(const QStringList& folders) : m_old(qgetenv("PATH")) {
        qputenv("PATH", folders.join(QDir::listSeparator()).toUtf8());
    }
    ~SearchPath() { qputenv("PATH", m_old); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    QByteArray m_old;
};
