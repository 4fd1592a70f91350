/*
 * Tests the text layer. It covers splitting lines and joining them with CRLF, and decoding with
 * encoding detection: UTF-8 with and without a BOM, code pages, UTF-16 found by its BOM, and
 * binary files. It also covers the Russian messages given when a read fails, and atomic writes
 * that keep permissions or leave the old file. The round trips require EncodeText to give back
 * exactly the bytes that were decoded.
 */
#include "core/text/TextCodec.h"
#include "core/text/AtomicFile.h"
#include "core/text/CrLfText.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/Unprivileged.h"

namespace {

// A failed open fails the test, and the function then returns empty bytes.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

} // namespace

// "\r\n", "\n" and "\r" each end one line, and a final line end makes no empty last line:
// "a\r\r\nb" gives "a", "", "b".
TEST(TextCodec, SplitLinesOnEveryLineEndWithoutEmptyLastLine) {
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(TextCodec, JoinEndsEveryLineWithCrLf) {
    EXPECT_EQ(JoinLinesCrLf({"a", "b"}), QString("a\r\nb\r\n"));
    // An empty list joins to an empty string, not to "\r\n".
    EXPECT_EQ(JoinLinesCrLf({}), QString());
}

TEST(TextCodec, WithCrLfLineEndsKeepsATextInThatFormUncopied) {
    // Each text must equal its split and join: "a\r" becomes "a\r\n", "\n" becomes "\r\n", and ""
    // stays "".
    for (const QString text : {"", "a", "a\r\n", "a\r\nb\nc\rd", "a\n\n", "\r\n", "a\r\r\nb",
                               "a\r\nb\r\n", "a\r", "\n", "a\r\nb"})
        EXPECT_EQ(WithCrLfLineEnds(text), JoinLinesCrLf(SplitLines(text))) << text.toStdString();
    const QString crLf = "<?php\r\n$a = 1;\r\n";
    // Text already in CRLF form comes back sharing its data, so no copy is made.
    EXPECT_TRUE(WithCrLfLineEnds(crLf).isSharedWith(crLf));
}

TEST(TextCodec, Utf8IsDetectedAndKeepsItsBom) {
    const QByteArray cyrillic = QString("Привет, мир").toUtf8();
    DecodedText plain = DecodeText(cyrillic);
    EXPECT_EQ(plain.encoding.kind, TextEncoding::Kind::Utf8);
    EXPECT_FALSE(plain.encoding.bom);
    EXPECT_EQ(plain.text, QString("Привет, мир"));
    // Encoding again reproduces the original bytes exactly.
    EXPECT_EQ(EncodeText(plain.text, plain.encoding), cyrillic);

    // The BOM is recorded in encoding.bom and written back on encoding.
    const QByteArray withBom = QByteArray("\xEF\xBB\xBF") + cyrillic;
    DecodedText bom = DecodeText(withBom);
    EXPECT_TRUE(bom.encoding.bom);
    EXPECT_EQ(bom.text, QString("Привет, мир"));
    EXPECT_EQ(EncodeText(bom.text, bom.encoding), withBom);
}

TEST(TextCodec, AnsiRoundTripsEveryByte) {
    QByteArray all;
    // Every byte value from 0 to 255 is present once.
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The code page is given explicitly; each one must turn every byte into exactly one character
    // and back.
    for (const char* codePage : {"windows-1251", "KOI8-R", "IBM866"}) {
        DecodedText decoded = DecodeText(all, codePage);
        EXPECT_EQ(decoded.encoding.kind, TextEncoding::Kind::Ansi) << codePage;
        EXPECT_EQ(decoded.text.size(), 256) << codePage;
        EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), all) << codePage;
    }
}

TEST(TextCodec, Utf16WithItsBomRoundTrips) {
    // The text holds a surrogate pair and a U+FEFF in the middle, which must remain a character
    // and not be taken for a BOM.
    const QString text = QString("<?php\r\necho \"Привет 😀\";\n") + QChar(0xFEFF) + "x\n";
    struct Case {
        QStringConverter::Encoding encoding;
        TextEncoding::Kind kind;
        QByteArray bom;
    } cases[] = {{QStringConverter::Utf16LE, TextEncoding::Kind::Utf16Le, "\xFF\xFE"},
                 {QStringConverter::Utf16BE, TextEncoding::Kind::Utf16Be, "\xFE\xFF"}};
    for (const Case& c : cases) {
        QStringEncoder encoder(c.encoding);
        // The BOM is put in front by hand.
        const QByteArray bytes = c.bom + QByteArray(encoder.encode(text));
        const DecodedText decoded = DecodeText(bytes);
        EXPECT_EQ(decoded.encoding.kind, c.kind);
        EXPECT_TRUE(decoded.encoding.bom);
        EXPECT_FALSE(decoded.binary);
        EXPECT_EQ(decoded.text, text);
        EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), bytes);
    }
}

