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
    int TypeOf(const TDocument* document) const {
        return DocumentTypeOf(*Syntax, *document->Editor);
    }
};

} // namespace

TEST_F(DocumentHighlightingTest, NewDocumentsStartAsPhpAndLoadingPicksTheType) {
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
    EXPECT_TRUE(Syntax->SchemeLoaded[7]);
    EXPECT_FALSE(Syntax->SchemeLoaded[1]);
}

TEST_F(DocumentHighlightingTest, TheSqlSchemeWaitsForTheFirstSqlDocument) {
    Documents->NewDocument();
    Documents->OpenFile(home.Write("a.css", "a {}\r\n"));
    EXPECT_FALSE(Syntax->SchemeLoaded[7]);
    home.Write("Syntax/SQL.ini", "[Reserved Word]\r\nForeground=32768\r\n");
    TDocument* sql = Documents->OpenFile(home.Write("b.sql", "select 1;\r\n"));
    EXPECT_TRUE(Syntax->SchemeLoaded[7]);
    EXPECT_EQ(sql->Editor->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 5), 32768);
}

TEST_F(DocumentHighlightingTest, ADuplicateKeepsTheTypeChosenByHand) {
    TDocument* original = Documents->OpenFile(home.Write("a.php", "<?php\r\n"));
    QMenu& menu = *app->Commands->Menu("miDocType");
    menu.actions()[6]->trigger(); // "Java Script"
    EXPECT_EQ(TypeOf(original), 4);
    EXPECT_EQ(original->FileName, home.File("a.php"));
    EXPECT_EQ(TypeOf(Documents->DuplicateCurrent()), 4);

    menu.actions()[0]->trigger(); // "Default Text"
    emit menu.aboutToShow();
    EXPECT_TRUE(menu.actions()[0]->isChecked());
    EXPECT_EQ(TypeOf(Documents->DuplicateCurrent()), PlainTextType);
}
