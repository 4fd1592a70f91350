// The "Вставка" and "Цвет" menus of the formatting toolbar in the real window: fragments and
// colour codes put in at the caret, the palette files and the palette editor.
#include "core/snippets/ColorPalette.h"
#include "documents/EditorPositions.h"
#include "snippets/CellGrid.h"
#include "snippets/EditColorDlg.h"
#include "support/AppFixture.h"

#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QWidgetAction>

namespace {

// Drives the "Вставка" and "Цвет" menus of the window that AppFixture builds through their own
// widgets. Each grid is found by its object name inside its menu, and each click lands on the
// centre of a cell, so a test acts as a mouse user would.
class PaletteMenusTest : public AppFixture {
protected:
    // Looks the menu up by its command name and dereferences it, so the command must exist.
    QMenu& Menu(const char* name) { return *app->Commands->Menu(QString::fromLatin1(name)); }
    TCellGrid& Grid(const char* menu, const char* name) {
        auto* grid = Menu(menu).findChild<TCellGrid*>(QString::fromLatin1(name));
        EXPECT_NE(grid, nullptr) << name;
        return *grid;
    }
    // The captions of a menu's entries, "-" for a separator and "[grid]" for a palette.
    QStringList Entries(const char* name) {
        QStringList entries;
        for (QAction* entry : Menu(name).actions()) {
            if (entry->isSeparator())
                entries << "-";
            else if (auto* widget = qobject_cast<QWidgetAction*>(entry);
                     widget && qobject_cast<TCellGrid*>(widget->defaultWidget()))
                entries << "[grid]";
            else
                entries << entry->text();
        }
        return entries;
    }
    // Takes the first action whose text matches exactly. A miss is recorded as a test failure and
    // gives null.
    QAction* Entry(const char* menu, const QString& caption) {
        for (QAction* entry : Menu(menu).actions())
            if (entry->text() == caption)
                return entry;
        ADD_FAILURE() << "no entry " << caption.toStdString();
        return nullptr;
    }
    // Clicks the centre of the cell with that index, so the grid's own hit-testing picks the cell.
    static void Click(TCellGrid& grid, int index) {
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, grid.CellRect(index).center());
    }
    // The colour grid is numbered row by row with eight cells to a row, so column 2 of row 2 is
    // cell 18.
    void ClickColor(int column, int row) {
        Click(Grid("miColors", "TBXColorPalette"), row * 8 + column);
    }
    // The caret, line and column from 1.
    std::pair<int, int> Caret() {
        const TTextPosition caret = TEditorPositions(*Editor()).Caret();
        return {caret.Line + 1, caret.Column + 1};
    }
    // Takes the same one-based numbers that Caret gives, so a test can pass back what it read.
    void CaretTo(int line, int column) {
        TEditorPositions(*Editor()).SetCaret({line - 1, column - 1});
    }
    // Rescans after writing, so the colour menu lists the new file the next time a test reads it.
    void WritePalette(const QString& name, const QByteArray& bytes) {
        home.Write("ColorPalette/" + name + ".pal", bytes);
        app->ColorPalettes->Rescan();
    }
};

} // namespace

TEST_F(PaletteMenusTest, TheInsertMenuHoldsSixPalettesUnderTheirHeadings) {
    EXPECT_EQ(Entries("miPalettes"),
              QStringList({"Основные",  "-", "[grid]", "-", "Формы",     "-", "[grid]", "-",
                           "Невидимые", "-", "[grid]", "-", "Заголовок", "-", "[grid]", "-",
                           "Фреймы",    "-", "[grid]", "-", "Символы",   "-", "[grid]"}));
    // Cell counts of the six palettes in menu order, ToolPalette1 to ToolPalette6. Each palette
    // lays its cells out six to a row.
    const int counts[] = {6, 6, 6, 4, 6, 9};
    for (int p = 0; p < 6; ++p) {
        const QByteArray name = "ToolPalette" + QByteArray::number(p + 1);
        EXPECT_EQ(Grid("miPalettes", name).Count(), counts[p]) << name.constData();
        EXPECT_EQ(Grid("miPalettes", name).Columns(), 6);
    }
    // Both menus only act on a document.
    EXPECT_FALSE(Enabled("miPalettes"));
    EXPECT_FALSE(Enabled("miColors"));
    Open("a.html", "");
    EXPECT_TRUE(Enabled("miPalettes"));
    EXPECT_TRUE(Enabled("miColors"));
}

