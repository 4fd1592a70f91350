// The widget tests run inside the program's own application object, which loads Qt's Russian
// translations at start.
#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(QtTranslations, StandardButtonsSpeakRussian) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kestrune"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString("&Да"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString("Отмена"));
}
