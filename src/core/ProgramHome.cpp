#include "ProgramHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString g_home;

bool IsWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// Copies every file of `from` that `to` does not have yet; never overwrites a user's file.
void SeedFolder(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + source.relativeFilePath(file);
        if (QFileInfo::exists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

} // namespace

bool HoldsProgramData(const QString& folder) {
    return QFileInfo(folder + QStringLiteral("/Syntax")).isDir();
}

QString ResolveProgramHome(const ProgramHomeInputs& inputs) {
    auto absolute = [](const QString& folder) {
        return QDir::cleanPath(QDir(folder).absolutePath());
    };
    if (!inputs.homeArgument.isEmpty())
        return absolute(inputs.homeArgument);
    if (!inputs.homeEnvironment.isEmpty())
        return absolute(inputs.homeEnvironment);
    if (HoldsProgramData(inputs.executableFolder) && IsWritableFolder(inputs.executableFolder))
        return absolute(inputs.executableFolder);

    const QString config = inputs.xdgConfigHome.isEmpty()
                               ? inputs.userHome + QStringLiteral("/.config")
                               : inputs.xdgConfigHome;
    const QString home = absolute(config + QStringLiteral("/kestrune"));
    QDir().mkpath(home);
    QStringList sources = inputs.shippedDataFolders;
    sources.prepend(inputs.executableFolder);
    for (const QString& source : sources) {
        if (HoldsProgramData(source)) {
            SeedFolder(source, home);
            break;
        }
    }
    return home;
}

void SetProgramHome(const QString& folder) {
    g_home = folder;
}

const QString& ProgramHome() {
    return g_home;
}

QString HomePath(const QString& relative) {
    return g_home + u'/' + relative;
}
