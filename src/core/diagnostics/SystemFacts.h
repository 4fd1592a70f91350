#pragma once

#include <QString>
#include <QStringList>

// What the error report tells about the computer.
struct TSystemFacts {
    // The distribution's PRETTY_NAME; empty on a system that names none.
    QString SystemName;
    // The kernel release.
    QString ServicePack;
    // Physical memory in megabytes (rounded down) plus 1.
    qint64 MemoryMb = 0;
};

// The facts of this computer; the system name comes from the first of `osReleaseFiles` that
// exists.
TSystemFacts ReadSystemFacts(const QStringList& osReleaseFiles = {
                                 QStringLiteral("/etc/os-release"),
                                 QStringLiteral("/usr/lib/os-release")});

// The value of PRETTY_NAME in the text of an os-release file, its shell quoting undone; empty
// when the text has none.
QString PrettyName(const QString& osRelease);
