#pragma once

#include <QPixmap>
#include <QString>

class QWidget;

// The white band across the top of a dialog: a picture and a bold title.
QWidget* NewTitleBanner(const QPixmap& picture, const QString& title, QWidget* parent);
