#include "core/text/CrLfText.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

#include "support/Files.h"

namespace {

// How the editor loaded a file before it read pieces: decode, split the lines, join them again.
QByteArray JoinedThroughLines(const QByteArray& bytes) {
    return SplitLines(DecodeText(bytes).text).join(QStringLiteral("\r\n")).toUtf8();
}

// The bytes of a literal that may hold zero bytes.
template <std::size_t N> QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

// What reading `bytes` from a file must give, as the document's loading decided it before it
// read UTF-8 in pieces.
void ExpectReadAsDecoded(const QString& path, const QByteArray& bytes) {
    const TEditorText text = ReadEditorText(path);
    const DecodedText decoded = DecodeText(bytes);
    const QString label = QString::fromLatin1(bytes.left(40).toHex());
    ASSERT_EQ(text.Utf8, decoded.binary ? decoded.text.toUtf8() : JoinedThroughLines(bytes))
        << label.toStdString();
    EXPECT_EQ(text.Encoding, decoded.encoding) << label.toStdString();
    EXPECT_EQ(text.Binary, decoded.binary) << label.toStdString();
    EXPECT_EQ(text.LineBreaks, CountLineBreaks(decoded.text)) << label.toStdString();
}

// Texts whose line ends, characters and byte order mark fall on every side of a piece's end.
std::vector<QByteArray> TextsAcrossPieces() {
    constexpr qsizetype kPiece = qsizetype{64} << 10;
    std::vector<QByteArray> texts{
        "", "a", "a\n", "\r\n", "a\rb\r", "\xEF\xBB\xBF", "\xEF\xBB\xBFx\ny", "\n\n\r\r\n"};
    const QByteArray tails[] = {"\r\nz", "\rz", "\nz", "\r", "ж\r\n", "€", "😀\n", "\r\r\n\n"};
    for (qsizetype shift = 0; shift < 5; ++shift)
        for (const QByteArray& tail : tails) {
            QByteArray text(kPiece - shift, 'x');
            for (qsizetype i = 100; i < text.size(); i += 100)
                text[i] = '\n';
            texts.push_back(text + tail + QByteArray(kPiece, 'y') + tail);
        }
    return texts;
}

} // namespace

TEST(CrLfText, AFileReadInPiecesIsTheTextOfItsLinesJoinedWithCrLf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.php");
    for (const QByteArray& bytes : TextsAcrossPieces()) {
        WriteBytes(path, bytes);
        ExpectReadAsDecoded(path, bytes);
    }
}

TEST(CrLfText, ZeroBytesUtf16AndBinaryFilesReadAsWhenDecodedWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    const QByteArray cases[] = {
        Bytes("a\0b\r\nc\0\n"),                                       // UTF-8 with zero bytes
        Bytes("\xC0\0\xE1\r\n\n\r\x01\xFF"),                          // code page with zero bytes
        Bytes("\xFF\xFE\x61\0\r\0\n\0b\0\n\0"),                       // UTF-16 LE
        Bytes("\xFE\xFF\0a\0\r\0b"),                                  // UTF-16 BE
        Bytes("\xFF\xFE\x01"),                                        // a broken UTF-16 mark
        Bytes("\xEF\xBB\xBFx\r\ny\rz\n\n"),                           // UTF-8 with its mark
        QByteArray(70000, '\n') + "\r\n\r" + QByteArray(70000, '\r'), // line breaks alone
    };
    for (const QByteArray& bytes : cases) {
        WriteBytes(path, bytes);
        ExpectReadAsDecoded(path, bytes);
    }
}

TEST(CrLfText, AFileThatStopsBeingUtf8LateIsDecodedWholeInItsCodePage) {
    QTemporaryDir dir;
    // Valid UTF-8 for three pieces, then a windows-1251 "Аб" and a UTF-8 sequence cut short.
    for (const QByteArray& tail : {QByteArray("\xC0\xE1\r\n"), QByteArray("\xD0")}) {
        const QByteArray bytes = QByteArray(200000, 'x') + "\nж\n" + tail;
        const QString path = WriteBytes(dir.filePath("cp.php"), bytes);
        const TEditorText text = ReadEditorText(path);
        EXPECT_EQ(text.Utf8, JoinedThroughLines(bytes));
        EXPECT_EQ(text.Encoding, TextEncoding::ansi(kDefaultAnsiCodePage));
    }

    QBuffer buffer;
    buffer.setData(QByteArray("ok\n\xFF"));
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const TCrLfRead read = ReadUtf8WithCrLf(buffer, buffer.size());
    EXPECT_EQ(read.Result, TCrLfRead::Outcome::NotUtf8);
    EXPECT_TRUE(read.Text.isEmpty());
}

TEST(CrLfText, AFileThatCannotBeReadThrows) {
    QTemporaryDir dir;
    EXPECT_THROW(ReadEditorText(dir.filePath("missing.php")), std::runtime_error);
    EXPECT_THROW(ReadEditorText(dir.path()), std::runtime_error);
}
