#pragma once

#include <QString>
#include <QStringList>

// The search settings shared by find, replace and find in files. History lists hold their
// entries newest first.
struct TSROptions {
    bool MatchCase = false;
    bool WholeWord = false;
    bool Backward = false; // not stored: set by find previous, cleared by find next
    bool SelectedOnly = false;
    bool RegExp = false;
    bool SubDir = false;
    QStringList FindList;
    QStringList ReplaceList;
    QStringList FolderList;
    QStringList FileTypeList{QStringLiteral("*.*")};
    QString SearchText; // not stored: the text a repeated search looks for
};
