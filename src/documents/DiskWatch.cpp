/*
 * Wraps a QFileSystemWatcher with a single-shot timer: every file or folder change restarts the
 * timer, and Changed is emitted only once it runs out.
 */
#include "documents/DiskWatch.h"

#include <QFileInfo>
#include <QSet>

TDiskWatch::TDiskWatch(QObject* parent) : QObject(parent) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleTime);
    connect(&m_settle, &QTimer::timeout, this, &TDiskWatch::Settled);
    // Restarting is what merges a burst: changes at 0, 50 and 120 ms give one Changed at 320 ms.
    const auto start = [this] { m_settle.start(); };
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, start);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, start);
}

void TDiskWatch::Watch(const QStringList& files) {
    QSet<QString> wanted;
    for (const QString& file : files) {
        wanted.insert(file);
        wanted.insert(QFileInfo(file).absolutePath());
    }
    const QStringList watchedList = Watched();
    const QSet<QString> watched(watchedList.begin(), watchedList.end());
    QStringList gone;
    for (const QString& path : watchedList)
        if (!wanted.contains(path))
            gone << path;
    // Paths no longer wanted, such as the file of a closed document, are dropped first.
    if (!gone.isEmpty())
        m_watcher.removePaths(gone);
    QStringList added;
    // Only existing paths are added; one missing now is added by a later Watch once it exists
    // again.
    for (const QString& path : std::as_const(wanted))
        if (!watched.contains(path) && QFileInfo::exists(path))
            added << path;
    if (!added.isEmpty())
        m_watcher.addPaths(added);
}

QStringList TDiskWatch::Watched() const {
    return m_watcher.files() + m_watcher.directories();
}

void TDiskWatch::Settled() {
    emit Changed();
}
