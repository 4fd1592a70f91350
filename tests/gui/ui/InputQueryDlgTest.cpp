// The one-line input dialog behind the dialog seam's InputLine: "ОК" only with some text, and
// the value replaced only when the dialog ends with "ОК".
#include "ui/InputQueryDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(InputQueryDlg, OkIsDisabledWhileTheTextIsEmpty) {
    TInputQueryDlg dialog(nullptr, "Новая папка", "Имя папки:", "");
    EXPECT_EQ(dialog.windowTitle(), "Новая папка");
    EXPECT_EQ(dialog.lbPrompt->text(), "Имя папки:");
    EXPECT_EQ(dialog.BtnOk->text(), "ОК");
    EXPECT_EQ(dialog.BtnCancel->text(), "Отмена");
    EXPECT_TRUE(dialog.BtnOk->isDefault());
    EXPECT_FALSE(dialog.BtnOk->isEnabled());
    QTest::keyClicks(dialog.edValue, "site");
    EXPECT_TRUE(dialog.BtnOk->isEnabled());
    dialog.edValue->clear();
    EXPECT_FALSE(dialog.BtnOk->isEnabled());

    TInputQueryDlg filled(nullptr, "Caption", "Prompt", "value");
    EXPECT_TRUE(filled.BtnOk->isEnabled());
    EXPECT_EQ(filled.edValue->text(), "value");
}

// Answers the dialog InputQuery shows: types `text`, then presses OK or Cancel.
void Answer(const QString& text, bool ok) {
    QTimer::singleShot(0, [text, ok] {
        auto* dialog = qobject_cast<TInputQueryDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->edValue->setText(text);
        (ok ? dialog->BtnOk : dialog->BtnCancel)->click();
    });
}

TEST(InputQueryDlg, TheValueChangesOnlyWhenTheDialogEndsWithOk) {
    QString value = "old";
    Answer("typed", false);
    EXPECT_FALSE(InputQuery(nullptr, "Caption", "Prompt", value));
    EXPECT_EQ(value, "old");
    Answer("typed", true);
    EXPECT_TRUE(InputQuery(nullptr, "Caption", "Prompt", value));
    EXPECT_EQ(value, "typed");
}

} // namespace
