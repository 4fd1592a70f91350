#include "core/search/FolderWalk.h"

namespace {

// Folders deeper than this give their descriptor back while their subfolders are walked, so
// that however deep the tree, the walk never runs out of descriptors.
constexpr int kMaxOpenDepth = 32;

} // namespace

FolderWalk::FolderWalk(const QString& folder, const FileMasks& masks, bool subDirs)
    : m_folder(folder), m_masks(masks), m_subDirs(subDirs) {}

bool FolderWalk::Run(const Visit& visit, const std::function<bool()>& stopRequested) {
    m_visit = visit;
    m_stopRequested = stopRequested;
    m_visitedFolders.clear();
    const auto top = std::make_shared<OpenFolder>(m_folder);
    if (!Enter(*top))
        return true; // a folder that does not exist holds nothing
    const FolderListing listing = top->List();
    if (!SearchFolderFiles(top, listing.Files))
        return false;
    return !m_subDirs || WalkSubfolders(*top, listing.Folders, 1);
}

bool FolderWalk::Enter(const OpenFolder& folder) {
    return folder.IsOpen() && m_visitedFolders.insert(folder.Identity()).second;
}

bool FolderWalk::WalkSubfolders(const OpenFolder& folder, const QStringList& subfolders,
                                int depth) {
    for (const QString& name : subfolders) {
        if (m_stopRequested())
            return false;
        const auto subfolder = std::make_shared<OpenFolder>(folder, name);
        if (!Enter(*subfolder))
            continue; // unreadable, or a link back into a folder already walked
        const FolderListing listing = subfolder->List();
        if (depth >= kMaxOpenDepth)
            subfolder->Close();
        if (!WalkSubfolders(*subfolder, listing.Folders, depth + 1))
            return false;
        subfolder->Reopen();
        if (!SearchFolderFiles(subfolder, listing.Files))
            return false;
    }
    return true;
}

bool FolderWalk::SearchFolderFiles(const std::shared_ptr<OpenFolder>& folder,
                                   const QStringList& files) {
    QList<QStringList> byMask(m_masks.Masks().size());
    for (const QString& name : files) {
        const int mask = m_masks.MatchingMask(name);
        if (mask >= 0)
            byMask[mask] << name;
    }
    for (const QStringList& names : byMask)
        for (const QString& name : names)
            if (!m_visit(folder, name))
                return false;
    return true;
}
