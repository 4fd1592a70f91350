#include "core/ProgramHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

// The shipped data a home holds; the executable's folder may hold much else (a build tree).
const QStringList kDataEntries = {"Syntax",         "Patterns",     "Shortcuts", "CodePages",
                                  "ColorPalette",   "Preparations", "help",      "samples",
                                  "extensions.txt", "Advices.dat"};

// Copies the data files of `from` that `to` does not have yet; never overwrites a user's file.
void SeedFolder(const QString& from, const QString& to) {
    const QDir source(from);
    auto copy = [&](const QString& file) {
        const QString target = to + u'/' + source.relativeFilePath(file);
        if (QFileInfo::exists(target))
            return;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // The shipped files may be read-only (an installed copy); the user's copies are theirs.
        if (QFile::copy(file, target))
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    };
    for (const QString& entry : kDataEntries) {
        const QString path = source.filePath(entry);
        if (QFileInfo(path).isFile()) {
            copy(path);
            continue;
        }
        QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            copy(it.next());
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
    QString home;
    if (!inputs.homeArgument.isEmpty())
        home = absolute(inputs.homeArgument);
    else if (!inputs.homeEnvironment.isEmpty())
        home = absolute(inputs.homeEnvironment);
    else if (HoldsProgramData(inputs.executableFolder) && IsWritableFolder(inputs.executableFolder))
        return absolute(inputs.executableFolder);
    else
        home =
            absolute((inputs.xdgConfigHome.isEmpty() ? inputs.userHome + QStringLiteral("/.config")
                                                     : inputs.xdgConfigHome) +
                     QStringLiteral("/kestrune"));

    // A home without the data (a new one) gets the shipped files; the user's own stay as they are.
    if (HoldsProgramData(home))
        return home;
    QDir().mkpath(home);
    QStringList sources = inputs.shippedDataFolders;
    sources.prepend(inputs.executableFolder);
    for (const QString& source : sources) {
        if (HoldsProgramData(source) && absolute(source) != home) {
            SeedFolder(source, home);
            break;
        }
    }
    return home;
}
