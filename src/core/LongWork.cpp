/*
 * Tracks the one long task that may run at a time and its stop callback; for a replace in files it
 * also keeps the folder, masks and subfolder rule it walks. Begin and End bracket the task, and
 * each emits Changed; Stop runs the callback and then ends. Rewrites answers whether a path lies
 * in the running replace's reach, and ExitQuestion and HeldWriteMessage give the texts shown about
 * it.
 */
#include "core/LongWork.h"

#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace {

QString WithSlash(const QString& folder) {
    // The trailing slash keeps "/a/b/" from matching "/a/bc/x.php" in the prefix tests of
    // Rewrites.
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

void TLongWork::Begin(Kind kind, std::function<void()> stop, const TRewrittenFiles& rewritten) {
    if (Busy())
        throw std::logic_error("long work began while other long work goes on");
    m_kind = kind;
    m_stop = std::move(stop);
    m_folders.clear();
    // Both the cleaned absolute path and, when the folder exists, its canonical one are kept, so a
    // file reached through a link still matches.
    if (kind == Kind::ReplaceInFiles && !rewritten.Folder.isEmpty()) {
        const QFileInfo folder(rewritten.Folder);
        m_folders << WithSlash(QDir::cleanPath(folder.absoluteFilePath()));
        if (const QString real = folder.canonicalFilePath(); !real.isEmpty())
            m_folders << WithSlash(real);
    }
    m_masks = FileMasks(rewritten.Masks);
    m_subDirs = rewritten.SubDirs;
    emit Changed();
}

void TLongWork::End() {
    if (m_kind == Kind::None)
        return;
    m_kind = Kind::None;
    m_stop = {};
    m_folders.clear();
    emit Changed();
}

void TLongWork::Stop() {
    if (m_kind == Kind::None)
        return;
    // A copy is called, so End clearing m_stop cannot destroy the function while it runs, even if
    // the function ends the work itself.
    if (const std::function<void()> stop = m_stop)
        stop();
    End();
}

bool TLongWork::Rewrites(const QString& path) const {
    if (m_kind != Kind::ReplaceInFiles || path.isEmpty())
        return false;
    const QFileInfo file(path);
    if (m_masks.MatchingMask(file.fileName()) < 0)
        return false;
    // The path as given, through the links to its folder, and through a link that it is.
    const QString realFolder = QFileInfo(file.absolutePath()).canonicalFilePath();
    const QStringList candidates = {QDir::cleanPath(file.absoluteFilePath()),
                                    realFolder.isEmpty() ? QString()
                                                         : realFolder + u'/' + file.fileName(),
                                    file.canonicalFilePath()};
    for (const QString& candidate : candidates) {
        for (const QString& folder : m_folders) {
            if (candidate.isEmpty() || !candidate.startsWith(folder))
                continue;
            // With folder "/w/", "/w/a.php" gives one part and matches, and "/w/sub/a.php" matches
            // only with SubDirs. "/w/.git/a.php" and "/w/.a.php" never match.
            const QStringList parts = candidate.mid(folder.size()).split(u'/');
            // The walk skips names starting with "." and, without SubDirs, every subfolder.
            const bool hidden = std::any_of(parts.cbegin(), parts.cend(), [](const QString& part) {
                return part.startsWith(u'.');
            });
            if (!hidden && (m_subDirs || parts.size() == 1))
                return true;
        }
    }
    return false;
}

QString TLongWork::ExitQuestion() const {
    switch (m_kind) {
    case Kind::None:
        break;
    case Kind::FindInFiles:
        return QStringLiteral("Идёт поиск в файлах. Остановить его и выйти из программы?\t");
    case Kind::ReplaceInFiles:
        return QStringLiteral("Идёт замена в файлах. Остановить её и выйти из программы? Файлы, "
                              "до которых она не дошла, останутся без изменений.\t");
    case Kind::Run:
        return QStringLiteral("Выполняется скрипт. Остановить его и выйти из программы?\t");
    case Kind::Check:
        return QStringLiteral("Идёт проверка кода. Остановить её и выйти из программы?\t");
    }
    // Empty when no long work runs.
    return {};
}

QString HeldWriteMessage(const QStringList& paths) {
    return QStringLiteral("Идёт замена в файлах, и она может изменить:\n%1\nСохраните после её "
                          "окончания или остановите её.\t")
        .arg(paths.join(u'\n'));
}
