#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One conversion table between a single-byte code page and the ANSI code page.
struct TCodePage {
    QString Name;
    // The byte of this code page that stands for each byte of the ANSI code page.
    std::array<quint8, 256> FromANSI{};
    // The ANSI byte that stands for each byte of this code page.
    std::array<quint8, 256> ToANSI{};
};

// The conversion tables of one folder, loaded once: every "*.ini" file there is a table named
// after the file, with the sections "FromANSI" and "ToANSI" of keys "0" to "255" (a missing or
// malformed key maps the byte to itself), and "Default.txt" says, in "number=name" lines, which
// table stands for which ANSI code page. Conversions between two other tables pass through ANSI.
class TCodePages {
public:
    // `ansiCodePage` is the number of the ANSI code page in use (1251 for windows-1251). A folder
    // without "Default.txt" gives no default name.
    TCodePages(const QString& folder, int ansiCodePage);

    std::vector<TCodePage> Pages;
    // The names of Pages, in the same order: the files sorted without regard to case.
    QStringList PageNames;
    // The lines of "Default.txt".
    QStringList Defaults;
    int AnsiCodePage = 0;

    // The table name "Default.txt" gives for AnsiCodePage; empty when it gives none.
    QString DefaultName() const;
    // The first table named `name`, ignoring case; nullptr when there is none.
    const TCodePage* FindPage(const QString& name) const;
    // Every byte of `text` converted from the code page `fromName` to `toName`; the default name
    // is the ANSI code page itself, whose table is never read. A name without a table leaves the
    // bytes as they are.
    QByteArray Convert(QByteArray text, const QString& fromName, const QString& toName) const;
};

// The Windows number of an ANSI code page name: "windows-1251", "cp1251" and "ibm866" give 1251
// and 866; 0 for a name without a number.
int CodePageNumber(const QString& codePageName);
