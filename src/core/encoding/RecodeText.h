#pragma once

#include <QString>

class TCodePages;

// Converts a text held as Unicode the way `pages` converts bytes: each character the ANSI code
// page `ansiCodePage` holds stands for its byte there, that byte is converted from `fromName` to
// `toName`, and the result is read back through the ANSI code page. A character the code page
// cannot hold stays as it is, so nothing the user typed is lost.
QString RecodeText(const TCodePages& pages, const QString& text, const QString& fromName,
                   const QString& toName, const QString& ansiCodePage);
