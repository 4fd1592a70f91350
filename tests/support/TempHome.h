/*
 * Makes a temporary home with a Syntax subfolder, which is removed with the object. Files are read
 * and written through the Files.h helpers, and Write creates missing parent folders and returns
 * the file's path.
 */
#pragma once

#include "support/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A fresh program home for one test, in a temporary folder.
class TempHome {
public:
    TempHome() { QDir().mkpath(m_dir.path() + QStringLiteral("/Syntax")); }
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        return WriteBytes(File(name), bytes);
    }
    static QByteArray Read(const QString& path) { return ReadBytes(path); }

private:
    QTemporaryDir m_dir;
};
