/*
 * Drives the shortcut settings dialog through the main window's "actShortCut" command and checks
 * the tree it shows, the key box, the question asked when a key is taken, and what OK, Cancel and
 * a refused write leave in the commands and in Shortcuts/Standard.ini. Each test hands RunDialog a
 * lambda that works the open dialog through its widgets and returns the result the dialog ends
 * with. Message box answers are queued in `dialogs->buttons` and the texts shown are collected in
 * `dialogs->messages`. A second fixture builds the program afresh over a home whose shortcut file
 * is written first, to check how that file is read at start.
 */
#include "settings/ShortCutsDlg.h"

#include "settings/HotKeyEdit.h"
#include "support/AppFixture.h"

#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The key "Сохранить" holds by default; giving it to "Сохранить все" raises the replace question.
const QKeySequence kCtrlS(QKeySequence::fromString("Ctrl+S"));

class ShortCutsTest : public AppFixture {
protected:
    // The file the dialog writes the keys to on OK, inside the fixture's temporary home.
    QString ShortCutFile() const { return home.File("Shortcuts/Standard.ini"); }

    // Runs "Сочетание клавиш" and works the dialog with `work`, which gives the result it ends
    // with.
    void RunDialog(std::function<int(TShortCutsDlg&)> work) {
        // The work is queued before the command runs so it is there when the dialog opens; the
        // empty queue afterwards shows the dialog opened and took it.
        dialogs->Answer(std::move(work));
        Run("actShortCut");
        EXPECT_TRUE(dialogs->answers.empty());
    }

    // Matches the caption exactly at any depth; a missing or repeated caption fails the test, and
    // the first match, or null when there is none, is returned.
    static QTreeWidgetItem* Row(const TShortCutsDlg& dialog, const QString& caption) {
        const QList<QTreeWidgetItem*> found = dialog.vtShortCuts->findItems(
            caption, Qt::MatchExactly | Qt::MatchRecursive, TShortCutsDlg::CaptionColumn);
        EXPECT_EQ(found.size(), 1) << qPrintable(caption);
        return found.value(0);
    }
    static QString KeyText(const TShortCutsDlg& dialog, const QString& caption) {
        return Row(dialog, caption)->text(TShortCutsDlg::ShortCutColumn);
    }
    // Selects the row and presses "Назначить" with `keys` in the key box (empty: none).
    static void Assign(TShortCutsDlg& dialog, const QString& caption, const QKeySequence& keys) {
        dialog.vtShortCuts->setCurrentItem(Row(dialog, caption));
        // Only the first key of the sequence goes into the box; an empty sequence becomes the
        // combination 0, i.e. no key.
        dialog.hkShortCut->SetShortCut(keys.isEmpty() ? QKeyCombination::fromCombined(0) : keys[0]);
        dialog.Button1->click();
    }
};

// Asked when the key is already on the "Сохранить" row; the moving and own-key tests expect this
// exact text once per run.
const QString kQuestion =
    QStringLiteral("Данное сочетание уже используется для \"Сохранить\". Заменить ?");

} // namespace

