#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <memory>

// Only one editor runs per user and program home. The first start holds a lock file and serves
// a local socket that only the same user can reach; a later start hands its file to it and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& home);
    ~SingleInstance() override;

    // True when this process became the first instance and now serves hand-offs.
    bool TryBecomeFirst();
    // Hands `path` (may be empty) to the running instance. False when none answered in time.
    bool HandOff(const QString& path);

    QString ServerName() const { return m_serverName; }
    // The lock file that the first instance holds (its folder is made if missing).
    QString LockFilePath() const;

signals:
    // A later start handed over this path (empty when it had no argument).
    void FileHandedOff(const QString& path);

private:
    void AcceptConnection();

    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
};
