/*
 * Checks that LoadFile reads a file from an opened folder whole into a QByteArray, taking a buffer
 * by move and giving its storage back in Bytes, and that it sets Loaded, Path and Error. Each test
 * writes into a fresh temporary folder. The size and storage tests pass one buffer from load to
 * load. The pipe and missing-file tests show that a skipped entry has an empty Error and a failed
 * one a non-empty Error.
 */
#include "core/search/LoadedFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class Folder {
public:
    // Ends in a slash, because the loaded Path is expected to be this text followed by the file
    // name.
    QString Path() const { return m_dir.path() + "/"; }
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path() + name);
        // A fatal assertion here returns only from Write, so the calling test goes on and fails
        // later at its own checks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(LoadedFile, ReadsFilesOfEverySizeWhole) {
    const Folder folder;
    // Around the first read's storage, its doublings and the move to huge pages; the one buffer
    // goes from file to file, back to a small one at the end.
    QByteArray buffer;
    for (const qsizetype size :
         {0LL, 1LL, 65535LL, 65536LL, 524287LL, 524288LL, 1048576LL, 1048577LL, 3000000LL, 1LL}) {
        QByteArray bytes(size, 'x');
        // Making the last byte differ means a load that loses or shifts the file's end cannot
        // still compare equal.
        if (size > 0)
            bytes[size - 1] = 'y';
        folder.Write("f.txt", bytes);
        LoadedFile file = LoadFile(OpenFolder(folder.Path()), "f.txt", std::move(buffer));
        ASSERT_TRUE(file.Loaded) << size;
        EXPECT_EQ(file.Bytes, bytes) << size;
        EXPECT_EQ(file.Path, folder.Path() + "f.txt");
        buffer = std::move(file.Bytes);
    }
}

TEST(LoadedFile, LargeFilesOneAfterAnotherKeepTheirStorage) {
    const Folder folder;
    QByteArray buffer;
    const char* storage = nullptr;
    for (const char fill : {'a', 'b', 'c'}) {
        const QByteArray bytes(1500000, fill);
        folder.Write("f.txt", bytes);
        LoadedFile file = LoadFile(OpenFolder(folder.Path()), "f.txt", std::move(buffer));
        ASSERT_TRUE(file.Loaded);
        EXPECT_EQ(file.Bytes, bytes);
        if (storage) {
            // Equal pointers show that the second and third loads reused the storage of the first
            // one.
            EXPECT_EQ(file.Bytes.constData(), storage) << fill;
        }
        storage = file.Bytes.constData();
        buffer = std::move(file.Bytes);
    }
}

TEST(LoadedFile, APipeOrADeviceInAFilesPlaceIsSkippedWithoutWaiting) {
    const Folder folder;
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.Path() + "pipe").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", folder.Path() + "zero"));
    for (const char* name : {"pipe", "zero"}) {
        const LoadedFile file = LoadFile(OpenFolder(folder.Path()), name);
        EXPECT_FALSE(file.Loaded) << name;
        // Loaded false with an empty Error marks the entry as skipped, unlike the missing file
        // below, which carries a reason.
        EXPECT_TRUE(file.Error.isEmpty()) << name;
    }
}

TEST(LoadedFile, AMissingFileSaysWhy) {
    const Folder folder;
    const LoadedFile file = LoadFile(OpenFolder(folder.Path()), "gone.txt");
    EXPECT_FALSE(file.Loaded);
    EXPECT_FALSE(file.Error.isEmpty());
}