TEST_F(PaletteMenusTest, AFragmentGoesInIndentedWithTheCaretWhereTheUserTypesNext) {
    Open("a.html", "    ");
    CaretTo(1, 5);
    Click(Grid("miPalettes", "ToolPalette1"), 2); // the table
    EXPECT_EQ(Editor()->text(), "    <table width=\"\" border=\"\">\r\n     <tr>\r\n      "
                                "<td>&nbsp;</td>\r\n     </tr>\r\n    </table>");
    EXPECT_EQ(Caret(), std::make_pair(5, 13));

    Editor()->setText("");
    Click(Grid("miPalettes", "ToolPalette1"), 0); // the image: the caret inside src=""
    EXPECT_EQ(Caret(), std::make_pair(1, 11));
    Editor()->setText("");
    Click(Grid("miPalettes", "ToolPalette2"), 1); // the text area: between its tags
    EXPECT_EQ(Editor()->text(), "<textarea name=\"\" cols=\"\" rows=\"\"></textarea>");
    // The opening tag <textarea name="" cols="" rows=""> is 34 characters, so column 35 lies just
    // before </textarea>.
    EXPECT_EQ(Caret(), std::make_pair(1, 35));
    Editor()->setText("");
    Click(Grid("miPalettes", "ToolPalette3"), 0); // the comment: between its spaces
    EXPECT_EQ(Caret(), std::make_pair(1, 6));
}

TEST_F(PaletteMenusTest, FramesAreIndentedAndSymbolsGoInAsTheyAre) {
    Open("a.html", "  ");
    CaretTo(1, 3);
    // The caret's line starts with two spaces. The frame lines inside the frameset get two more,
    // four in all, while the closing tag keeps two.
    Click(Grid("miPalettes", "ToolPalette5"), 2);
    EXPECT_EQ(Editor()->text(1), "    <frame name=\"leftFrame\" scrolling=\"NO\" noresize "
                                 "src=\"Content.html\">\r\n");
    EXPECT_EQ(Editor()->text(3), "  </frameset>");
    EXPECT_EQ(Caret(), std::make_pair(4, 14));

    Editor()->setText("ab");
    Editor()->setSelection(0, 0, 0, 1);
    // The symbol replaces the selected "a". "&euro;" is six characters, so the caret lands at
    // column 7, before the "b".
    Click(Grid("miPalettes", "ToolPalette6"), 5);
    EXPECT_EQ(Editor()->text(), "&euro;b");
    EXPECT_EQ(Caret(), std::make_pair(1, 7));
}

TEST_F(PaletteMenusTest, TheColourMenuInsertsTheCodesOfTheDefaultPalette) {
    EXPECT_EQ(Entries("miColors"),
              QStringList({"Выбор цвета", "-", "[grid]", "-", "Другие цвета...", "-",
                           "По умолчанию", "-", "-", "Редактировать палитру"}));
    // The status tip of the editor entry carries an ellipsis that its caption lacks.
    EXPECT_EQ(Entry("miColors", "Редактировать палитру")->statusTip(), "Редактировать палитру...");
    Open("a.html", "");
    // Each code goes in at the caret, and the caret then moves past it, so the codes line up in
    // click order.
    ClickColor(2, 2);
    EXPECT_EQ(Editor()->text(), "#FF8000");
    ClickColor(0, 0);
    EXPECT_EQ(Editor()->text(), "#FF8000#FFFFFF");
    // Cell 71, that is row 8 times eight plus column 7.
    ClickColor(7, 8);
    EXPECT_EQ(Editor()->text(), "#FF8000#FFFFFF#FFFFFF");
}

TEST_F(PaletteMenusTest, AnotherColourReplacesTheSelectionUnlessCancelled) {
    Open("a.html", "color: red;");
    // Columns 7 to 10 select "red", which the chosen code replaces. QColor(1, 2, 255) gives
    // #0102FF.
    Editor()->setSelection(0, 7, 0, 10);
    dialogs->colors.push_back(QColor(1, 2, 255));
    Entry("miColors", "Другие цвета...")->trigger();
    EXPECT_EQ(Editor()->text(), "color: #0102FF;");
    // An invalid QColor is how the scripted colour dialog answers Cancel, and the text stays as it
    // was.
    dialogs->colors.push_back(QColor());
    Entry("miColors", "Другие цвета...")->trigger();
    EXPECT_EQ(Editor()->text(), "color: #0102FF;");
}

