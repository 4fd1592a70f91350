#pragma once

#include <QString>
#include <functional>

class QToolButton;
class QWidget;

// The drop-down button beside a search box that offers pieces of regular expressions. A chosen
// item calls `picked` with the text it stands for.
QToolButton* CreateFindRegExpButton(QWidget* parent, std::function<void(const QString&)> picked);
// The button beside the replacement box: its one item stands for "$0".
QToolButton* CreateReplaceRegExpButton(QWidget* parent, std::function<void(const QString&)> picked);
