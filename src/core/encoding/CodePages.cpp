/*
 * Loads the code pages of a folder, each "*.ini" file being one 256-byte table pair, and converts
 * bytes between them through the ANSI page. DefaultName finds the system's ANSI page name by its
 * number in "Default.txt". Convert maps a source page to ANSI with its ToANSI table, then maps to
 * the target with its FromANSI table. An unknown page name leaves its step out.
 */
#include "core/encoding/CodePages.h"

#include "core/settings/IniFile.h"
#include "core/text/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace {

TCodePage LoadPage(const QString& path) {
    TCodePage page;
    page.Name = QFileInfo(path).completeBaseName();
    IniFile(path).Read([&page](const IniFile& ini) {
        for (int n = 0; n < 256; ++n) {
            const QString key = QString::number(n);
            // A missing key maps the byte to itself, and & 0xFF keeps any value in byte range: 300
            // becomes 44.
            page.FromANSI[n] = quint8(ini.ReadInteger(QStringLiteral("FromANSI"), key, n) & 0xFF);
            page.ToANSI[n] = quint8(ini.ReadInteger(QStringLiteral("ToANSI"), key, n) & 0xFF);
        }
    });
    return page;
}

QStringList ReadDefaults(const QString& path) {
    try {
        return SplitLines(ReadTextFile(path).text);
    } catch (const std::runtime_error&) {
        return {}; // no "Default.txt": no default name
    }
}

// The bytes of `text` through one of the page's tables; no page leaves them as they are.
void Apply(QByteArray& text, const TCodePage* page, std::array<quint8, 256> TCodePage::*table) {
    if (!page)
        return;
    const std::array<quint8, 256>& map = page->*table;
    for (char& byte : text)
        byte = char(map[quint8(byte)]);
}

} // namespace

TCodePages::TCodePages(const QString& folder, int ansiCodePage)
    : Defaults(ReadDefaults(folder + QStringLiteral("/Default.txt"))), AnsiCodePage(ansiCodePage) {
    const QDir dir(folder);
    QStringList paths;
    for (const QFileInfo& file : dir.entryInfoList({QStringLiteral("*.ini")}, QDir::Files))
        paths << file.absoluteFilePath();
    // Pages are listed in case-insensitive file path order, and PageNames follows the same order.
    std::sort(paths.begin(), paths.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    for (const QString& path : paths) {
        Pages.push_back(LoadPage(path));
        PageNames << Pages.back().Name;
    }
}

QString TCodePages::DefaultName() const {
    const QString number = QString::number(AnsiCodePage);
    for (const QString& line : Defaults) {
        const qsizetype eq = line.indexOf(u'=');
        // A line such as "1251 = name" matches when the part before the first "=" equals the
        // number, ignoring blanks.
        if (eq >= 0 && line.left(eq).trimmed().compare(number, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1).trimmed();
    }
    return {};
}

const TCodePage* TCodePages::FindPage(const QString& name) const {
    const auto found = std::find_if(Pages.begin(), Pages.end(), [&name](const TCodePage& page) {
        return page.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == Pages.end() ? nullptr : &*found;
}

QByteArray TCodePages::Convert(QByteArray text, const QString& fromName,
                               const QString& toName) const {
    const QString ansi = DefaultName();
    // Names are compared exactly here, but looked up ignoring case. With no "Default.txt" the ANSI
    // name is empty, so any page name other than an empty one takes both steps.
    if (fromName != ansi)
        Apply(text, FindPage(fromName), &TCodePage::ToANSI);
    // From ANSI: only the target's FromANSI step runs. To ANSI from another page: only the
    // source's ToANSI step runs. Between two other pages both steps run, source then target.
    if (fromName == ansi || toName != ansi)
        Apply(text, FindPage(toName), &TCodePage::FromANSI);
    return text;
}

int CodePageNumber(const QString& codePageName) {
    static const QRegularExpression numbered(QStringLiteral("^(?:windows-|cp|ibm)(\\d+)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = numbered.match(codePageName.trimmed());
    // "windows-1251" gives 1251, " CP866 " gives 866 once trimmed, and any other name gives 0.
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}
