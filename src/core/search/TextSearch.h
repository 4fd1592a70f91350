#pragma once

#include "core/search/BytePattern.h"
#include "core/search/ResultRec.h"
#include "core/text/LineBreaks.h"
#include "core/text/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

// The bytes that may stand next to a whole-word hit: blanks, line breaks and the punctuation
// !"'()*+,-./:;=?[\]^{|}. Letters, digits, "_", "$", "#", "%", "&", "<", ">", "@", "`", "~" and
// every non-ASCII character belong to words.
bool IsWordDelimiter(unsigned char byte);

// A file holding a zero byte (UTF-16 text, most binary files) is not text to search.
bool HasNullBytes(const QByteArray& bytes);

// Thrown when the replacement cannot be written in the file's code page.
class UnencodableReplacement : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds or replaces one text in the bytes of a file. Occurrences never overlap; the whole-word
// test looks at the file's characters right before and after each occurrence. Lines and
// columns count characters, every kind of line break ending a line. Files are decoded as the
// editor decodes them (UTF-16 with its byte order mark, UTF-8, else the ANSI code page); an ASCII
// text without line breaks is looked for in the raw bytes of UTF-8 and code-page files, which
// are the same in both.
class TextSearch {
public:
    // A file without any line break gets `newLineBreak` after its last line when rewritten.
    TextSearch(const QString& searchText, bool matchCase, bool wholeWords,
               const QString& replaceText = {}, const QString& ansiCodePage = kDefaultAnsiCodePage,
               LineBreak newLineBreak = LineBreak::Lf);

    // The hits in a file's bytes; none when the text is empty or the file holds a zero byte (a
    // zero character, in UTF-16 text).
    QList<TResultHit> FindInText(const QByteArray& fileBytes) const;

    struct Replaced {
        // The new file in its old encoding, every line ended with its most frequent line break,
        // the last one included.
        QByteArray Bytes;
        int Count = 0; // 0: nothing to write
    };
    // Replaces every hit. Throws UnencodableReplacement when the file's code page cannot hold
    // the replacement.
    Replaced ReplaceInText(const QByteArray& fileBytes) const;

private:
    // The file's own bytes are searched, not its decoded text.
    bool SearchesRawBytes(const QByteArray& fileBytes) const;

    BytePattern m_pattern;
    bool m_wholeWords;
    bool m_rawBytes; // the text can be looked for in the file's own bytes
    QString m_ansiCodePage;
    LineBreak m_newLineBreak;
    QByteArray m_replaceUtf8;
    QByteArray m_replaceAnsi;
    bool m_replaceAnsiValid = true;
};
