/*
 * Paints one completion row from its markup string. ParseDisplayMarkup splits it into runs, and
 * each run is drawn left to right as a 16-pixel picture or as text in its own weight and colour.
 */
#include "codemodel/ProposalItemDelegate.h"

#include "codemodel/ParseImages.h"
#include "core/codemodel/DisplayMarkup.h"

#include <QPainter>

TProposalItemDelegate::TProposalItemDelegate(int firstColumnWidth, QObject* parent)
    : QStyledItemDelegate(parent), m_firstColumnWidth(firstColumnWidth) {}

QSize TProposalItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                      const QModelIndex&) const {
    // Every row is 16 pixels high, whatever its text.
    return {option.rect.width(), kItemHeight};
}

void TProposalItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
    // Clipping keeps long text from painting into the neighbouring rows.
    painter->setClipRect(option.rect);

    const QRect rect = option.rect;
    int x = rect.left() + 2;
    int column = 0;
    for (const TMarkupRun& run : ParseDisplayMarkup(index.data(kDisplayRole).toString())) {
        if (run.Column != column) {
            column = run.Column;
            // A new column starts at its fixed offset or 4 pixels past the text before it,
            // whichever is further. With a width of 100, text ending at 60 moves the column to
            // 100, and text ending at 130 moves it to 134.
            x = std::max(x + 4, rect.left() + m_firstColumnWidth * column);
        }
        if (run.Image >= 0) {
            // An unknown picture index draws nothing but still takes its 16 pixels.
            if (run.Image < ImgParse().size())
                painter->drawPixmap(x, rect.top() + (rect.height() - 16) / 2,
                                    ImgParse()[run.Image]);
            x += 16;
            continue;
        }
        QFont font = option.font;
        font.setBold(run.Bold);
        painter->setFont(font);
        if (selected)
            painter->setPen(palette.highlightedText().color());
        else
            painter->setPen(run.Color ? QColor::fromRgb(*run.Color) : palette.text().color());
        const QFontMetrics metrics(font);
        // Centres the text vertically: a height of 16, ascent of 12 and descent of 3 give a
        // baseline 12 below the top.
        const int baseline =
            rect.top() + (rect.height() + metrics.ascent() - metrics.descent()) / 2;
        painter->drawText(x, baseline, run.Text);
        x += metrics.horizontalAdvance(run.Text);
    }
    painter->restore();
}
