#pragma once

#include <QString>
#include <QStringList>

// The lines of a list file of the "Patterns" folder ("AComplete.dci", "ACorrect.dci"): read in
// the ANSI code page unless the bytes are UTF-8 or UTF-16; a missing or unreadable file reads
// as no lines.
QStringList ReadPatternLines(const QString& path, const QString& ansiCodePage);

// Writes `lines`, each followed by CR LF, atomically, in the ANSI code page unless its bytes
// would not read back the same (EncodeTextReadingBack). A missing folder is made first. Throws
// FileWriteError when the write is refused.
void WritePatternLines(const QString& path, const QStringList& lines, const QString& ansiCodePage);

// A text's lines at every CR LF, LF or lone CR, a line end at the very end giving an empty last
// line ("" gives one empty line).
QStringList TextLines(const QString& text);
