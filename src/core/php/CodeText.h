#pragma once

#include "core/text/CrLfText.h"
#include "core/text/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The text of a PHP file as the editor loads it, in UTF-8: decoded (UTF-8, a BOM dropped, else
// the ANSI code page) and every line ended with CR LF. Room for two more bytes is kept, so the
// parser can append its end marker without copying the text.
QByteArray CodeText(QByteArray bytes, const QString& ansiCodePage = kDefaultAnsiCodePage);

// CodeText of a regular file; nullopt when the path is no regular file or cannot be read.
std::optional<QByteArray> ReadCodeText(const QString& path,
                                       const QString& ansiCodePage = kDefaultAnsiCodePage);
