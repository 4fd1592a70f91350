#pragma once

#include <QString>
#include <QStringList>

// The search settings shared by the find, replace and find-in-files dialogs. The history lists
// hold their entries newest first; Backward and SearchText are never stored.
struct TSROptions {
    bool MatchCase = false;
    bool WholeWord = false;
    bool Backward = false;
    bool SelectedOnly = false;
    bool RegExp = false;
    bool SubDir = false;
    QStringList FindList;
    QStringList ReplaceList;
    QStringList FolderList;
    QStringList FileTypeList{QStringLiteral("*.*")};
    QString SearchText;
};
