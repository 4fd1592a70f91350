// The documents of the main window get their highlighters from the file's type, and the
// "Тип документа" menu changes the current one's.
#include "app/MainForm.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "documents/EditorHighlighting.h"
#include "documents/Syntax.h"
#include "support/AppFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TempHome.h"

#include <QMenu>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

class DocumentHighlightingTest : public AppFixture {
protected:
    // Asks the shared Syntax object which type index this document's editor currently has.
    int TypeOf(const TDocument* document) const {
        return DocumentTypeOf(*Syntax, *document->Editor);
    }
};

} // namespace

TEST_F(DocumentHighlightingTest, NewDocumentsStartAsPhpAndLoadingPicksTheType) {
    // A new document starts as type 0; notes.txt and README also come out as 0.
    EXPECT_EQ(TypeOf(Documents->NewDocument()), 0);
    struct Case {
        const char* name;
        int type;
    } cases[] = {
        {"page.PHTML", 0}, {"notes.txt", 0}, {"style.c", 3}, {"x.java", 4},
        {"x.dtd", 6},      {"shop.sql", 7},  {"README", 0},
    };
    for (const Case& c : cases) {
        TDocument* document = Documents->OpenFile(home.Write(c.name, "text\r\n"));
        ASSERT_NE(document, nullptr) << c.name;
        EXPECT_EQ(TypeOf(document), c.type) << c.name;
    }
    // Opening shop.sql loaded scheme 7, while scheme 1 stays unloaded because no case opened a
    // type-1 file.
    EXPECT_TRUE(Syntax->SchemeLoaded[7]);
    EXPECT_FALSE(Syntax->SchemeLoaded[1]);
}

TEST_F(DocumentHighlightingTest, TheSqlSchemeWaitsForTheFirstSqlDocument) {
    Documents->NewDocument();
    Documents->OpenFile(home.Write("a.css", "a {}\r\n"));
    EXPECT_FALSE(Syntax->SchemeLoaded[7]);
    // The scheme file is written only after the other documents opened, so the colour 32768 can
    // appear only if the SQL scheme is read when b.sql opens.
    home.Write("Syntax/SQL.ini", "[Reserved Word]\r\nForeground=32768\r\n");
    TDocument* sql = Documents->OpenFile(home.Write("b.sql", "select 1;\r\n"));
    EXPECT_TRUE(Syntax->SchemeLoaded[7]);
    // Style 5 is expected to take the Foreground value of the Reserved Word section.
    EXPECT_EQ(sql->Editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 5), 32768);
}

TEST_F(DocumentHighlightingTest, ADuplicateKeepsTheTypeChosenByHand) {
    TDocument* original = Documents->OpenFile(home.Write("a.php", "<?php\r\n"));
    QMenu& menu = *app->Commands->Menu("miDocType");
    menu.actions()[6]->trigger(); // "Java Script"
    EXPECT_EQ(TypeOf(original), 4);
    // Choosing a type by hand leaves the file name as it was.
    EXPECT_EQ(original->FileName, home.File("a.php"));
    // The duplicate copies the chosen type, not the one the .php name would give.
    EXPECT_EQ(TypeOf(Documents->DuplicateCurrent()), 4);

    menu.actions()[0]->trigger(); // "Default Text"
    // Check marks are refreshed on aboutToShow, so it is emitted before isChecked is read.
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_EQ(TypeOf(Documents->DuplicateCurrent()), PlainTextType);
}

TEST_F(DocumentHighlightingTest, DefaultTextKeepsTheEditorFont) {
    Options->FontName = "DejaVu Sans Mono";
    Options->FontSize = 13;
    TDocument* document = Documents->OpenFile(home.Write("a.php", "<?php // x\r\n$a = 1;\r\n"));
    QsciScintilla* editor = document->Editor;
    const auto styleFont = [editor](int style) {
        char family[256] = {};
        editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, style, family);
        const long size = editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, style);
        return QStringLiteral("%1 %2").arg(QString::fromUtf8(family)).arg(size);
    };
    QMenu& menu = *app->Commands->Menu("miDocType");
    const auto textFonts = [&] {
        // The line-number style is included, so the margin must use the editor font as well.
        QStringList fonts{styleFont(QsciScintillaBase::STYLE_LINENUMBER)};
        // Collects the font of every styled character, so any style left over from the PHP lexer
        // would show up as a second entry.
        for (long at = 0; at < editor->SendScintilla(QsciScintillaBase::SCI_GETLENGTH); ++at)
            fonts << styleFont(int(editor->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, at)));
        fonts.removeDuplicates();
        return fonts;
    };
    // Two rounds check that switching to PHP and back to Default Text leaves no lexer font behind.
    for (int round = 0; round < 2; ++round) {
        menu.actions()[0]->trigger(); // "Default Text"
        EXPECT_EQ(textFonts(), QStringList{"DejaVu Sans Mono 13"}) << round;
        // The settings applied again (the options dialog) change nothing.
        Documents->ApplyOptionsToAll();
        EXPECT_EQ(textFonts(), QStringList{"DejaVu Sans Mono 13"}) << round;
        menu.actions()[2]->trigger(); // "PHP Script" and back
    }
}
