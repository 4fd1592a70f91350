/*
 * Builds a white band with an optional picture and a bold title that takes the remaining width. It
 * takes a ready pixmap, so its size is the caller's choice, and it omits the picture label
 * entirely when the pixmap is null.
 */
#include "ui/TitleBanner.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget* NewTitleBanner(const QPixmap& picture, const QString& title, QWidget* parent) {
    auto* band = new QWidget(parent);
    band->setAutoFillBackground(true);
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    band->setPalette(white);
    auto* caption = new QLabel(title, band);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(8, 2, 8, 2);
    // With a null picture there is no label, and the title starts at the left margin.
    if (!picture.isNull()) {
        auto* icon = new QLabel(band);
        icon->setPixmap(picture);
        layout->addWidget(icon);
    }
    layout->addWidget(caption, 1);
    return band;
}
