#pragma once

#include <QString>

// The eight document types, each tied to one highlighter. Their order is fixed: the type index
// is used everywhere (settings, menus, the options dialog). Index -1 is plain text.
struct DocumentType {
    QString ComponentName; // the highlighter's name; its scheme file is Syntax/<name>.ini
    QString DisplayName;   // shown in the options dialog's scheme list
    QString Extensions;    // "*.php;*.php3;..."; an extension is looked up as a substring
    QString MenuCaption;   // the item of the "Тип документа" menu
};

inline constexpr int DocumentTypeCount = 8;
inline constexpr int PlainTextType = -1;

// Types in index order: PHP, HTML, Perl, CSS, JavaScript, VBScript, XML, SQL.
const DocumentType& DocumentTypeAt(int index);

// The first type whose extension list contains the file name's lower-cased extension (with its
// dot) as a substring, or PlainTextType when none does or the name has no extension.
int DocumentTypeOfFileName(const QString& fileName);

// The scheme file of a type, relative to the program home: "Syntax/php.ini".
QString SchemeFilePath(int index);

// Positions in the "Тип документа" menu: "Default Text", a separator, then the eight types.
extern const QString DefaultTextCaption;
int MenuIndexOfType(int index);
int TypeOfMenuIndex(int menuIndex);
