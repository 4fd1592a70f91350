/*
 * Declares the editor settings page. Its public widget pointers are created in the constructor.
 * BindSettings fills the bindings once, and those bindings then carry values between the widgets
 * and TOptions on Fill and Store.
 */
#pragma once

#include "settings/OptionsPage.h"
#include "settings/SettingBindings.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QSpinBox;
class TColorPicker;
class TOptions;

// The page "Редактор": the editor settings of every document.
class TEditorPage : public TOptionsPage {
    Q_OBJECT
public:
    TEditorPage(TOptions& options, QWidget* parent = nullptr);

    void Fill() override;
    void Store() override;

    QCheckBox* cbGroupUndo;
    QSpinBox* seUndo;
    QCheckBox* cbBracket;
    QCheckBox* cbLineColor;
    TColorPicker* ceLineColor;
    QCheckBox* cbMargin;
    QLabel* lbGutterWidth;
    QSpinBox* seGutterWidth;
    QCheckBox* cbLineNumber;
    QCheckBox* cbGutter;
    QLabel* lbMarginPos;
    QSpinBox* seMarginPos;
    QCheckBox* cbSpacesInTabs;
    QSpinBox* seTabWidth;
    // Box i is bound to AutoClose[i]; the constructor labels the boxes {, [, (, " and ' in that
    // order.
    std::array<QCheckBox*, 5> cbAutoClose;
    QFontComboBox* cbFont;
    QSpinBox* seFontSize;
    QComboBox* cmbLineBreak;

private:
    void BindSettings(TOptions& o);
    void UpdateEnabled();

    TSettingBindings m_bindings;
};
