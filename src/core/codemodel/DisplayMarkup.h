#pragma once

#include <QString>
#include <optional>
#include <vector>

// A piece of a completion entry's display text: "\image{n}", "\color{c}", "\column{}" and
// "\style{+B}"/"\style{-B}" commands split the text into runs.
struct TMarkupRun {
    int Column = 0;
    int Image = -1; // a picture of ImgParse instead of text
    QString Text;
    bool Bold = false;
    std::optional<unsigned> Color; // 0xRRGGBB; none for the default text colour
    bool operator==(const TMarkupRun&) const = default;
};

std::vector<TMarkupRun> ParseDisplayMarkup(const QString& display);

// A colour as the markup writes it: a name such as "clTeal", or a number in the platform's
// blue-green-red order ("0" is black, "$FF0000" blue). "clNone" and unknown names give none.
std::optional<unsigned> MarkupColor(const QString& name);

// The text of a display entry without its commands.
QString PlainDisplayText(const QString& display);
