#include "core/php/CodeText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/Unprivileged.h"

TEST(CodeText, EveryLineEndsWithCrLfAsTheEditorJoinsThem) {
    const QByteArray cases[] = {
        "",      "a",    "a\n",      "a\r\n",  "a\r",        "a\nb", "a\r\nb\nc\rd",
        "a\n\n", "\r\n", "a\r\r\nb", "\n\n\n", "x\r\n\r\ny",
    };
    for (const QByteArray& bytes : cases) {
        // The same as decoding, splitting and joining the lines, which is how the editor loads.
        const QByteArray expected = JoinLinesCrLf(SplitLines(DecodeText(bytes).text)).toUtf8();
        EXPECT_EQ(EndLinesWithCrLf(bytes), expected) << bytes.toStdString();
        EXPECT_EQ(CodeText(bytes), expected) << bytes.toStdString();
        EXPECT_GE(CodeText(bytes).capacity(), expected.size() + 2);
    }
}

TEST(CodeText, DecodesLikeTheEditor) {
    const QByteArray utf8 = QString("<?php $я = 'ж';").toUtf8();
    EXPECT_EQ(CodeText("\xEF\xBB\xBF" + utf8), utf8 + "\r\n");
    // Not UTF-8: windows-1251, turned into UTF-8 for the parser.
    EXPECT_EQ(CodeText("<?php $x = '\xC0\xE1';"), QString("<?php $x = 'Аб';\r\n").toUtf8());
    // Bytes that look almost like UTF-8 follow the same rule as documents.
    for (const QByteArray& bytes : {QByteArray("\xED\xA0\x80"), QByteArray("\xC0\xAF"),
                                    QByteArray("\xF8\x88\x80\x80\x80"), QByteArray("a\xE2\x82")}) {
        EXPECT_EQ(CodeText(bytes), (DecodeText(bytes).text + "\r\n").toUtf8());
    }
}

TEST(CodeText, ReadsOnlyReadableRegularFiles) {
    QTemporaryDir dir;
    const QString file = dir.filePath("a.php");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?php\n$a = 1;");
    out.close();
    EXPECT_EQ(ReadCodeText(file), QByteArray("<?php\r\n$a = 1;\r\n"));

    EXPECT_FALSE(ReadCodeText(dir.filePath("missing.php")));
    EXPECT_FALSE(ReadCodeText(dir.path()));
    EXPECT_FALSE(ReadCodeText("/dev/zero"));
    const QString fifo = dir.filePath("fifo.php");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_FALSE(ReadCodeText(fifo)); // would block until a writer came

    // The unprivileged user, whose group stays root's, may enter the folder but not read the file.
    ASSERT_TRUE(QFile::setPermissions(
        dir.path(), QFile::permissions(dir.path()) | QFileDevice::ReadGroup |
                        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    Unprivileged guard;
    EXPECT_FALSE(ReadCodeText(file));
}
