// The code template list, the corrections made while typing, and the two dialogs that edit them.
#include "gui/codemodel/CodeFixture.h"

#include "codemodel/AutoCompleteDlg.h"
#include "codemodel/AutoCorrectDlg.h"
#include "codemodel/CodeCompletion.h"
#include "codemodel/TemplateList.h"
#include "core/codemodel/AutoComplete.h"
#include "core/codemodel/AutoCorrect.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The "|" in each text marks where the caret lands after expansion and is not itself inserted.
const QList<TCodeTemplate> kTemplates = {
    {"for", "Цикл for", "for ($i = 0; $i < |; $i++) {\r\n}"},
    {"foreach", "Цикл по значениям", "foreach ($| as $v) {\r\n    \r\n}"},
    {"class", "Класс", "class |\r\n{\r\n}"},
};

class CodeTemplatesTest : public CodeFixture {
protected:
    void SetUp() override {
        // Each test starts from these three templates and three corrections, published before any
        // document opens.
        app->AutoComplete->Publish(kTemplates);
        app->AutoCorrect->Publish({"teh=the", "retrun=return", "ehco=echo"});
    }
    TTemplateList& Templates() { return CodeAssist().scpCorrect(); }
    TTextPosition Caret() { return TEditorPositions(Editor()).Caret(); }
    QString Text() { return Editor().text(); }
    // Reads from the home's Patterns folder, where both dialogs save their lists.
    QByteArray PatternFile(const QString& name) {
        return TempHome::Read(home.File("Patterns/" + name));
    }
};

} // namespace

TEST_F(CodeTemplatesTest, CtrlJListsTheTemplatesAndTheChosenOneExpandsAtItsCaretMark) {
    Open("a.php", "<?php\r\n    fo");
    CaretToEnd();
    // Ctrl+J filters by the word before the caret, "fo", so "class" is left out.
    Key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(Templates().IsOpen());
    EXPECT_EQ(Templates().VisibleInserts(), QStringList({"for", "foreach"}));
    EXPECT_EQ(Templates().VisibleDisplays()[1],
              "\\image{4}\\color{clBlue} foreach\\color{0}\\column{}Цикл по значениям");
    // Down moves to foreach and Return inserts it in place of "fo".
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Templates().IsOpen());
    // The caret mark is removed, and each following line of the template gets the 4-space indent
    // of the line it was typed on.
    EXPECT_EQ(Text(), "<?php\r\n    foreach ($ as $v) {\r\n        \r\n    }");
    EXPECT_EQ(Caret(), (TTextPosition{1, 14}));
    // The whole choice is one undo step.
    Editor().undo();
    EXPECT_EQ(Text(), "<?php\r\n    fo");
}

TEST_F(CodeTemplatesTest, TildeOpensTheListAndGoesWithTheChosenName) {
    Open("a.php", "<?php\r\n\r\n"); // the editor drops a final line break
    CaretToEnd();
    // A typed "~" only starts a 100 ms timer; the test fires it by hand instead of waiting.
    Type("~");
    EXPECT_FALSE(Templates().IsOpen());
    ASSERT_TRUE(Templates().tmTrigger.isActive());
    EXPECT_EQ(Templates().tmTrigger.interval(), 100);
    Templates().tmTriggerTimer();
    ASSERT_TRUE(Templates().IsOpen());
    // Opened by "~", the list is unfiltered and shows all three templates in their order.
    EXPECT_EQ(Templates().VisibleInserts(), QStringList({"for", "foreach", "class"}));
    Type("cl");
    EXPECT_EQ(Templates().VisibleInserts(), QStringList({"class"}));
    Key(Qt::Key_Tab);
    // The "~" is gone, replaced by the expanded template.
    EXPECT_EQ(Text(), "<?php\r\nclass \r\n{\r\n}");
    EXPECT_EQ(Caret(), (TTextPosition{1, 6}));
}

TEST_F(CodeTemplatesTest, AWordFinishedByASpaceOrPunctuationIsCorrected) {
    Open("a.php", "<?php\r\n\r\n"); // the editor drops a final line break
    CaretToEnd();
    Type("retrun $x; Ehco(teh);");
    // Each word is replaced when the character after it is typed, and "Ehco" becomes "Echo",
    // keeping its leading capital.
    EXPECT_EQ(Text(), "<?php\r\nreturn $x; Echo(the);");
    // The correction is one undo step of its own, after the ";" typed after it ("(" brought its
    // ")" along, which the ")" typed stepped over).
    Editor().undo();
    EXPECT_EQ(Text(), "<?php\r\nreturn $x; Echo(the)");
    Editor().undo();
    EXPECT_EQ(Text(), "<?php\r\nreturn $x; Echo(teh)");

    Editor().setText("<?php\r\n");
    CaretToEnd();
    // Variables, the ends of longer names and names going on with "_" stay as typed.
    Type(" $retrun my_teh teh_x TEH");
    // Return ends the last word and so corrects it.
    Key(Qt::Key_Return);
    // "TEH" comes out as "THE", following the typed case.
    EXPECT_EQ(Editor().text(1), " $retrun my_teh teh_x THE\r\n");
}

