#pragma once

#include "core/settings/DesktopAssociations.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

// A desktop for the association tests: xdg-mime answers from a table of default applications by
// MIME type and records its calls, and the user's mimeapps.list lies in a temporary folder.
struct FakeDesktop {
    QTemporaryDir config;
    QString list = config.filePath("mimeapps.list");
    QHash<QString, QString> defaults;
    QList<QStringList> calls;
    TDesktopAssociations associations{
        [this](const QStringList& arguments) -> std::optional<QString> {
            calls << arguments;
            if (arguments.value(0) == "query")
                return defaults.value(arguments.value(2)) + "\n";
            defaults[arguments.value(2)] = arguments.value(1);
            return QString();
        },
        list};
};
