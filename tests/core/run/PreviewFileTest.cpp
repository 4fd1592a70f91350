/*
 * Checks preview files. CreatePreviewFile makes a new, uniquely named .htm file in a folder
 * without replacing any file, and IsPreviewFileName recognises exactly that name form.
 * TPreviewFiles keeps a list file of created paths so they can be removed singly, all together, or
 * after a crash. PreviewEncoding chooses the encoding a preview is read in.
 */
#include "core/run/PreviewFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"
#include "support/Unprivileged.h"

TEST(PreviewFile, TakesANameOfItsOwnEachTime) {
    QTemporaryDir dir;
    const QString first = CreatePreviewFile(dir.path());
    const QString second = CreatePreviewFile(dir.path());
    for (const QString& path : {first, second}) {
        EXPECT_EQ(QFileInfo(path).absolutePath(), dir.path());
        EXPECT_TRUE(IsPreviewFileName(QFileInfo(path).fileName())) << path.toStdString();
        EXPECT_TRUE(QFileInfo(path).isFile());
    }
    EXPECT_NE(first, second);
}

TEST(PreviewFile, OnlyTheProgramsOwnNamesArePreviewFileNames) {
    // The accepted form is 'Untitled0~tps~', a six-character tail such as a1B2c3, and '.htm'. An
    // empty or shorter tail, '.html', a prefix before the name or a slash in the tail are refused.
    for (const char* name : {"Untitled0~tps~a1B2c3.htm", "Untitled0~tps~ZZZZZZ.htm"})
        EXPECT_TRUE(IsPreviewFileName(name)) << name;
    for (const char* name :
         {"Untitled0~tps~.htm", "Untitled0~tps~a1B2c.htm", "Untitled0~tps~a1B2c3.html",
          "xUntitled0~tps~a1B2c3.htm", "Untitled0~tps~a1/2c3.htm", "page.php", ""})
        EXPECT_FALSE(IsPreviewFileName(name)) << name;
}

// The list of preview files in a home, and a site folder beside it.
struct PreviewList {
    QTemporaryDir dir;
    QString list = dir.filePath("home/PreviewFiles.txt");
    QString site = dir.filePath("site");
    PreviewList() { QDir().mkpath(dir.filePath("home")); }
    QStringList SiteFiles() const {
        // System is included so dangling links are listed as well; names come sorted.
        QStringList names = QDir(site).entryList(
            QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        return names;
    }
};

TEST(PreviewFile, ListedFilesGoWhenRemovedAndAllAtTheEnd) {
    PreviewList t;
    TPreviewFiles files(t.list);
    WriteBytes(t.site + "/page.php", "<?php");
    const QString a = files.Create(t.site);
    const QString b = files.Create(t.site);
    // One full path per line, in creation order, with no trailing newline.
    EXPECT_EQ(QString::fromUtf8(ReadBytes(t.list)), a + "\n" + b);
    files.Remove(a);
    EXPECT_EQ(QString::fromUtf8(ReadBytes(t.list)), b);
    EXPECT_FALSE(QFileInfo::exists(a));
    files.Create(t.site);
    // Removes every listed file and then the list itself, so only page.php stays.
    files.RemoveAll();
    EXPECT_EQ(t.SiteFiles(), QStringList{"page.php"});
    EXPECT_FALSE(QFileInfo::exists(t.list));
}

TEST(PreviewFile, LeftoversOfACrashGoOnlyWhenTheyStillHaveTheProgramsOwnName) {
    PreviewList t;
    QString left;
    {
        TPreviewFiles crashed(t.list);
        left = crashed.Create(t.site);
        WriteBytes(left, "half a page");
    } // no RemoveAll: the program ended without cleaning up
    const QString mine = WriteBytes(t.site + "/page.php", "<?php");
    const QString fixedName = WriteBytes(t.site + "/Untitled0~tps~.htm", "the user's own");
    const QString folder = t.site + "/Untitled0~tps~Folder.htm";
    QDir().mkpath(folder);
    const QString link = t.site + "/Untitled0~tps~LinkMe.htm";
    QFile::link(mine, link);
    // The list also names files the program did not make, as a damaged list could.
    WriteBytes(t.list,
               QStringList{left, mine, fixedName, folder, link, "", "/"}.join('\n').toUtf8());
    // Only regular files with a preview name are removed. The fixed name without a tail, a folder
    // and a link named like previews, the user's page, an empty line and '/' are all left, and the
    // list file is deleted.
    TPreviewFiles(t.list).RemoveLeftovers();
    EXPECT_EQ(t.SiteFiles(), QStringList({"Untitled0~tps~.htm", "Untitled0~tps~Folder.htm",
                                          "Untitled0~tps~LinkMe.htm", "page.php"}));
    EXPECT_EQ(ReadBytes(mine), "<?php");
    EXPECT_FALSE(QFileInfo::exists(t.list));
}

TEST(PreviewFile, NeverReplacesAFileAlreadyThere) {
    QTemporaryDir dir;
    // Already holds the base name without a tail; its bytes, CR LF and non-text ones included,
    // must survive both creations.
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
    // Read and execute only, so nothing can be created inside.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    Unprivileged guard;
    QString error;
    // Failure gives an empty path and fills the optional error text.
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
    // An announced charset wins whatever the bytes. Without one, UTF-8 text, plain ASCII and an
    // empty file give UTF-8, and the remaining bytes fall back to the default passed last. The
    // long case puts 65535 'a's first, so the two-byte UTF-8 letter starts in the last byte of a
    // 64 KiB chunk.
    for (const auto& c : cases) {
        const QString path = WriteBytes(dir.filePath("out.htm"), c.bytes);
        EXPECT_EQ(PreviewEncoding(path, c.announced, "windows-1251"), c.encoding)
            << c.bytes.left(20).toStdString();
    }
}
