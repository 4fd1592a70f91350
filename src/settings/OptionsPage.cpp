/*
 * Small factories shared by the settings pages; each new widget is owned by `parent`.
 */
#include "settings/OptionsPage.h"

#include "core/settings/Options.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

QGroupBox* OptionsGroup(const QString& caption, QGridLayout*& grid, QWidget* parent) {
    auto* group = new QGroupBox(caption, parent);
    // The grid is handed back through the reference and installed as the group's layout.
    grid = new QGridLayout(group);
    return group;
}

QLabel* OptionsLabel(const QString& caption, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QSpinBox* OptionsSpinBox(TSettingRange range, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(range.Min, range.Max);
    return box;
}
