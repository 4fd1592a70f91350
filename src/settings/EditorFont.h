#pragma once

#include <QFont>
#include <QString>

class TOptions;

// `family` when it is installed, otherwise an installed fixed-pitch family: a settings file may
// name a font this machine lacks, such as the default "Courier New".
QString InstalledFontFamily(const QString& family);

// The editor font of the settings: FontName (or its stand-in) at FontSize points. A size of 0
// draws at the default 10 points.
QFont EditorFont(const TOptions& options);
