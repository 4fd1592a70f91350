#pragma once

#include <QString>
#include <QStringList>

// The search settings shared by the find, replace and find-in-files dialogs. The history lists
// hold their entries newest first; Backward, WholeText and SearchText are never stored.
struct TSROptions {
    bool MatchCase = false;
    bool WholeWord = false;
    bool Backward = false;
    // The dialogs' "Полный поиск": their own search starts at the start (or, backwards, the end)
    // of the text instead of at the caret.
    bool WholeText = false;
    bool SelectedOnly = false;
    bool RegExp = false;
    bool SubDir = false;
    QStringList FindList;
    QStringList ReplaceList;
    QStringList FolderList;
    QStringList FileTypeList{QStringLiteral("*.*")};
    QString SearchText;
};
