#pragma once

#include <QString>

class QIcon;
class QWidget;

// The white band at the top of a dialog: a picture and the dialog's title in bold.
QWidget* HeadingBand(QWidget* parent, const QIcon& picture, const QString& title);
