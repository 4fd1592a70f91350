// The "Мой компьютер" panel in the real window: categories and items of the prepared files, and
// a double-click inserting the item's text at the caret.
#include "workspace/PreparationsPanel.h"
#include "core/workspace/Preparations.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"
#include "ui/DockPanel.h"

#include <QComboBox>
#include <QListWidget>

namespace {

class PreparationsPanelTest : public AppFixture {
protected:
    // The dock's content is cast to the panel type, and the cast gives null if the content were
    // anything else; the first test checks that the dock really holds this panel.
    TPreparationsPanel& panel =
        *qobject_cast<TPreparationsPanel*>(app->Workbench.dpMyComputer->Content());

    // Writes the prepared files into the home and lists them as the start does.
    void Prepare(const std::vector<std::pair<QString, QByteArray>>& files) {
        // Each category is a subfolder under "Preparations", and each item is a ".ss" file in it.
        for (const auto& [name, bytes] : files)
            home.Write("Preparations/" + name, bytes);
        // The files are written after the start has already scanned, so the categories are listed
        // again here.
        app->Preparations->ScanCategories(app->Preparations->Folder);
    }
    void Pick(const QString& category) {
        // Setting the index alone does not emit textActivated, which Qt sends only for user picks,
        // so the signal is emitted by hand as a real pick would do both.
        panel.cbPrepDir->setCurrentIndex(panel.cbPrepDir->findText(category));
        emit panel.cbPrepDir->textActivated(category);
    }
    QStringList Items() const {
        QStringList names;
        for (int row = 0; row < panel.vtPrepFiles->count(); ++row)
            names << panel.vtPrepFiles->item(row)->text();
        return names;
    }
    void Choose(const QString& item) {
        const QList<QListWidgetItem*> found = panel.vtPrepFiles->findItems(item, Qt::MatchExactly);
        // Exactly one match, so the double-click reaches a single item.
        ASSERT_EQ(found.size(), 1);
        emit panel.vtPrepFiles->itemDoubleClicked(found.first());
    }
};

TEST_F(PreparationsPanelTest, CategoriesListWithNoneChosenAndPickingOneListsItsItems) {
    EXPECT_EQ(app->Workbench.dpMyComputer->Content(), &panel);
    // A dot in a folder name stays in the category, and "x.y.ss" keeps its inner dot as item
    // "x.y".
    Prepare({{"a.b/x.y.ss", "x"}, {"a.b/first.ss", "1"}, {"PHP/page.ss", "<?php"}});
    QStringList categories;
    for (int i = 0; i < panel.cbPrepDir->count(); ++i)
        categories << panel.cbPrepDir->itemText(i);
    EXPECT_EQ(categories, QStringList({"a.b", "PHP"}));
    // Right after listing, no category is chosen and the item list is empty.
    EXPECT_EQ(panel.cbPrepDir->currentIndex(), -1);
    EXPECT_EQ(panel.vtPrepFiles->count(), 0);

    Pick("a.b");
    EXPECT_EQ(Items(), QStringList({"first", "x.y"}));
    Pick("PHP");
    EXPECT_EQ(Items(), QStringList({"page"}));
}

TEST_F(PreparationsPanelTest, AnItemReplacesTheSelectionWithItsLinesEndedByCrLf) {
    Prepare({{"PHP/echo.ss", "<?php\necho 1;"}, {"PHP/empty.ss", ""}});
    Pick("PHP");
    TDocument* document = Open("a.php", "one two three");
    // Selects "two", the characters from column 4 to 7 of the first line.
    Editor()->setSelection(0, 4, 0, 7);
    Choose("echo");
    // The text has no final newline, yet each of its lines, the last included, ends with CRLF:
    // "<?php" and "echo 1;" each get "\r\n" before " three".
    EXPECT_EQ(Editor()->text(), "one <?php\r\necho 1;\r\n three");
    EXPECT_FALSE(Editor()->hasSelectedText());

    // An empty prepared file inserts nothing, but the selection still goes.
    Editor()->setSelection(0, 0, 0, 4);
    // The selection "one " goes, leaving the earlier insertion at the start.
    Choose("empty");
    EXPECT_TRUE(Editor()->text().startsWith("<?php\r\n"));
    // Removing the selection alone is enough to mark the document modified.
    EXPECT_TRUE(document->Modified());
}

TEST_F(PreparationsPanelTest, TheEditorGetsTheFocusBack) {
    Prepare({{"HTML/br.ss", "<br>"}});
    Open("a.html", "");
    ShowActive();
    Pick("HTML");
    // The focus starts on the list, so that seeing it on the editor afterwards proves it moved.
    panel.vtPrepFiles->setFocus();
    Choose("br");
    EXPECT_EQ(QApplication::focusWidget(), Editor());
}

TEST_F(PreparationsPanelTest, WithoutADocumentOrWithAVanishedFileNothingIsInserted) {
    Prepare({{"PHP/page.ss", "<?php"}});
    Pick("PHP");
    // With no document open, the choice shows no message either.
    Choose("page"); // no document: nothing happens
    EXPECT_FALSE(Documents->HasDocuments());
    EXPECT_TRUE(dialogs->messages.isEmpty());

    Open("a.php", "keep");
    // The item is still listed after its file goes, so the next choice reaches a missing file.
    QFile::remove(home.File("Preparations/PHP/page.ss"));
    Choose("page");
    EXPECT_EQ(Editor()->text(), "keep");
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.first().contains("page.ss"));
}

} // namespace
