/*
 * Builds the project tree in one pass: a root named after the project file, and two groups that
 * each module joins, in list order, by its extension.
 */
#include "core/workspace/ProjectTreeNodes.h"

#include "core/workspace/Project.h"

#include <QFileInfo>

TProjectNode ProjectTreeNodes(const TProject& project) {
    TProjectNode root{{QFileInfo(project.FileName).fileName(), {}, TProjectInfo::Root}, {}};
    TProjectNode source{{QStringLiteral("Source"), {}, TProjectInfo::Group}, {}};
    TProjectNode other{{QStringLiteral("Other"), {}, TProjectInfo::Group}, {}};
    for (int i = 0; i < project.ModuleCount(); ++i) {
        const QString& path = project.Module(i).FileName;
        const QFileInfo file(path);
        // The extension decides with its case: "index.PHP" is no source.
        TProjectNode& group = file.suffix() == QLatin1String("php") ? source : other;
        group.Children.push_back({{file.fileName(), path, TProjectInfo::Module}, {}});
    }
    // Both groups stay under the root even when empty, with Source first.
    root.Children = {std::move(source), std::move(other)};
    return root;
}
