#include "run/PreviewFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/Unprivileged.h"

TEST(PreviewFile, TakesTheFixedNameWhenFree) {
    QTemporaryDir dir;
    const QString path = CreatePreviewFile(dir.path());
    EXPECT_EQ(path, dir.filePath("Untitled0~tps~.htm"));
    EXPECT_TRUE(QFileInfo(path).isFile());
}

TEST(PreviewFile, NeverReplacesAFileAlreadyThere) {
    QTemporaryDir dir;
    const QString existing = WriteBytes(dir.filePath("Untitled0~tps~.htm"), "mine\r\n\x01\xff");
    const QString first = CreatePreviewFile(dir.path());
    const QString second = CreatePreviewFile(dir.path());
    for (const QString& path : {first, second}) {
        EXPECT_NE(path, existing);
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(existing).absolutePath());
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Untitled0~tps~"));
        EXPECT_TRUE(path.endsWith(".htm"));
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(existing), QByteArray("mine\r\n\x01\xff"));
}

TEST(PreviewFile, ReadOnlyFolderGivesNoPathAndAReason) {
    QTemporaryDir dir;
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    Unprivileged guard;
    QString error;
    EXPECT_EQ(CreatePreviewFile(dir.path(), &error), "");
    EXPECT_FALSE(error.isEmpty());
}

TEST(PreviewFile, EncodingFollowsAnnouncementThenBytes) {
    EXPECT_EQ(PreviewEncoding("\xcf\xf0\xe8", "koi8-r", "windows-1251"), "koi8-r");
    EXPECT_EQ(PreviewEncoding("Привет", "", "windows-1251"), "UTF-8");
    EXPECT_EQ(PreviewEncoding("ascii", "", "windows-1251"), "UTF-8");
    EXPECT_EQ(PreviewEncoding("\xcf\xf0\xe8", "", "windows-1251"), "windows-1251");
}
