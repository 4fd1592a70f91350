/*
 * Counts, names, parses and rewrites the three line ends LF, CR LF and CR. One counting loop
 * serves both UTF-16 text and bytes. WithLineBreaks rewrites every line end of a byte text, and
 * EndLinesWith also ends an unended last line, handing the CR LF case to EndLinesWithCrLf. The
 * setting functions map the names "LF", "CRLF" and "CR" to and from the enum.
 */
#include "core/text/LineBreaks.h"

#include "core/text/CrLfText.h"

namespace {

// A CR directly followed by LF is counted once as CR LF and the LF is skipped: "a\r\r\nb\n" gives
// one Cr, one CrLf and one Lf.
template <class Char> LineBreakCounts Count(const Char* data, qsizetype size) {
    LineBreakCounts counts;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == Char('\n')) {
            ++counts.Lf;
        } else if (data[i] == Char('\r')) {
            if (i + 1 < size && data[i + 1] == Char('\n')) {
                ++counts.CrLf;
                ++i;
            } else {
                ++counts.Cr;
            }
        }
    }
    return counts;
}

} // namespace

LineBreak LineBreakCounts::MostFrequent(LineBreak none) const {
    if (Lf == 0 && CrLf == 0 && Cr == 0)
        return none;
    // Ties go to LF first, then CR LF: 3 LF, 3 CR LF and 1 CR give LF.
    if (Lf >= CrLf && Lf >= Cr)
        return LineBreak::Lf;
    return CrLf >= Cr ? LineBreak::CrLf : LineBreak::Cr;
}

// With no line breaks at all, every kind passes.
bool LineBreakCounts::OnlyOf(LineBreak lineBreak) const {
    switch (lineBreak) {
    case LineBreak::Lf:
        return CrLf == 0 && Cr == 0;
    case LineBreak::CrLf:
        return Lf == 0 && Cr == 0;
    case LineBreak::Cr:
        return Lf == 0 && CrLf == 0;
    }
    return false;
}

LineBreakCounts CountLineBreaks(QStringView text) {
    return Count(text.utf16(), text.size());
}

LineBreakCounts CountLineBreaks(QByteArrayView bytes) {
    return Count(bytes.data(), bytes.size());
}

QString LineBreakText(LineBreak lineBreak) {
    switch (lineBreak) {
    case LineBreak::Lf:
        return QStringLiteral("\n");
    case LineBreak::CrLf:
        return QStringLiteral("\r\n");
    case LineBreak::Cr:
        return QStringLiteral("\r");
    }
    return QStringLiteral("\n");
}

LineBreak LineBreakFromSetting(const QString& value) {
    // Blanks around the value and letter case are ignored, so " crlf " gives CR LF.
    const QString name = value.trimmed().toUpper();
    if (name == QLatin1String("CRLF"))
        return LineBreak::CrLf;
    if (name == QLatin1String("CR"))
        return LineBreak::Cr;
    return LineBreak::Lf;
}

QString LineBreakSetting(LineBreak lineBreak) {
    switch (lineBreak) {
    case LineBreak::CrLf:
        return QStringLiteral("CRLF");
    case LineBreak::Cr:
        return QStringLiteral("CR");
    case LineBreak::Lf:
        break;
    }
    return QStringLiteral("LF");
}

QString JoinLines(const QStringList& lines, LineBreak lineBreak) {
    const QString end = LineBreakText(lineBreak);
    QString text;
    qsizetype size = 0;
    // The exact length is summed first so the text is allocated once; an empty list gives an empty
    // text.
    for (const QString& line : lines)
        size += line.size() + end.size();
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += end;
    }
    return text;
}

QByteArray WithLineBreaks(const QByteArray& bytes, LineBreak lineBreak) {
    const QByteArray end = LineBreakText(lineBreak).toLatin1();
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 32 + 2);
    const qsizetype n = bytes.size();
    qsizetype start = 0; // the run of bytes without a line break not yet copied
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // The run before the line end is copied in one append, then the new line end; a CR LF is
        // consumed as a single break.
        out.append(bytes.constData() + start, i - start);
        out.append(end);
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    out.append(bytes.constData() + start, n - start);
    return out;
}

QByteArray EndLinesWith(const QByteArray& bytes, LineBreak lineBreak) {
    if (lineBreak == LineBreak::CrLf)
        return EndLinesWithCrLf(bytes);
    QByteArray out = WithLineBreaks(bytes, lineBreak);
    // An empty input stays empty; only a non-empty text whose last byte is no line end gains one.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
        out += LineBreakText(lineBreak).toLatin1();
    return out;
}
