#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A tiny tmpfs over a temporary folder, for a real full disk or a read-only file system. It is
// mounted in a mount namespace of the test process's own, so nothing outside sees it and it goes
// with the process; that takes root (CAP_SYS_ADMIN). Mounted() says whether it is there.
class SmallFileSystem {
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit SmallFileSystem(qint64 bytes, Access access = Access::ReadWrite) {
        if (!PrivateMounts())
            return;
        const QByteArray options = "size=" + QByteArray::number(bytes);
        const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
        m_mounted = mount("tmpfs", m_dir.path().toLocal8Bit().constData(), "tmpfs", flags,
                          options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (m_mounted)
            umount2(m_dir.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return m_mounted; }
    QString Path() const { return m_dir.path(); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    // Once per process: the mounts that follow stay in it.
    static bool PrivateMounts() {
        static const bool made = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                                 mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return made;
    }

    QTemporaryDir m_dir;
    bool m_mounted = false;
};
