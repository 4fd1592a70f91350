/*
 * Runs the real file dialogs behind the dialog seam and answers them the way a user would, through
 * their widgets. The fixture takes out the scripted seam for each test and puts it back when the
 * test ends. Each answer is queued on a zero-delay timer, which fires only once the modal dialog's
 * own event loop runs, so it finds the dialog as the active modal widget. The tests check the name
 * returned, the extension added from the chosen type and the filter index reported back.
 */
#include "ui/Dialogs.h"

#include "core/documents/FileFilters.h"
#include "support/QtPrinters.h"
#include "support/TempHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The real dialogs behind the seam, answered as a user would: a filter chosen in the list of
// types, a name typed in, Enter.
class FileDialogsTest : public ::testing::Test {
protected:
    TempHome folder;
    // InstallDialogs returns the seam it replaces, and keeping it here lets the destructor
    // reinstall it.
    std::unique_ptr<Dialogs> scripted = InstallDialogs(nullptr);
    ~FileDialogsTest() override { InstallDialogs(std::move(scripted)); }

    // Runs `answer` on the next modal window, once it is open.
    static void OnNextModal(std::function<void(QWidget*)> answer) {
        // The timer fires from the next event loop to run, which is the one inside the dialog's
        // exec, so the dialog is open by then.
        QTimer::singleShot(0, qApp, [answer = std::move(answer)] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            answer(modal);
        });
    }
    // In the save dialog: picks the type at `row` of its list and types `name`.
    static void SaveAs(int row, const QString& name) {
        OnNextModal([row, name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            // Home goes to the first type, then there is one Down per row, so row 7 is the eighth
            // entry.
            QTest::keyClick(types, Qt::Key_Home);
            for (int i = 0; i < row; ++i)
                QTest::keyClick(types, Qt::Key_Down);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            edit->setText(name);
            // Return accepts the dialog with the typed name.
            QTest::keyClick(edit, Qt::Key_Return);
        });
    }
    QString Save(int* filterIndex) {
        // The filter index comes back through the pointer, counted from 0 in the order of
        // SaveFilters.
        return CurrentDialogs().SaveFileName(nullptr, QStringLiteral("Сохранить как"),
                                             folder.Path(), QtFilterString(SaveFilters()),
                                             filterIndex);
    }
};

} // namespace

TEST_F(FileDialogsTest, SaveGivesANameWithoutExtensionTheChosenTypesOne) {
    // A name without an extension gets the chosen type's: row 0 gives .php, row 7 gives .sql and
    // row 8 adds none. A typed extension stays as typed, whatever the row.
    struct Case {
        int row;
        QString typed;
        QString saved;
    } cases[] = {
        {0, "t1", "t1.php"},   {7, "t1", "t1.sql"},   {8, "t1", "t1"},
        {1, "a.htm", "a.htm"}, {6, "x.txt", "x.txt"},
    };
    for (const Case& c : cases) {
        int filterIndex = 0;
        SaveAs(c.row, c.typed);
        const QString saved = Save(&filterIndex);
        EXPECT_EQ(saved, folder.File(c.saved)) << c.row << " " << saved.toStdString();
        EXPECT_EQ(filterIndex, c.row);
    }
}

TEST_F(FileDialogsTest, TheOverwriteQuestionNamesTheFileWithItsExtension) {
    folder.Write("old.sql", "keep");
    SaveAs(7, "old");
    QString asked;
    // The question comes while the save dialog takes the name; "No" leaves the dialog open.
    QTimer::singleShot(0, qApp, [&asked] {
        // The outer timer fires while the question that Return brings up runs its own loop, and
        // the inner one then finds that question as the active modal widget.
        OnNextModal([&asked](QWidget* modal) {
            auto* question = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(question, nullptr);
            asked = question->text();
            question->button(QMessageBox::No)->click();
            // After No, the save dialog is modal again, and rejecting it makes Save return an
            // empty name.
            OnNextModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
        });
    });
    int filterIndex = 0;
    EXPECT_TRUE(Save(&filterIndex).isEmpty());
    EXPECT_TRUE(asked.contains("old.sql")) << asked.toStdString();
    // The existing file keeps its bytes.
    EXPECT_EQ(TempHome::Read(folder.File("old.sql")), "keep");
}

TEST_F(FileDialogsTest, OpenTakesSeveralFiles) {
    const QString a = folder.Write("a.php", "a");
    const QString b = folder.Write("b.php", "b");
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Several names are typed in quotes, separated by a space, as the dialog's name box takes
        // them.
        edit->setText(QStringLiteral("\"a.php\" \"b.php\""));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    int filterIndex = 0;
    const QStringList names = CurrentDialogs().OpenFileNames(
        nullptr, QStringLiteral("Открыть"), folder.Path(), QtFilterString(DefaultOpenFilters()),
        &filterIndex, Dialogs::FileChoice::Several);
    EXPECT_EQ(names, QStringList({a, b}));
}
