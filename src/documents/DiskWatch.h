#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>

// Watches the files of the open documents, and their folders, so that a file another program
// replaces, or deletes and writes again, is still seen. A burst of changes, as one save of
// another program makes, is told once, a moment after it settles.
class TDiskWatch : public QObject {
    Q_OBJECT
public:
    // How long the files must stay quiet before a change is told.
    static constexpr std::chrono::milliseconds kSettleTime{200};

    explicit TDiskWatch(QObject* parent = nullptr);

    // Watches exactly `files` and their folders from now on; a file the system stopped watching,
    // because it was replaced or deleted, is watched again.
    void Watch(const QStringList& files);
    QStringList Watched() const;
    // The settling timer's handler.
    void Settled();

signals:
    // Some watched file or folder changed.
    void Changed();

private:
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};