TEST_F(CodeTemplatesTest, NoCorrectionWhileAListTakesTheKeys) {
    // "fo" is a correction here too, so the test shows whether typing into the open list corrects
    // it.
    app->AutoCorrect->Publish({"teh=the", "fo=of"});
    Open("a.php", "<?php\r\n\r\n"); // the editor drops a final line break
    CaretToEnd();
    Type("teh");
    Key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_FALSE(Templates().IsOpen()); // no template begins with it
    // With no list open, the space corrects "teh".
    Type(" ");
    EXPECT_EQ(Editor().text(1), "the ");
    Type("fo");
    Key(Qt::Key_J, Qt::ControlModifier);
    ASSERT_TRUE(Templates().IsOpen());
    Key(Qt::Key_Return);
    // Return picked "for" from the list, and "fo" was not turned into "of".
    EXPECT_EQ(Editor().text(1), "the for ($i = 0; $i < ; $i++) {\r\n");
}

TEST_F(CodeTemplatesTest, TheTemplateDialogAddsATemplateSavedAsItsHeaderAndAnEmptyLine) {
    // The queued answer drives the next dialog shown and returns its result as the closing result.
    dialogs->answers.push_back([](QDialog& shown) {
        auto& dialog = dynamic_cast<TAutoCompleteDlg&>(shown);
        EXPECT_EQ(dialog.windowTitle(), "Шаблоны кода");
        EXPECT_EQ(dialog.List->topLevelItemCount(), 3);
        EXPECT_EQ(dialog.List->topLevelItem(1)->text(0), "foreach");
        EXPECT_EQ(dialog.List->topLevelItem(1)->text(1), "Цикл по значениям");
        // A freshly opened dialog is not dirty.
        EXPECT_FALSE(dialog.Dirty());
        // Removing the first row leaves "foreach" and "class".
        dialog.List->setCurrentItem(dialog.List->topLevelItem(0));
        EXPECT_EQ(dialog.edReplace->text(), "for");
        dialog.BtnDelete->click();
        dialog.BtnAdd->click();
        EXPECT_EQ(dialog.List->currentItem()->text(0), "New");
        EXPECT_EQ(dialog.edComment->text(), "Новый шаблон");
        // Deleting and adding rows still leaves Dirty false.
        EXPECT_FALSE(dialog.Dirty());
        dialog.BtnOk->click();
        return dialog.result();
    });
    Run("actCompleteCode");
    EXPECT_EQ(dialogs->dialogTitles, QStringList({"Шаблоны кода"}));
    // "for" is gone, and the new row comes last with empty text.
    const QList<TCodeTemplate> expected = {
        kTemplates[1], kTemplates[2], {"New", "Новый шаблон", ""}};
    EXPECT_EQ(app->AutoComplete->Templates(), expected);
    // The saved file ends with the new template's header line and one empty line, since its text
    // is empty.
    EXPECT_TRUE(PatternFile("AComplete.dci")
                    .endsWith("[New | \xcd\xee\xe2\xfb\xe9 \xf8\xe0\xe1\xeb\xee\xed]\r\n\r\n"));
}