TEST_F(ShortCutsTest, TreeGroupsTheCommandsLikeTheMenu) {
    RunDialog([](TShortCutsDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString("Настройка клавиш"));
        const QTreeWidget& tree = *dialog.vtShortCuts;
        EXPECT_TRUE(tree.isHeaderHidden());
        EXPECT_EQ(tree.headerItem()->text(TShortCutsDlg::CaptionColumn), QString("Комманда"));
        EXPECT_EQ(tree.headerItem()->text(TShortCutsDlg::ShortCutColumn), QString("Сочетание"));
        QStringList groups;
        int commands = 0;
        for (int g = 0; g < tree.topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = tree.topLevelItem(g);
            groups << group->text(TShortCutsDlg::CaptionColumn);
            EXPECT_FALSE(group->isExpanded());
            EXPECT_TRUE(group->text(TShortCutsDlg::ShortCutColumn).isEmpty());
            commands += group->childCount();
        }
        // Eight groups in menu order, so topLevelItem(7) below is "Помощь".
        EXPECT_EQ(groups, QStringList({"Файл", "Правка", "Поиск", "Вид", "Проект", "Сервис", "Окно",
                                       "Помощь"}));
        // The children of all groups together number the commands of the table.
        EXPECT_EQ(commands, int(CommandTable().size()));
        // In table order under their group, with their keys.
        const QTreeWidgetItem* file = tree.topLevelItem(0);
        EXPECT_EQ(file->child(0)->text(TShortCutsDlg::CaptionColumn), QString("Новый"));
        EXPECT_EQ(file->child(0)->text(TShortCutsDlg::ShortCutColumn), QString("Ctrl+N"));
        EXPECT_EQ(KeyText(dialog, "Сохранить как..."), QString("Shift+Ctrl+S"));
        EXPECT_EQ(KeyText(dialog, "Сохранить все"), QString("Ctrl+Alt+S"));
        EXPECT_EQ(Row(dialog, "Справка")->parent(), tree.topLevelItem(7));
        // No row is current when the dialog opens, so the key box starts empty.
        EXPECT_TRUE(dialog.hkShortCut->text().isEmpty());
        return int(QDialog::Rejected);
    });
}

TEST_F(ShortCutsTest, SelectingARowShowsItsKeyAndTheKeyBoxTakesKeys) {
    RunDialog([](TShortCutsDlg& dialog) {
        dialog.vtShortCuts->setCurrentItem(Row(dialog, "Сохранить"));
        EXPECT_EQ(dialog.hkShortCut->text(), QString("Ctrl+S"));
        THotKeyEdit& box = *dialog.hkShortCut;
        // Each press is followed by the text the box must show: a modifier alone keeps
        // "Shift+Ctrl+S", Meta is dropped from Alt+Meta+F5, Backspace or Delete alone clear the
        // box, Alt+Backspace is kept as "Alt+BkSp", the keypad flag is not shown, and Escape is
        // taken as a key.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* text;
        } presses[] = {
            {Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier, "Shift+Ctrl+S"},
            {Qt::Key_Control, Qt::ControlModifier, "Shift+Ctrl+S"}, // a modifier alone: kept
            {Qt::Key_F5, Qt::AltModifier | Qt::MetaModifier, "Alt+F5"},
            {Qt::Key_Backspace, Qt::NoModifier, ""},
            {Qt::Key_Backspace, Qt::AltModifier, "Alt+BkSp"},
            {Qt::Key_Delete, Qt::NoModifier, ""},
            {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Esc"},
        };
        for (const auto& press : presses) {
            QTest::keyClick(&box, press.key, press.modifiers);
            EXPECT_EQ(box.text(), QString(press.text)) << press.text;
        }
        return int(QDialog::Rejected);
    });
}

