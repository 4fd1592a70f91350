/*
 * Builds a white band holding a picture of at most 32 pixels a side and a bold title that takes
 * the remaining width.
 */
#include "ui/HeadingBand.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QWidget>

namespace {

constexpr int kPictureSize = 32;

} // namespace

QWidget* HeadingBand(QWidget* parent, const QIcon& picture, const QString& title) {
    auto* band = new QWidget(parent);
    band->setAutoFillBackground(true);
    // Only Window and WindowText are overridden on a copy of the palette; autoFillBackground is
    // what makes the Window colour actually paint.
    QPalette white = band->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    band->setPalette(white);
    auto* icon = new QLabel(band);
    // pixmap(32) asks for a 32×32 pixmap; the icon may return a smaller one.
    icon->setPixmap(picture.pixmap(kPictureSize));
    auto* text = new QLabel(title, band);
    QFont bold = text->font();
    bold.setBold(true);
    text->setFont(bold);
    auto* layout = new QHBoxLayout(band);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    return band;
}
