#pragma once

#include "core/text/LineBreaks.h"
#include "core/text/TextCodec.h"

#include <QByteArray>
#include <QIODevice>

// Every CR LF, lone LF and lone CR made a CR LF, and a CR LF added after a last line without one.
// Room for two more bytes is kept, so the parser can append its end marker without copying.
QByteArray EndLinesWithCrLf(QByteArray bytes);

// What ReadUtf8WithCrLf made of a file.
struct TCrLfRead {
    enum class Outcome { Read, NotUtf8, Failed };
    Outcome Result = Outcome::Failed;
    QByteArray Text; // Read: the text, every line break a CR LF, a byte order mark dropped
    bool Bom = false;
    LineBreakCounts LineBreaks; // Read: the line breaks the file had
};

// Reads the rest of `file`, `size` bytes long as far as is known, as UTF-8 text with its line
// breaks made CR LF: each byte is checked and copied once, into its place, through a piece of
// memory that stays in the cache. Stops at the first byte that is not UTF-8 (NotUtf8) or at a
// read error (Failed); the file is then left where it got to.
TCrLfRead ReadUtf8WithCrLf(QIODevice& file, qint64 size);

// A file's text as the editor holds it: UTF-8, lines joined by CR LF and no line break after the
// last one (a binary file's bytes as they are), with what a save needs to write it back: the
// encoding, as DecodeText decides it, and the line breaks the file had.
struct TEditorText {
    QByteArray Utf8;
    TextEncoding Encoding;
    bool Binary = false;
    LineBreakCounts LineBreaks;
};
// The text of a file decoded whole.
TEditorText EditorTextOf(const DecodedText& decoded);
// The file at `path` as ReadTextFile and EditorTextOf would give it; a UTF-8 file is read in one
// pass. Throws std::runtime_error, as ReadTextFile, when the file cannot be read.
TEditorText ReadEditorText(const QString& path, const QString& ansiCodePage = kDefaultAnsiCodePage);
