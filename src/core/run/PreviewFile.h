#pragma once

#include <QString>

// The name the preview output gets in the document's folder when no file of that name is there.
inline const QString kPreviewFileName = QStringLiteral("Untitled0~tps~.htm");

// Creates a new, empty preview output file in `folder` and returns its path. The file gets
// kPreviewFileName when that name is free, otherwise a unique name beside it, so a file already
// there (the user's own, or another preview's) is never replaced. Returns an empty path and sets
// `error` when the folder refuses the file.
QString CreatePreviewFile(const QString& folder, QString* error = nullptr);

// The text encoding the browser should assume for output that names none in its markup: the
// charset the interpreter announced, else UTF-8 when the start of the file (a few megabytes) is
// valid UTF-8, else the ANSI code page.
QString PreviewEncoding(const QString& outputFile, const QString& announcedCharset,
                        const QString& ansiCodePage);
