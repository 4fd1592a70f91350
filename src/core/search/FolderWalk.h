#pragma once

#include "core/search/FileMasks.h"
#include "core/search/OpenFolder.h"

#include <QString>
#include <functional>
#include <memory>
#include <set>

// The files find in files examines, in its order: the start folder's own files, then, when
// subfolders are included, each subfolder tree with the deepest folders before their parents.
// Within a folder the masks are taken in turn, each file under the first mask it matches. Names
// starting with "." are skipped, and every folder is walked once however many links lead to it.
class FolderWalk {
public:
    // Called with a file's folder and name; false ends the walk.
    using Visit =
        std::function<bool(const std::shared_ptr<OpenFolder>& folder, const QString& name)>;

    // `folder` ends with "/".
    FolderWalk(const QString& folder, const FileMasks& masks, bool subDirs);

    // Calls `visit` with each file while it returns true and `stopRequested`, asked before every
    // folder, returns false. Returns false when it stopped early.
    bool Run(const Visit& visit, const std::function<bool()>& stopRequested);

private:
    bool SearchFolderFiles(const std::shared_ptr<OpenFolder>& folder, const QStringList& files);
    bool WalkSubfolders(const OpenFolder& folder, const QStringList& subfolders, int depth);
    bool Enter(const OpenFolder& folder);

    QString m_folder;
    FileMasks m_masks;
    bool m_subDirs;
    Visit m_visit;
    std::function<bool()> m_stopRequested;
    std::set<FileIdentity> m_visitedFolders;
};