// One question about the row holding the key; Yes moves it, No leaves both rows as they were.
TEST_F(ShortCutsTest, MovingAKeyAsksOnce) {
    // No runs first, so the Yes run still finds Ctrl+S on "Сохранить"; both runs end with
    // Accepted, and the checks after the loop see what the Yes run saved.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        // Cleared each round, so each round must show exactly one question.
        dialogs->messages.clear();
        dialogs->buttons.push_back(answer);
        RunDialog([answer](TShortCutsDlg& dialog) {
            Assign(dialog, "Сохранить все", kCtrlS);
            const bool moved = answer == QMessageBox::Yes;
            EXPECT_EQ(KeyText(dialog, "Сохранить"), QString(moved ? "" : "Ctrl+S"));
            EXPECT_EQ(KeyText(dialog, "Сохранить все"), QString(moved ? "Ctrl+S" : "Ctrl+Alt+S"));
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(dialogs->messages, QStringList{kQuestion});
    }
    EXPECT_TRUE(Command("actFileSave")->shortcut().isEmpty());
    EXPECT_EQ(Command("actFileSaveAll")->shortcut(), kCtrlS);
    // CRLF line ends; a cleared key is written as an empty value rather than left out, and keys
    // appear in PortableText form.
    const QByteArray file = TempHome::Read(ShortCutFile());
    EXPECT_TRUE(file.startsWith("[Shortcuts]\r\nactHelp=F1\r\n"));
    EXPECT_TRUE(file.contains("\r\nactFileSave=\r\n"));
    EXPECT_TRUE(file.contains("\r\nactFileSaveAll=Ctrl+S\r\n"));
    EXPECT_TRUE(file.contains("\r\nactFileSaveAs=Shift+Ctrl+S\r\n"));
}

// Giving a row the key it holds asks about that row and leaves the key there.
TEST_F(ShortCutsTest, ReassigningARowsOwnKeyKeepsIt) {
    // The question comes even when the key sits on the selected row itself.
    dialogs->buttons.push_back(QMessageBox::Yes);
    RunDialog([](TShortCutsDlg& dialog) {
        Assign(dialog, "Сохранить", kCtrlS);
        EXPECT_EQ(KeyText(dialog, "Сохранить"), QString("Ctrl+S"));
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(dialogs->messages, QStringList{kQuestion});
}

TEST_F(ShortCutsTest, ClearingAKeyWritesAnEmptyValue) {
    RunDialog([](TShortCutsDlg& dialog) {
        Assign(dialog, "Сохранить", QKeySequence());
        EXPECT_EQ(KeyText(dialog, "Сохранить"), QString());
        return int(QDialog::Accepted);
    });
    // An empty key clashes with nothing, so no question is asked.
    EXPECT_TRUE(dialogs->messages.isEmpty());
    EXPECT_TRUE(Command("actFileSave")->shortcut().isEmpty());
    EXPECT_TRUE(TempHome::Read(ShortCutFile()).contains("\r\nactFileSave=\r\n"));
}

TEST_F(ShortCutsTest, AGroupRowTakesNoKey) {
    RunDialog([](TShortCutsDlg& dialog) {
        // topLevelItem(0) is the "Файл" group row.
        dialog.vtShortCuts->setCurrentItem(dialog.vtShortCuts->topLevelItem(0));
        dialog.hkShortCut->SetShortCut(QKeyCombination(Qt::Key_F12));
        dialog.Button1->click();
        EXPECT_TRUE(
            dialog.vtShortCuts->topLevelItem(0)->text(TShortCutsDlg::ShortCutColumn).isEmpty());
        // No row of the dialog holds F12 after the click.
        EXPECT_EQ(dialog.FindShortCut(QKeyCombination(Qt::Key_F12)), nullptr);
        return int(QDialog::Accepted);
    });
    // After OK no command of the table took F12.
    for (QAction* action : app->Commands->TableActions())
        EXPECT_NE(action->shortcut(), QKeySequence(Qt::Key_F12))
            << qPrintable(action->objectName());
}

TEST_F(ShortCutsTest, CancelDropsEveryChange) {
    // Differs from what the dialog would write, so any rewrite on cancel would show in the
    // comparison below.
    const QByteArray before = "[Shortcuts]\r\nactFileSave=Ctrl+S\r\n";
    home.Write("Shortcuts/Standard.ini", before);
    QList<QKeySequence> keys;
    for (QAction* action : app->Commands->TableActions())
        keys << action->shortcut();
    // One Yes for the clash raised by the first Assign.
    dialogs->buttons.push_back(QMessageBox::Yes);
    RunDialog([](TShortCutsDlg& dialog) {
        Assign(dialog, "Сохранить все", kCtrlS);
        Assign(dialog, "Новый", QKeySequence());
        Assign(dialog, "Справка", QKeySequence::fromString("Shift+F1"));
        // Cancel is clicked inside the lambda and dialog.result() returned, so the run ends
        // through the dialog's own cancel.
        dialog.btnCancel->click();
        return dialog.result();
    });
    QList<QKeySequence> after;
    for (QAction* action : app->Commands->TableActions())
        after << action->shortcut();
    EXPECT_EQ(after, keys);
    EXPECT_EQ(TempHome::Read(ShortCutFile()), before);
}

// The keys are applied; the refused file is reported.
TEST_F(ShortCutsTest, RefusedFileIsReportedAndTheKeysStay) {
    // A plain file named Shortcuts stands where the folder must be, so the ini file inside it
    // cannot be created.
    home.Write("Shortcuts", "a file where the folder belongs");
    RunDialog([](TShortCutsDlg& dialog) {
        Assign(dialog, "Справка", QKeySequence::fromString("Shift+F1"));
        dialog.btnOK->click();
        return dialog.result();
    });
    // One message naming the full path of the file that could not be written.
    EXPECT_EQ(dialogs->messages, QStringList{"Не могу записать в " + ShortCutFile()});
    EXPECT_EQ(Command("actHelp")->shortcut(), QKeySequence::fromString("Shift+F1"));
}

namespace {

// The program started over a home whose shortcut file holds `file`.
class ShortCutFileAtStartTest : public ::testing::Test {
protected:
    TempHome home;
    ScriptedDialogsScope dialogs;
    ManualClock clock;

    // Writes the file before building, since the program reads it at start; the caller owns the
    // returned program, which is given this fixture's clock and must go before the fixture does.
    std::unique_ptr<TApp> Start(const QByteArray& file) {
        home.Write("Shortcuts/Standard.ini", file);
        return BuildApp({home.Path(), {}, &clock});
    }
};

} // namespace

TEST_F(ShortCutFileAtStartTest, TheFileReplacesTheBuiltInKeys) {
    // Each case gives the file and the keys expected for actFileSave and actFileSaveAll: a named
    // empty value leaves no key, "^s" reads as Ctrl+S, names match in any case, a key that does
    // not parse gives none, and the last case leaves neither command a key.
    const struct {
        const char* file;
        const char* save;
        const char* saveAll;
    } cases[] = {
        {"[Shortcuts]\r\nactFileSave=\r\nactFileSaveAll=Ctrl+Alt+S\r\n", "", "Ctrl+Alt+S"},
        {"[Shortcuts]\r\nactFileSaveAll=^s\r\n", "", "Ctrl+S"},
        {"[Shortcuts]\r\nACTFILESAVE=shift+^s\r\nactFileSaveAll=Ctrl+Nothing\r\n", "Shift+Ctrl+S",
         ""},
        {"\xff\xfe\x00garbage", "", ""},
    };
    for (const auto& c : cases) {
        const auto app = Start(c.file);
        QAction* save = app->Commands->Command("actFileSave");
        QAction* saveAll = app->Commands->Command("actFileSaveAll");
        EXPECT_EQ(save->shortcut(), QKeySequence::fromString(c.save)) << c.file;
        EXPECT_EQ(saveAll->shortcut(), QKeySequence::fromString(c.saveAll)) << c.file;
        // Commands the file does not name have none.
        EXPECT_TRUE(app->Commands->Command("actFileNew")->shortcut().isEmpty());
    }
}

TEST_F(ShortCutFileAtStartTest, TheShippedFileGivesTheBuiltInKeys) {
    const auto app =
        Start(TempHome::Read(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/Shortcuts/Standard.ini")));
    // The file shipped with the sources must give every command exactly the key of the command
    // table, read in PortableText form.
    for (const TCommandInfo& command : CommandTable())
        EXPECT_EQ(app->Commands->Command(command.Name)->shortcut(),
                  QKeySequence::fromString(command.ShortCut, QKeySequence::PortableText))
            << qPrintable(command.Name);
}
