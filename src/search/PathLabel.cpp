/*
 * Draws a sunken panel with one line of text elided in the middle to fit its width, and shows the
 * full text as a tooltip. Its height comes from the font.
 */
#include "search/PathLabel.h"

#include <QPainter>

TPathLabel::TPathLabel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TPathLabel::setText(const QString& text) {
    m_text = text;
    setToolTip(text);
    update();
}

QSize TPathLabel::sizeHint() const {
    return {200, fontMetrics().height() + 2 * frameWidth() + 4};
}

void TPathLabel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // The text is inset 3 pixels on each side.
    const QRect area = contentsRect().adjusted(3, 0, -3, 0);
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(m_text, Qt::ElideMiddle, area.width()));
}
