// "Кодировка символов": the dialog and the conversion of the current document as one edit.
#include "core/encoding/CodePages.h"
#include "documents/EditorText.h"
#include "encoding/EncodingDlg.h"
#include "support/AppFixture.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStringEncoder>

namespace {

class EncodingTest : public AppFixture {
protected:
    // Gives the program the tables of `folder` as if they had been there at start.
    void UseTables(const QString& folder) {
        app->CodePages = std::make_unique<TCodePages>(folder, 1251);
    }
    void UseShippedTables() {
        const QDir shipped(QStringLiteral(KESTRUNE_SOURCE_DIR "/data/CodePages"));
        for (const QString& name : shipped.entryList(QDir::Files))
            home.Write("CodePages/" + name, ReadBytes(shipped.filePath(name)));
        UseTables(home.File("CodePages"));
    }
    // Runs the command; `answer` works the dialog and gives its result.
    void Convert(std::function<int(TEncodingDlg&)> answer) {
        dialogs->answers.push_back([answer](QDialog& dialog) {
            auto* encoding = qobject_cast<TEncodingDlg*>(&dialog);
            EXPECT_NE(encoding, nullptr);
            return encoding ? answer(*encoding) : int(QDialog::Rejected);
        });
        Run("miCodePage");
        EXPECT_TRUE(dialogs->answers.empty());
    }
};

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

TEST_F(EncodingTest, OkOnlyForTwoDifferentNamesInAnyCase) {
    home.Write("CodePages/Default.txt", "1251=Win\r\n");
    home.Write("CodePages/KOI.ini", "");
    home.Write("CodePages/WIN.ini", "");
    UseTables(home.File("CodePages"));
    Open("a.txt", "text");
    Convert([](TEncodingDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Перекодировка...");
        // The default entry first, then the tables; the ANSI table is listed twice.
        EXPECT_EQ(Items(dialog.cmbFrom), QStringList({"Win", "KOI", "WIN"}));
        EXPECT_EQ(Items(dialog.cmbTo), Items(dialog.cmbFrom));
        EXPECT_EQ(dialog.cmbFrom->currentIndex(), 0);
        EXPECT_EQ(dialog.cmbTo->currentIndex(), 0);
        EXPECT_FALSE(dialog.BtnOK->isEnabled());
        dialog.cmbTo->setCurrentText("KOI");
        EXPECT_TRUE(dialog.BtnOK->isEnabled());
        dialog.cmbTo->setCurrentText("WIN");
        EXPECT_FALSE(dialog.BtnOK->isEnabled());
        dialog.cmbFrom->setCurrentText("KOI");
        EXPECT_TRUE(dialog.BtnOK->isEnabled());
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(Editor()->text(), "text");
    EXPECT_FALSE(Documents->Current()->Modified());
}

TEST_F(EncodingTest, WithoutTablesOnlyTheDefaultEntryIsListed) {
    UseTables(home.File("CodePages"));
    Open("a.txt", "text");
    Convert([](TEncodingDlg& dialog) {
        EXPECT_EQ(Items(dialog.cmbFrom), QStringList{""});
        EXPECT_FALSE(dialog.BtnOK->isEnabled());
        return int(QDialog::Rejected);
    });
}

// A KOI8-R file opens as windows-1251 garbage; converting it from KOI8-R to windows-1251 makes
// it read as Russian, one undo brings the garbage back, and a save writes windows-1251.
TEST_F(EncodingTest, AKoiFileConvertedToWindows1251ReadsAsRussian) {
    UseShippedTables();
    const QString russian = QStringLiteral("Съешь же ещё этих мягких французских булок,\r\n"
                                           "да выпей чаю.");
    QStringEncoder koi("KOI8-R");
    TDocument* document = Open("koi.txt", koi.encode(russian + "\r\n"));
    const QString garbage = Editor()->text();
    ASSERT_NE(garbage, russian);

    Convert([](TEncodingDlg& dialog) {
        dialog.cmbFrom->setCurrentText("KOI8-R");
        EXPECT_EQ(dialog.ToName(), "Windows-1251");
        EXPECT_TRUE(dialog.BtnOK->isEnabled());
        dialog.BtnOK->click();
        return dialog.result();
    });
    EXPECT_EQ(Editor()->text(), russian);
    EXPECT_TRUE(document->Modified());

    Editor()->undo();
    EXPECT_EQ(Editor()->text(), garbage);
    Editor()->redo();
    ASSERT_TRUE(document->Save());
    QStringEncoder ansi("windows-1251");
    EXPECT_EQ(ReadBytes(document->FileName), QByteArray(ansi.encode(russian + "\r\n")));
}

// Line breaks go through the tables like any other byte.
TEST_F(EncodingTest, ATableThatMovesLineBreaksChangesTheLines) {
    home.Write("CodePages/Default.txt", "1251=Win\r\n");
    home.Write("CodePages/Odd.ini", "[ToANSI]\r\n13=32\r\n10=124\r\n");
    UseTables(home.File("CodePages"));
    Open("a.txt", "one\r\ntwo\r\n");
    Convert([](TEncodingDlg& dialog) {
        dialog.cmbFrom->setCurrentText("Odd");
        dialog.BtnOK->click();
        return dialog.result();
    });
    EXPECT_EQ(Editor()->text(), "one |two");
    EXPECT_EQ(Editor()->lines(), 1);
}

TEST_F(EncodingTest, TextAfterAZeroCharacterIsConvertedToo) {
    UseShippedTables();
    const QString russian = QString("да") + QChar(0) + "выпей";
    QStringEncoder koi("KOI8-R");
    dialogs->buttons = {QMessageBox::Yes}; // zero bytes in code-page text: open it all the same
    Open("koi.bin", koi.encode(russian));
    Convert([](TEncodingDlg& dialog) {
        dialog.cmbFrom->setCurrentText("KOI8-R");
        dialog.BtnOK->click();
        return dialog.result();
    });
    EXPECT_EQ(EditorText(*Editor()), russian);
}
