/*
 * Splits a completion entry's display text into runs at backslash commands written as
 * \name{argument}. Each recognised command first flushes the text gathered so far, then changes
 * the state (colour, column, bold) that later runs carry, while \image emits a run of its own.
 * MarkupColor looks a colour up by name and otherwise reads it as a number, swapping its byte
 * order. PlainDisplayText reuses the parser and keeps only the text.
 */
#include "core/codemodel/DisplayMarkup.h"

#include <QHash>

namespace {

const QHash<QString, unsigned>& NamedColors() {
    // Keys are lower case because MarkupColor lowercases the name before looking it up, so
    // "clTeal" and "CLTEAL" both match.
    static const QHash<QString, unsigned> colors = {
        {"clblack", 0x000000},   {"clmaroon", 0x800000}, {"clgreen", 0x008000},
        {"clolive", 0x808000},   {"clnavy", 0x000080},   {"clpurple", 0x800080},
        {"clteal", 0x008080},    {"clgray", 0x808080},   {"clgrey", 0x808080},
        {"clsilver", 0xC0C0C0},  {"clred", 0xFF0000},    {"cllime", 0x00FF00},
        {"clyellow", 0xFFFF00},  {"clblue", 0x0000FF},   {"clfuchsia", 0xFF00FF},
        {"claqua", 0x00FFFF},    {"clwhite", 0xFFFFFF},  {"clwindowtext", 0x000000},
        {"clgraytext", 0x808080}};
    return colors;
}

} // namespace

std::optional<unsigned> MarkupColor(const QString& name) {
    const QString key = name.trimmed().toLower();
    if (auto it = NamedColors().constFind(key); it != NamedColors().constEnd())
        return *it;
    bool ok = false;
    // A leading "$" marks hexadecimal, anything else is read as decimal; a name not in the table,
    // such as "clnone", fails both readings and gives none.
    const unsigned bgr = key.startsWith(u'$') ? key.mid(1).toUInt(&ok, 16) : key.toUInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    // Swaps the low and high bytes: "$FF0000" (blue in BGR) becomes 0x0000FF, and "$0000FF"
    // becomes 0xFF0000.
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

std::vector<TMarkupRun> ParseDisplayMarkup(const QString& display) {
    std::vector<TMarkupRun> runs;
    TMarkupRun current;
    auto flush = [&] {
        if (!current.Text.isEmpty())
            runs.push_back(current);
        current.Text.clear();
    };
    qsizetype i = 0;
    while (i < display.size()) {
        const qsizetype open = display.indexOf(u'{', i);
        const qsizetype close = open < 0 ? -1 : display.indexOf(u'}', open);
        // A backslash starts a command only when a "{" and then a "}" follow somewhere after it;
        // otherwise it is kept as ordinary text.
        if (display[i] != u'\\' || close < 0) {
            current.Text += display[i++];
            continue;
        }
        const QString command = display.mid(i + 1, open - i - 1);
        const QString argument = display.mid(open + 1, close - open - 1);
        if (command == QLatin1String("image")) {
            flush();
            // The image run takes the current column, colour and bold with empty text, since flush
            // has just cleared it; the current state itself is left as it was.
            TMarkupRun image = current;
            image.Image = argument.toInt();
            runs.push_back(image);
        } else if (command == QLatin1String("color")) {
            flush();
            // An unreadable colour argument gives none, so the following text goes back to the
            // default colour.
            current.Color = MarkupColor(argument);
        } else if (command == QLatin1String("column")) {
            flush();
            // Every run records the column it falls in, and each \column{} moves the runs after it
            // one column on.
            ++current.Column;
        } else if (command == QLatin1String("style")) {
            flush();
            // "+B" is tested first, so an argument holding both "+B" and "-B" turns bold on; an
            // argument with neither leaves bold as it was.
            if (argument.contains(QLatin1String("+B")))
                current.Bold = true;
            else if (argument.contains(QLatin1String("-B")))
                current.Bold = false;
        } else {
            // For an unknown command only the backslash is kept as text, and scanning resumes just
            // after it, so the name and braces also come out as text.
            current.Text += display[i++];
            continue;
        }
        i = close + 1;
    }
    // The last text run is added here; runs with empty text are never kept, but image runs always
    // are.
    flush();
    return runs;
}

QString PlainDisplayText(const QString& display) {
    QString text;
    for (const TMarkupRun& run : ParseDisplayMarkup(display))
        text += run.Text;
    return text;
}
