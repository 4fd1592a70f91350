/*
 * Holds the runs of a styled text and splits them into lines for the exporters. StyledLines cuts
 * runs at "\r", "\n" and "\r\n" and keeps each piece's style. afterCr carries across runs, so a
 * "\r\n" split between two runs still ends only one line.
 */
#include "core/print/StyledText.h"

QString TStyledText::Text() const {
    QString text;
    for (const Run& run : Runs)
        text += run.Text;
    return text;
}

const TTextStyle& TStyledText::Look(int style) const {
    const auto found = Styles.find(style);
    return found == Styles.end() ? Default : found->second;
}

std::vector<std::vector<TStyledText::Run>> StyledLines(const TStyledText& text) {
    std::vector<std::vector<TStyledText::Run>> lines(1);
    bool afterCr = false; // a LF right after a CR ends no second line
    for (const TStyledText::Run& run : text.Runs) {
        qsizetype start = 0;
        const auto addPiece = [&](qsizetype end) {
            if (end > start)
                lines.back().push_back({run.Text.mid(start, end - start), run.Style});
        };
        for (qsizetype i = 0; i < run.Text.size(); ++i) {
            const QChar ch = run.Text[i];
            if (ch != u'\r' && ch != u'\n') {
                afterCr = false;
                continue;
            }
            addPiece(i);
            start = i + 1;
            if (!(ch == u'\n' && afterCr))
                lines.emplace_back();
            afterCr = ch == u'\r';
        }
        addPiece(run.Text.size());
    }
    // "a\r\nb\n" gives the lines "a" and "b"; empty text still gives one empty line.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back(); // a final line break adds no empty last line
    return lines;
}
