#pragma once

#include "ProgramHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A fresh program home for one test: a temporary folder set as the process's home.
class TempHome {
public:
    TempHome() {
        QDir().mkpath(m_dir.path() + QStringLiteral("/Syntax"));
        SetProgramHome(m_dir.path());
    }
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }
    QString Write(const QString& name, const QByteArray& bytes) const {
        const QString path = File(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

private:
    QTemporaryDir m_dir;
};
