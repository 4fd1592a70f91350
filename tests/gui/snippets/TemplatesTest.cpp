// Document templates in the real window: "Новый из шаблонов" and the dialog "Шаблоны".
#include "core/snippets/Templates.h"
#include "documents/EditorHighlighting.h"
#include "snippets/TemplatesDlg.h"
#include "support/AppFixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Each test starts with two templates, an HTML page and a PHP file in the temporary home, added to
// the application's list before the test body runs.
class TemplatesTest : public AppFixture {
protected:
    // Member initialisers write the files before SetUp registers them, so both entries point at
    // files that exist.
    QString page = home.Write("templates/page.html", "<!DOCTYPE html>\r\n<p></p>\r\n");
    QString form = home.Write("templates/form.php", "<?php\r\n");

    void SetUp() override {
        app->Templates->Add("Страница", page);
        app->Templates->Add("Форма", form);
    }
    // The captions of "Новый из шаблонов" as it shows when opened.
    QStringList Captions() {
        QMenu* menu = app->Commands->Menu("miTemplates");
        // The submenu is filled when it is about to show, so the signal is sent by hand before its
        // actions are read.
        emit menu->aboutToShow();
        QStringList captions;
        for (const QAction* item : menu->actions())
            captions << (item->isSeparator() ? "-" : item->text());
        return captions;
    }
    void Choose(const QString& caption) {
        QMenu* menu = app->Commands->Menu("miTemplates");
        emit menu->aboutToShow();
        for (QAction* item : menu->actions())
            if (item->text() == caption)
                return item->trigger();
        ADD_FAILURE() << "no template " << caption.toStdString();
    }
    // Runs the dialog through the menu, working it with `work`.
    void EditTemplates(std::function<int(TTemplatesDlg&)> work) {
        // The answer is queued on the dialog seam, which hands it the dialog the command shows.
        // The cast of the reference throws if a different dialog comes.
        dialogs->answers.push_back(
            [work](QDialog& shown) { return work(dynamic_cast<TTemplatesDlg&>(shown)); });
        Run("miEditTemp");
        // An answer still in the queue means the command never showed a dialog.
        EXPECT_TRUE(dialogs->answers.empty()) << "the dialog was not shown";
    }
    static QStringList Rows(const TTemplatesDlg& dialog) {
        // Builds each row as name=file from its first two columns, in list order.
        QStringList rows;
        for (int i = 0; i < dialog.lvTemplates->topLevelItemCount(); ++i)
            rows << dialog.lvTemplates->topLevelItem(i)->text(0) + "=" +
                        dialog.lvTemplates->topLevelItem(i)->text(1);
        return rows;
    }
};

} // namespace

TEST_F(TemplatesTest, TheSubmenuListsTheTemplatesThenTheEditor) {
    EXPECT_EQ(Captions(), QStringList({"Страница", "Форма", "-", "Редактировать шаблоны"}));
    EXPECT_TRUE(Enabled("miTemplates"));
}

TEST_F(TemplatesTest, ATemplateStartsAnUntitledDocumentOfItsType) {
    Choose("Страница");
    ASSERT_EQ(Documents->Count(), 1);
    TDocument* document = Documents->Current();
    // The editor's text lacks the file's final line break.
    EXPECT_EQ(document->Editor->text(), "<!DOCTYPE html>\r\n<p></p>");
    // The document has no file, and its name is not the template's path, so nothing ties it to the
    // template.
    EXPECT_FALSE(document->HasFile);
    EXPECT_NE(document->FileName, page);
    EXPECT_EQ(DocumentTypeOf(*Syntax, *document->Editor), 1); // HTML

    // Chosen again while untouched, it is shown again; once edited, the template starts another.
    Open("other.php", "");
    // Choosing the template of an untouched document switches back to that document instead of
    // making a second copy.
    Choose("Страница");
    EXPECT_EQ(Documents->Current(), document);
    EXPECT_EQ(Documents->Count(), 2);
    // One insert makes the document modified, so the next choice opens a third document.
    document->Editor->insert("x");
    Choose("Страница");
    EXPECT_EQ(Documents->Count(), 3);
    EXPECT_NE(Documents->Current(), document);

    // A save asks for a name: the template is never written over.
    dialogs->files.push_back({});
    // The empty file answer cancels the save dialog, so Save fails and the template file keeps its
    // bytes.
    EXPECT_FALSE(document->Save());
    EXPECT_EQ(TempHome::Read(page), "<!DOCTYPE html>\r\n<p></p>\r\n");
}

TEST_F(TemplatesTest, AMissingTemplateFileIsReported) {
    // The file is removed after SetUp, so the entry is still in the menu when it is chosen.
    QFile::remove(form);
    Choose("Форма");
    // No document is made, and the one message names the missing file.
    EXPECT_EQ(Documents->Count(), 0);
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages.first().contains("form.php"));
}

