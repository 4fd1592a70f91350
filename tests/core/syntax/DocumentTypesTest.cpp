/*
 * Checks the fixed table of document types. It covers how a file name's extension picks a type
 * index, each type's display name and scheme file, and the two-way mapping between types and menu
 * positions. Types run from 0 to DocumentTypeCount - 1, and PlainTextType is what a name gets when
 * no type lists its extension.
 */
#include "core/syntax/DocumentTypes.h"

#include <gtest/gtest.h>

// Extensions match without regard to case ("page.PHTML", "Module.PM"). Only the part after the
// last dot of the file name counts, so "archive.tar.gz" and "trailing." are plain text.
TEST(DocumentTypes, ExtensionPicksTheFirstListHoldingIt) {
    struct Case {
        const char* fileName;
        int type;
    } cases[] = {
        {"page.PHTML", 0},
        {"/srv/www/index.php", 0},
        {"lib/config.inc", 0},
        {"notes.txt", PlainTextType},
        {"README", PlainTextType},
        {"trailing.", PlainTextType},
        {"/home/dir.php/Makefile", PlainTextType}, // a dot in a folder name is no extension
        {"style.c", 3},                            // ".c" is part of "*.css"
        {"x.java", 4},
        {"x.dtd", 6},
        {"page.htm", 1},
        {"report.pl", 2},
        {"Module.PM", 2},
        {"site.css", 3},
        {"app.js", 4},
        {"backup.vbs", 5},
        {"catalog.xslt", 6},
        {"shop.sql", 7},
        {"archive.tar.gz", PlainTextType},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentTypeOfFileName(QString::fromUtf8(c.fileName)), c.type) << c.fileName;
}

TEST(DocumentTypes, NamesAndSchemeFilesInIndexOrder) {
    const char* display[] = {"PHP Script", "HTML Document", "Perl/CGI Script", "CSS Style",
                             "JavaScript", "VBScript",      "XML Document",    "SQL Script"};
    const char* files[] = {"Syntax/php.ini", "Syntax/Html.ini", "Syntax/perl.ini",
                           "Syntax/Css.ini", "Syntax/Js.ini",   "Syntax/Vb.ini",
                           "Syntax/Xml.ini", "Syntax/SQL.ini"};
    // The display names and the scheme file paths follow the same index order as the types.
    for (int i = 0; i < DocumentTypeCount; ++i) {
        EXPECT_EQ(DocumentTypeAt(i).DisplayName, QString::fromUtf8(display[i]));
        EXPECT_EQ(SchemeFilePath(i), QString::fromUtf8(files[i]));
    }
}

TEST(DocumentTypes, MenuPositionsLeaveRoomForDefaultTextAndSeparator) {
    EXPECT_EQ(MenuIndexOfType(PlainTextType), 0);
    EXPECT_EQ(MenuIndexOfType(0), 2);
    EXPECT_EQ(MenuIndexOfType(7), 9);
    // Menu positions 0 and 1 both map back to PlainTextType, and type t sits at position t + 2, so
    // type 7 is at position 9.
    for (int menuIndex = 0; menuIndex < 10; ++menuIndex) {
        const int type = TypeOfMenuIndex(menuIndex);
        EXPECT_EQ(type, menuIndex < 2 ? PlainTextType : menuIndex - 2);
    }
}
