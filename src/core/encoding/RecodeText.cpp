/*
 * Recodes characters by recoding all 256 bytes once: each byte's character under the ANSI code
 * page maps to the character of its converted byte, and the text is then mapped one character at a
 * time.
 */
#include "core/encoding/RecodeText.h"

#include "core/encoding/CodePages.h"
#include "core/text/TextCodec.h"

#include <QHash>

QString RecodeText(const TCodePages& pages, const QString& text, const QString& fromName,
                   const QString& toName, const QString& ansiCodePage) {
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int n = 0; n < 256; ++n)
        everyByte[n] = char(n);
    const QString before = DecodeAnsi(everyByte, ansiCodePage);
    const QString after = DecodeAnsi(pages.Convert(everyByte, fromName, toName), ansiCodePage);
    QHash<char16_t, char16_t> map;
    for (qsizetype n = 0; n < before.size(); ++n)
        map.insert(before.at(n).unicode(), after.at(n).unicode());

    QString result = text;
    for (QChar& ch : result)
        ch = QChar(map.value(ch.unicode(), ch.unicode()));
    return result;
}
