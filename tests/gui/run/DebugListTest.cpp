/*
 * Tests TDebugList, the tree of check messages: its columns and context menu, how AddCheckMessage
 * fills a row, how ShowSource turns the focused row into a SourceRequested signal, and how
 * SaveMessages writes the rows to a file chosen through the scripted save dialog.
 * ScriptedDialogsScope answers the dialogs and records them, so the tests read the messages shown
 * from it.
 */
#include "run/DebugList.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/ScriptedDialogs.h"
#include "support/Unprivileged.h"

namespace {

// Holds one SourceRequested emission, compared field by field through the defaulted equality.
struct Request {
    QString file;
    int line;
    bool operator==(const Request&) const = default;
};

// Records every SourceRequested emission in order. The lambda captures this, so the object must
// stay where it was built for as long as the list can emit.
struct ListWithRequests {
    TDebugList list;
    QList<Request> requests;
    ListWithRequests() {
        QObject::connect(&list, &TDebugList::SourceRequested,
                         [this](const QString& file, int line) {
                             requests.append({file, line});
                         });
    }
};

// Lists a widget's actions as their texts, with "-" for separators, so the order of the context
// menu can be compared as one list.
QStringList ActionTexts(const QWidget& widget) {
    QStringList texts;
    for (const QAction* action : widget.actions())
        texts << (action->isSeparator() ? "-" : action->text());
    return texts;
}

} // namespace

TEST(DebugList, ColumnsAndContextMenu) {
    TDebugList list;
    EXPECT_EQ(list.objectName(), "vtDebug");
    const QTreeWidgetItem* head = list.headerItem();
    EXPECT_EQ(QStringList({head->text(0), head->text(1), head->text(2), head->text(3)}),
              QStringList({"Тип", "Строка", "Описание", "Файл"}));
    EXPECT_EQ(ActionTexts(list), QStringList({"Показать исходный текст", "-", "Очистить сообщения",
                                              "Сохранить сообщения...", "-", "Закрыть закладку"}));
}

TEST(DebugList, RowShowsKindWordPictureAndFieldsInOrderAdded) {
    TDebugList list;
    list.AddCheckMessage({TDebugInfo::Error, "12", "syntax error", "/w/a.php"});
    list.AddCheckMessage({TDebugInfo::Warning, "3", "careful", "/w/b.php"});
    list.AddCheckMessage({TDebugInfo::Information, "", "fine", "/w/c.php"});
    ASSERT_EQ(list.topLevelItemCount(), 3);
    const QTreeWidgetItem* error = list.topLevelItem(0);
    EXPECT_EQ(QStringList({error->text(0), error->text(1), error->text(2), error->text(3)}),
              QStringList({"Error", "12", "syntax error", "/w/a.php"}));
    EXPECT_EQ(error->textAlignment(1), int(Qt::AlignCenter));
    EXPECT_EQ(list.topLevelItem(1)->text(0), "Warning");
    EXPECT_EQ(list.topLevelItem(2)->text(0), "Information");
    const QIcon pictures[] = {list.topLevelItem(2)->icon(0), list.topLevelItem(1)->icon(0),
                              error->icon(0)};
    for (const QIcon& picture : pictures)
        EXPECT_FALSE(picture.isNull());
    // Information and error rows must carry different pictures, compared by cache key.
    EXPECT_NE(pictures[0].cacheKey(), pictures[2].cacheKey());
    EXPECT_EQ(list.Messages()[0],
              TDebugInfo({TDebugInfo::Error, "12", "syntax error", "/w/a.php"}));
}