TEST_F(CodeTemplatesTest, EditsAreStoredBeforeAnotherRowIsShownAndCancelDropsThem) {
    dialogs->answers.push_back([](QDialog& shown) {
        auto& dialog = dynamic_cast<TAutoCompleteDlg&>(shown);
        dialog.List->setCurrentItem(dialog.List->topLevelItem(2));
        dialog.edReplace->setText("cls");
        dialog.edComment->setText("Класс с конструктором");
        EXPECT_TRUE(dialog.Dirty());
        // Moving to another row first stores the edits in the working copy and in the row's text.
        dialog.List->setCurrentItem(dialog.List->topLevelItem(0));
        EXPECT_EQ(dialog.List->topLevelItem(2)->text(0), "cls");
        EXPECT_EQ(dialog.WorkingCopy()[2].Name, "cls");
        // The text field was not touched, so the template text is unchanged.
        EXPECT_EQ(dialog.WorkingCopy()[2].Text, "class |\r\n{\r\n}");
        dialog.BtnCancel->click();
        return dialog.result();
    });
    Run("actCompleteCode");
    // Cancel dropped the working copy, and the Ctrl+J list below still shows the old names.
    EXPECT_EQ(app->AutoComplete->Templates(), kTemplates);
    Open("a.php", "<?php\r\n\r\n"); // the editor drops a final line break
    CaretToEnd();
    Key(Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(Templates().VisibleInserts(), QStringList({"for", "foreach", "class"}));
}

TEST_F(CodeTemplatesTest, OkStoresTheRowBeingEditedWithItsText) {
    dialogs->answers.push_back([](QDialog& shown) {
        auto& dialog = dynamic_cast<TAutoCompleteDlg&>(shown);
        dialog.List->setCurrentItem(dialog.List->topLevelItem(0));
        // The text field is given LF line ends.
        dialog.seComplete->setText("for (;;) {\n    |\n}\n");
        dialog.BtnOk->click();
        return dialog.result();
    });
    Run("actCompleteCode");
    // Ok stores the current row without any row change first, and the LF line ends are saved as
    // CRLF.
    EXPECT_EQ(app->AutoComplete->Templates()[0].Text, "for (;;) {\r\n    |\r\n}\r\n");
    // In the file each template is its header, then its text, then one empty line before the next
    // header.
    EXPECT_TRUE(PatternFile("AComplete.dci")
                    .startsWith("[for | \xd6\xe8\xea\xeb for]\r\n"
                                "for (;;) {\r\n    |\r\n}\r\n\r\n[foreach"));
}

TEST_F(CodeTemplatesTest, AFailedWriteSaysSoAndKeepsTheTemplates) {
    QDir(home.File("Patterns")).removeRecursively();
    // A file named Patterns where the folder should be makes every save there fail.
    home.Write("Patterns", "a file where the folder was");
    dialogs->answers.push_back([](QDialog& shown) {
        auto& dialog = dynamic_cast<TAutoCompleteDlg&>(shown);
        dialog.BtnAdd->click();
        dialog.BtnOk->click();
        // A failed save keeps the dialog open, so Cancel closes it.
        EXPECT_EQ(dialog.result(), QDialog::Rejected); // still open
        dialog.BtnCancel->click();
        return dialog.result();
    });
    Run("actCompleteCode");
    // Exactly one message, naming the file that could not be written.
    ASSERT_EQ(dialogs->messages.size(), 1);
    EXPECT_TRUE(dialogs->messages[0].contains("AComplete.dci"));
    // The published templates are unchanged.
    EXPECT_EQ(app->AutoComplete->Templates(), kTemplates);
}

TEST_F(CodeTemplatesTest, TheCorrectionDialogWritesOnEachOkAndStaysOpen) {
    dialogs->answers.push_back([this](QDialog& shown) {
        auto& dialog = dynamic_cast<TAutoCorrectDlg&>(shown);
        EXPECT_EQ(dialog.windowTitle(), "Корректировка кода");
        EXPECT_EQ(dialog.List->topLevelItem(1)->text(0), "retrun");
        EXPECT_EQ(dialog.List->topLevelItem(1)->text(1), "return");
        dialog.BtnAdd->click();
        dialog.edOriginal->setText("pubilc");
        dialog.edCorrect->setText("public");
        dialog.BtnOk->click();
        // Each Ok writes the whole list at once, CRLF after every line, while the dialog keeps
        // running.
        EXPECT_EQ(PatternFile("ACorrect.dci"), "teh=the\r\nretrun=return\r\nehco=echo\r\n"
                                               "pubilc=public\r\n");
        EXPECT_EQ(app->AutoCorrect->Items().size(), 4);
        dialog.List->setCurrentItem(dialog.List->topLevelItem(0));
        dialog.BtnDelete->click();
        // After a delete, the fields show the row that moved into its place.
        EXPECT_EQ(dialog.edOriginal->text(), "retrun");
        dialog.BtnOk->click();
        EXPECT_EQ(PatternFile("ACorrect.dci"), "retrun=return\r\nehco=echo\r\npubilc=public\r\n");
        // 0 is QDialog::Rejected, the result a dialog still open reports.
        EXPECT_EQ(dialog.result(), 0); // open all along
        dialog.BtnCancel->click();
        return dialog.result();
    });
    Run("actCorrectCode");
    // Cancel after the saves keeps what the Ok clicks stored.
    EXPECT_EQ(app->AutoCorrect->Items(),
              QStringList({"retrun=return", "ehco=echo", "pubilc=public"}));
    Open("a.php", "<?php\r\n\r\n"); // the editor drops a final line break
    CaretToEnd();
    Type("pubilc ");
    // The new correction takes effect in the editor.
    EXPECT_EQ(Editor().text(1), "public ");
}
