#include "app/Application.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(QtTranslations, StandardButtonsSpeakRussianWhileInstalled) {
    const auto cancelText = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Kestrune"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    {
        QObject owner;
        InstallQtTranslations(&owner);
        EXPECT_EQ(cancelText(), QString("Отмена"));
    }
    EXPECT_EQ(cancelText(), QString("Cancel"));
}
