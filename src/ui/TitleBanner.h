#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

// The side of the band's picture.
inline constexpr int kTitleBannerIconSize = 32;

// The white band across the top of a dialog: a picture (none when null) and a bold title.
QWidget* NewTitleBanner(const QPixmap& picture, const QString& title, QWidget* parent);