TEST(TextCodec, ZeroBytesMakeAFileBinaryOnlyWhenItIsNoUtfText) {
    // UTF-8 with zero bytes is still text, zero characters and all.
    static const char kNul[] = "<?php\necho \"a\";\0\0 hidden\nsecond line\n";
    // The length drops only the terminating zero and keeps the embedded zeros, which a constructor
    // that scans for the end would cut off.
    const QByteArray nul(kNul, sizeof kNul - 1);
    const DecodedText utf8 = DecodeText(nul);
    EXPECT_EQ(utf8.encoding.kind, TextEncoding::Kind::Utf8);
    EXPECT_FALSE(utf8.binary);
    // The text is all ASCII, so one character per byte, the zeros included.
    EXPECT_EQ(utf8.text.size(), nul.size());
    EXPECT_EQ(EncodeText(utf8.text, utf8.encoding), nul);

    // Not UTF-8, not UTF-16 (an odd length, a lone surrogate): binary, every byte kept.
    for (const QByteArray& bytes :
         {QByteArray::fromHex("7f454c46020100fffe80"), QByteArray::fromHex("fffe610062"),
          QByteArray::fromHex("fffe00d80000")}) {
        // Each of the three must be marked binary and must still encode back to the same bytes.
        const DecodedText binary = DecodeText(bytes);
        EXPECT_TRUE(binary.binary) << bytes.toHex().toStdString();
        EXPECT_EQ(binary.encoding.kind, TextEncoding::Kind::Ansi);
        EXPECT_EQ(EncodeText(binary.text, binary.encoding), bytes);
    }
    // Without a zero byte a file that is not UTF-8 is code-page text, as it always was.
    EXPECT_FALSE(DecodeText("\xcf\xf0\xe8").binary);
}

TEST(TextCodec, AFileThatCannotBeReadSaysWhyInRussian) {
    QTemporaryDir dir;
    // Returns the message of the runtime_error, or an empty string when the read succeeded.
    const auto failure = [](const QString& path) {
        try {
            ReadTextFile(path);
        } catch (const std::runtime_error& error) {
            return QString::fromStdString(error.what());
        }
        return QString();
    };
    EXPECT_EQ(failure(dir.filePath("missing.php")),
              QString("Не удалось прочитать файл \"%1\": файл или папка не найдены")
                  .arg(dir.filePath("missing.php")));
    // A folder gets its own reason, apart from a missing path.
    EXPECT_EQ(failure(dir.path()),
              QString("Не удалось прочитать файл \"%1\": по этому пути находится папка, а не файл")
                  .arg(dir.path()));
}

TEST(TextCodec, APipeOrADeviceIsRefusedWithoutWaiting) {
    // Opening a pipe would wait for a writer, and a device might never end.
    QTemporaryDir dir;
    // A named pipe, and a device reached through a symbolic link, so the check has to look at what
    // the link points to.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero")));
    // Both readers: a text file's and a document's.
    const std::function<void(const QString&)> readers[] = {
        [](const QString& path) { ReadTextFile(path); },
        [](const QString& path) { ReadEditorText(path); }};
    for (const auto& read : readers)
        for (const char* name : {"pipe", "zero"}) {
            const QString path = dir.filePath(QString::fromLatin1(name));
            try {
                read(path);
                // Reaching this line means the read was not refused.
                ADD_FAILURE() << name << " was read";
            } catch (const std::runtime_error& error) {
                EXPECT_EQ(QString::fromStdString(error.what()),
                          QString("Не удалось прочитать файл \"%1\": по этому пути находится канал "
                                  "или устройство, а не файл")
                              .arg(path))
                    << name;
            }
        }
}

TEST(TextCodec, Cp1251CyrillicDecodes) {
    const QByteArray bytes("\xcf\xf0\xe8\xe2\xe5\xf2"); // "Привет" in windows-1251
    DecodedText decoded = DecodeText(bytes);
    EXPECT_EQ(decoded.text, QString("Привет"));
    // No code page is passed, and the bytes are taken as windows-1251.
    EXPECT_EQ(decoded.encoding, TextEncoding::ansi("windows-1251"));
}

TEST(AtomicFile, ReplacesContentAndKeepsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    WriteFileAtomically(path, "old");
    // The executable bit is set between the writes and must survive the replacement.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(ReadAll(path), QByteArray("new"));
    EXPECT_TRUE(QFile::permissions(path) & QFile::ExeOwner);
}

TEST(AtomicFile, RefusedWriteThrowsAndLeavesOldFile) {
    QTemporaryDir dir;
    const QString sub = dir.filePath("ro");
    QDir().mkdir(sub);
    const QString path = sub + "/a.txt";
    WriteFileAtomically(path, "old");
    const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // The outer folder stays writable, while the inner one is made read-only.
    QFile::setPermissions(dir.path(), readOnly | QFile::WriteOwner);
    QFile::setPermissions(sub, readOnly);
    {
        Unprivileged guard;
        // The read-only folder makes the write throw FileWriteError.
        EXPECT_THROW(WriteFileAtomically(path, "new"), FileWriteError);
    }
    // The old content is still there after the refusal.
    EXPECT_EQ(ReadAll(path), QByteArray("old"));
    // Write permission is given back, so the temporary folder can be removed.
    QFile::setPermissions(sub, readOnly | QFile::WriteOwner);
}