TEST(DebugList, ShowSourceAsksForTheFocusedRowsFileAndLine) {
    ScriptedDialogsScope dialogs;
    ListWithRequests t;
    t.list.ShowSource(); // empty list: nothing
    t.list.AddCheckMessage({TDebugInfo::Error, "12", "e", "/w/a.php"});
    t.list.AddCheckMessage({TDebugInfo::Information, "", "no line", "/w/b.php"});
    t.list.AddCheckMessage({TDebugInfo::Warning, "abc", "bad line", "/w/c.php"});
    t.list.ShowSource(); // no row focused: nothing
    EXPECT_TRUE(t.requests.isEmpty());

    for (int row = 0; row < 3; ++row) {
        t.list.setCurrentItem(t.list.topLevelItem(row));
        t.list.ShowSource();
    }
    EXPECT_EQ(t.requests, QList<Request>({{"/w/a.php", 12}, {"/w/b.php", 0}, {"/w/c.php", 0}}));
    EXPECT_EQ(dialogs->messages, QStringList({"'abc' is not a valid integer value"}));
}

TEST(DebugList, DoubleClickAndMenuItemShowTheSource) {
    ListWithRequests t;
    t.list.AddCheckMessage({TDebugInfo::Error, "7", "e", "/w/a.php"});
    t.list.setCurrentItem(t.list.topLevelItem(0));
    // The double-click and the miShowSource action each emit once for the current row, giving two
    // equal requests.
    emit t.list.itemDoubleClicked(t.list.topLevelItem(0), 0);
    t.list.findChild<QAction*>("miShowSource")->trigger();
    EXPECT_EQ(t.requests, QList<Request>({{"/w/a.php", 7}, {"/w/a.php", 7}}));
}

TEST(DebugList, ClearRemovesAllRows) {
    TDebugList list;
    list.AddCheckMessage({TDebugInfo::Error, "1", "e", "/a"});
    list.findChild<QAction*>("miClearMessages")->trigger();
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

TEST(DebugList, SaveProposesErtyyyyInTheCurrentFolderAndWritesOneLinePerRow) {
    ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    const QString target = WriteBytes(dir.filePath("saved.txt"), "earlier");
    // The first save dialog answers with the target file, and the second is cancelled with no
    // file.
    dialogs->files = {{target}, {}};
    TDebugList list;
    list.AddCheckMessage({TDebugInfo::Error, "1", "a: b", "/w/a.php"});
    list.AddCheckMessage({TDebugInfo::Warning, "2", "w", "/w/a.php"});
    list.AddCheckMessage({TDebugInfo::Information, "", "i", "/w/b.php"});
    list.SaveMessages();
    // The proposed name "ertyyyy" is joined to the process's current folder.
    EXPECT_EQ(dialogs->proposedPaths, QStringList({QDir::current().filePath("ertyyyy")}));
    // Each row becomes kind, line, description and file joined by colons and ended with CRLF. The
    // colon inside "a: b" is not escaped, an empty line field leaves "::", and the old content
    // "earlier" is replaced.
    EXPECT_EQ(ReadBytes(target), "Error:1:a: b:/w/a.php\r\nWarning:2:w:/w/a.php\r\n"
                                 "Information::i:/w/b.php\r\n");

    // Clearing first shows that a cancelled save writes nothing, even though the list is now
    // empty.
    list.ClearMessages();
    list.SaveMessages(); // cancelled: the file stays
    EXPECT_EQ(ReadBytes(target), "Error:1:a: b:/w/a.php\r\nWarning:2:w:/w/a.php\r\n"
                                 "Information::i:/w/b.php\r\n");
    EXPECT_TRUE(dialogs->messages.isEmpty());
}

TEST(DebugList, RefusedSaveSaysSoAndKeepsTheOldFile) {
    ScriptedDialogsScope dialogs;
    QTemporaryDir dir;
    const QString target = WriteBytes(dir.filePath("locked/saved.txt"), "earlier");
    // Takes write permission off the folder that holds the target, for both owner and others. The
    // save below is expected to fail and to leave the file as it was.
    QFile::setPermissions(QFileInfo(target).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                              QFileDevice::ExeOther);
    dialogs->files = {{target}};
    TDebugList list;
    list.AddCheckMessage({TDebugInfo::Error, "1", "e", "/a"});
    {
        Unprivileged guard;
        list.SaveMessages();
    }
    EXPECT_EQ(dialogs->messages, QStringList({"Не могу записать в " + target}));
    EXPECT_EQ(ReadBytes(target), "earlier");
}
