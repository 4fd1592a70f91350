#include "core/run/PreviewFile.h"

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
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        QString announced, encoding;
    } cases[] = {
        {"\xcf\xf0\xe8", "koi8-r", "koi8-r"},
        {"Привет", "", "UTF-8"},
        {"ascii", "", "UTF-8"},
        {"", "", "UTF-8"},
        {"\xcf\xf0\xe8\xe2\xe5\xf2", "", "windows-1251"},
        // a multi-byte letter across the reader's chunk boundary
        {QByteArray(64 * 1024 - 1, 'a') + "Ж", "", "UTF-8"},
    };
    for (const auto& c : cases) {
        const QString path = WriteBytes(dir.filePath("out.htm"), c.bytes);
        EXPECT_EQ(PreviewEncoding(path, c.announced, "windows-1251"), c.encoding)
            << c.bytes.left(20).toStdString();
    }
}