TEST_F(TemplatesTest, TheDialogShowsTheRowsMissingFilesGrey) {
    // An entry whose file was never written.
    app->Templates->Add("Пропавший", home.File("templates/gone.txt"));
    EditTemplates([&](TTemplatesDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Шаблоны");
        EXPECT_EQ(Rows(dialog), QStringList({"Страница=" + page, "Форма=" + form,
                                             "Пропавший=" + home.File("templates/gone.txt")}));
        // A row whose file exists is drawn in black, and the missing file's row is drawn in
        // another colour.
        EXPECT_EQ(dialog.lvTemplates->topLevelItem(0)->foreground(0).color(), QColor(Qt::black));
        EXPECT_NE(dialog.lvTemplates->topLevelItem(2)->foreground(1).color(), QColor(Qt::black));
        // Nothing selected yet: the boxes are empty until a row is.
        EXPECT_EQ(dialog.edName->text(), "");
        // Selecting the second row fills both boxes from it.
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(1));
        EXPECT_EQ(dialog.edName->text(), "Форма");
        EXPECT_EQ(dialog.edFileName->text(), form);
        return int(QDialog::Rejected);
    });
}

TEST_F(TemplatesTest, CancelLeavesTheMenuAsItWas) {
    EditTemplates([](TTemplatesDlg& dialog) {
        dialog.BtnAdd->click();
        dialog.edName->setText("Новый");
        emit dialog.edName->editingFinished();
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(0));
        dialog.BtnDel->click();
        // None of the add, rename or delete edits reach the list after Cancel, and the menu shows
        // the two templates as before.
        dialog.BtnCancel->click();
        return dialog.result();
    });
    EXPECT_EQ(Captions(), QStringList({"Страница", "Форма", "-", "Редактировать шаблоны"}));
}

TEST_F(TemplatesTest, OkReplacesTheListWithTheRowsAsEdited) {
    const QString chosen = home.Write("templates/chosen.css", "p {}");
    EditTemplates([&](TTemplatesDlg& dialog) {
        // Typing a name and then picking another row stores the name in the row edited.
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(0));
        dialog.edName->setText("Страница HTML5");
        emit dialog.edName->editingFinished();
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(1));
        // Deleting the selected second row, Форма, leaves the renamed page alone.
        dialog.BtnDel->click();
        // A new row takes its file from the browse button; an empty one stays as it is.
        dialog.BtnAdd->click();
        EXPECT_EQ(dialog.edName->text(), "");
        dialog.edName->setText("Стиль");
        dialogs->openedFiles.push_back({chosen});
        // The browse button takes the next queued file answer, chosen.css.
        dialog.edFileNameButton->click();
        // The second add leaves an empty row, which after OK shows as an empty caption in the
        // menu.
        dialog.BtnAdd->click();
        dialog.BtnOk->click();
        return dialog.result();
    });
    EXPECT_EQ(Captions(),
              QStringList({"Страница HTML5", "Стиль", "", "-", "Редактировать шаблоны"}));
    // Стиль is second in the list and keeps the path from the browse answer.
    EXPECT_EQ(app->Templates->Items(1).FileName, chosen);
}

TEST_F(TemplatesTest, ANameTheSettingsFileCannotKeepIsRefused) {
    EditTemplates([&](TTemplatesDlg& dialog) {
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(1));
        // A name containing "=" is refused on OK with one message, and the list keeps both
        // templates unchanged.
        dialog.edName->setText("a=b");
        dialog.BtnOk->click();
        EXPECT_EQ(dialogs->messages.size(), 1);
        EXPECT_FALSE(dialog.isVisible());
        return dialog.result();
    });
    EXPECT_EQ(Captions(), QStringList({"Страница", "Форма", "-", "Редактировать шаблоны"}));
}

TEST_F(TemplatesTest, AnEmptyListAfterOkStaysEmptyAfterARestart) {
    EditTemplates([this](TTemplatesDlg& dialog) {
        // Row 0 is deleted twice, because after the first delete the second template moves up.
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(0));
        dialog.BtnDel->click();
        dialog.lvTemplates->setCurrentItem(dialog.lvTemplates->topLevelItem(0));
        dialog.BtnDel->click();
        dialog.BtnOk->click();
        return dialog.result();
    });
    // Destroying the application writes the list. The new one reads the same home, so it starts
    // with no templates, and the menu shows only the editor entry.
    app.reset();
    app = BuildApp({home.Path(), {}, &clock});
    EXPECT_EQ(app->Templates->Count(), 0);
    EXPECT_EQ(Captions(), QStringList({"-", "Редактировать шаблоны"}));
}

TEST_F(TemplatesTest, TheListIsWrittenAtTheEndAndReadAtTheStart) {
    // Rebuilt on the same home and clock, the application reads back the two templates SetUp
    // added, which the old one wrote when it was destroyed.
    app.reset();
    app = BuildApp({home.Path(), {}, &clock});
    EXPECT_EQ(Captions(), QStringList({"Страница", "Форма", "-", "Редактировать шаблоны"}));
}