TEST_F(PaletteMenusTest, APaletteFileReplacesTheColoursItHoldsUntilTheDefault) {
    // Eight four-byte entries make one row of the grid. The first three bytes of each entry give
    // its colour, which the clicks below read back as #010203.
    QByteArray row0;
    for (int i = 0; i < 8; ++i)
        row0 += QByteArray::fromHex("01020300");
    WritePalette("short", row0);
    // The palette files are listed between the separators after "По умолчанию". With no file
    // found, those two separators stand side by side.
    EXPECT_EQ(Entries("miColors").mid(7),
              QStringList({"-", "short", "-", "Редактировать палитру"}));
    Open("a.html", "");
    Entry("miColors", "short")->trigger();
    // Cell (3, 0) comes from the file. Cell (2, 2) lies beyond the file's one row, so it keeps the
    // default #FF8000.
    ClickColor(3, 0);
    ClickColor(2, 2);
    EXPECT_EQ(Editor()->text(), "#010203#FF8000");
    // The default entry puts back every colour, so (3, 0) now reads the default #FFFFC0.
    Entry("miColors", "По умолчанию")->trigger();
    ClickColor(3, 0);
    EXPECT_EQ(Editor()->text(), "#010203#FF8000#FFFFC0");

    // A palette gone since the list was made is reported; the grid stays.
    Entry("miColors", "short")->trigger();
    // The menu still lists the palette, but the file is gone, so the next choice gives one
    // message.
    QFile::remove(home.File("ColorPalette/short.pal"));
    Entry("miColors", "short")->trigger();
    ASSERT_EQ(dialogs->messages.size(), 1);
    // The grid keeps the colours of the last palette loaded.
    EXPECT_EQ(app->ColorPalettes->ColorCode(3, 0), "#010203");
}

TEST_F(PaletteMenusTest, ThePaletteEditorStartsFromTheDefaultAndSavesAFileTheMenuLists) {
    // A palette of 288 zero bytes is loaded first. So when the editor shows the default colours,
    // that proves it does not start from the grid's current ones.
    WritePalette("dark", QByteArray(288, '\0'));
    Entry("miColors", "dark")->trigger();
    QDir().mkpath(home.File("ColorPalette"));
    // The queued answer runs while the editor dialog is modal, and its return value ends the
    // dialog.
    dialogs->answers.push_back([this](QDialog& shown) {
        auto& dialog = dynamic_cast<TEditColorDlg&>(shown);
        EXPECT_EQ(dialog.windowTitle(), "Выбор цвета");
        EXPECT_EQ(dialog.Colors, TPaletteColors::Default());
        // A cell takes the colour chosen for it; a cancelled choice changes nothing.
        dialogs->colors.push_back(QColor(1, 2, 255));
        // Cell 10 is column 2 of row 1 in the editor's eight-wide grid, which is read back as
        // At(2, 1).
        Click(*dialog.TBXColorPalette, 8 + 2);
        dialogs->colors.push_back(QColor());
        Click(*dialog.TBXColorPalette, 0);
        EXPECT_EQ(HtmlColorCode(dialog.Colors.At(2, 1)), "#0102FF");
        EXPECT_EQ(HtmlColorCode(dialog.Colors.At(0, 0)), "#FFFFFF");
        // The save dialog answers with mine.pal. The file is written at once, even though the
        // dialog later ends with Rejected.
        dialogs->files.push_back({home.File("ColorPalette/mine.pal")});
        dialog.btnSave->click();
        // Loading a file lays its colours over the working copy.
        dialogs->openedFiles.push_back({home.File("ColorPalette/dark.pal")});
        dialog.btnOpen->click();
        EXPECT_EQ(HtmlColorCode(dialog.Colors.At(2, 1)), "#000000");
        return int(QDialog::Rejected);
    });
    Entry("miColors", "Редактировать палитру")->trigger();
    // The save dialog was offered the palette folder as its starting path.
    EXPECT_EQ(dialogs->proposedPaths.first(), app->ColorPalettes->Folder());
    // The saved file has the same size, 288 bytes, as the zero-filled one written above.
    EXPECT_EQ(TempHome::Read(home.File("ColorPalette/mine.pal")).size(), 288);
    // The names are sorted before comparing, so only the set of names is checked.
    QStringList names = app->ColorPalettes->PaletteNames();
    names.sort();
    EXPECT_EQ(names, QStringList({"dark", "mine"}));
    Open("a.html", "");
    Entry("miColors", "mine")->trigger();
    // The colour the editor set at (2, 1) comes back from the saved file.
    ClickColor(2, 1);
    EXPECT_EQ(Editor()->text(), "#0102FF");
}
