/*
 * Exercises the new-class dialog through its real widgets. A queued answer checks and fills the
 * dialog when an inspector command opens it, and the test then checks the document that results.
 * The expected text comes from NewClassText given the same fields, except for the short plain
 * class built in the second test.
 */
#include "codemodel/NewClassDlg.h"
#include "gui/codemodel/CodeFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace {

class NewClassTest : public CodeFixture {
protected:
    // Answers the next dialog: checks it as it opens, lets `fill` work it, then "Создать".
    void AnswerWith(std::function<void(TNewClassDlg&)> fill) {
        // Queued on the fixture's dialog stub; the int the lambda returns stands as the dialog's
        // result.
        dialogs->answers.push_back([fill](QDialog& dialog) {
            auto* wizard = dynamic_cast<TNewClassDlg*>(&dialog);
            EXPECT_NE(wizard, nullptr);
            // A dialog of another type fails the test and is rejected, so nothing is created.
            if (!wizard)
                return int(QDialog::Rejected);
            fill(*wizard);
            return int(QDialog::Accepted);
        });
    }
};

// Collects every item text of the combo box in order, so whole lists can be compared in one check.
QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

} // namespace

TEST_F(NewClassTest, CreatesTheClassInANewModifiedDocument) {
    Open("shapes.php", "<?php\r\nclass Figure {}\r\ninterface Drawable {}\r\nclass Figure {}\r\n");
    Reparse();
    AnswerWith([](TNewClassDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Новый класс");
        // Classes and interfaces are listed in file order, and the duplicate Figure appears twice.
        EXPECT_EQ(Items(*dialog.cbInheritedClass), QStringList({"Figure", "Drawable", "Figure"}));
        for (QWidget* field :
             std::initializer_list<QWidget*>{dialog.lbInheritedClass, dialog.cbInheritedClass,
                                             dialog.lbFileHeader, dialog.edFileHeader})
            EXPECT_FALSE(field->isEnabled());
        // Until the checkbox is clicked the inheritance label, combo box and header fields are
        // disabled.
        QTest::mouseClick(dialog.cbxInherited, Qt::LeftButton);
        EXPECT_TRUE(dialog.cbInheritedClass->isEnabled());
        EXPECT_TRUE(dialog.edFileHeader->isEnabled());
        dialog.edClassName->setText("Shape");
        dialog.cbInheritedClass->setCurrentIndex(0);
        dialog.edFileHeader->setText("figure.php");
        // The trailing newline yields no empty entry: the expected variables are just "sides" and
        // "name".
        dialog.meVariables->setPlainText("sides\nname\n");
        dialog.meFunctions->setPlainText("area");
    });
    Inspector().btnNewClass->trigger();
    ASSERT_EQ(Documents->Count(), 2);
    // Fields in order: class name, inherits flag, base class, header file, variables, functions.
    TNewClassFields expected{"Shape", true, "Figure", "figure.php", {"sides", "name"}, {"area"}};
    EXPECT_EQ(Editor().text(), NewClassText(expected));
    EXPECT_TRUE(Documents->Current()->Modified());
    // The class goes into a new document that is modified but has no file yet.
    EXPECT_FALSE(Documents->Current()->HasFile);
}

TEST_F(NewClassTest, UncheckingInheritanceDisablesItsFieldsAgain) {
    AnswerWith([](TNewClassDlg& dialog) {
        // Nothing was opened or parsed, so there is no class to offer.
        EXPECT_EQ(dialog.cbInheritedClass->count(), 0); // nothing parsed
        QTest::mouseClick(dialog.cbxInherited, Qt::LeftButton);
        dialog.cbInheritedClass->setEditText("Typed");
        // The second click unchecks inheritance, so the typed base is left out and the class gets
        // no extends clause.
        QTest::mouseClick(dialog.cbxInherited, Qt::LeftButton);
        EXPECT_FALSE(dialog.edFileHeader->isEnabled());
        EXPECT_FALSE(dialog.lbInheritedClass->isEnabled());
        dialog.edClassName->setText("Shape");
    });
    QMenu* menu = Inspector().pmCode;
    // The last entry of the code menu opens the same dialog as btnNewClass.
    QAction* item = menu->actions().last();
    EXPECT_EQ(item->text(), "Новый класс");
    item->trigger();
    // Nothing was open before, so the new class is the only document.
    ASSERT_EQ(Documents->Count(), 1);
    EXPECT_TRUE(Editor().text().contains("\r\nclass Shape\r\n{\r\n}\r\n"));
}

TEST_F(NewClassTest, CancelCreatesNothing) {
    // A rejected dialog must leave no document behind.
    dialogs->answers.push_back([](QDialog&) { return int(QDialog::Rejected); });
    Inspector().btnNewClass->trigger();
    EXPECT_EQ(Documents->Count(), 0);
}
