#include "search/FolderWalk.h"

FolderWalk::FolderWalk(const QString& folder, const FileMasks& masks, bool subDirs)
    : m_folder(folder), m_masks(masks), m_subDirs(subDirs) {}

bool FolderWalk::Run(const std::function<bool(const QString& path)>& visit,
                     const std::function<bool()>& stopRequested) {
    m_visit = visit;
    m_stopRequested = stopRequested;
    m_visitedFolders.clear();
    if (!EnterFolder(m_folder))
        return true; // a folder that does not exist holds nothing
    const FolderListing top = ListFolder(m_folder);
    if (!SearchFolderFiles(m_folder, top.Files))
        return false;
    return !m_subDirs || WalkSubfolders(m_folder, top.Folders);
}

bool FolderWalk::EnterFolder(const QString& folder) {
    FileIdentity identity;
    return IdentityOf(folder, identity) && m_visitedFolders.insert(identity).second;
}

bool FolderWalk::WalkSubfolders(const QString& folder, const QStringList& subfolders) {
    for (const QString& name : subfolders) {
        if (m_stopRequested())
            return false;
        const QString subfolder = folder + name + u'/';
        if (!EnterFolder(subfolder))
            continue; // a link back into a folder already walked
        const FolderListing listing = ListFolder(subfolder);
        if (!WalkSubfolders(subfolder, listing.Folders) ||
            !SearchFolderFiles(subfolder, listing.Files))
            return false;
    }
    return true;
}

bool FolderWalk::SearchFolderFiles(const QString& folder, const QStringList& files) {
    QList<QStringList> byMask(m_masks.Masks().size());
    for (const QString& name : files) {
        const int mask = m_masks.MatchingMask(name);
        if (mask >= 0)
            byMask[mask] << name;
    }
    for (const QStringList& names : byMask)
        for (const QString& name : names)
            if (!m_visit(folder + name))
                return false;
    return true;
}
