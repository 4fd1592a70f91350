#pragma once

#include "settings/OptionsPage.h"
#include "settings/SettingBindings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TOptions;
class TPathBox;

// The page "Отладка": the PHP interpreter, its settings file, the local web server and the
// limits of a run.
class TDebugPage : public TOptionsPage {
    Q_OBJECT
public:
    TDebugPage(TOptions& options, QWidget* parent = nullptr);

    void Fill() override;
    void Store() override;

    TPathBox* edInterpreter;
    QLabel* lbEmptyInterpreter;
    QCheckBox* cbSettingsUse;
    TPathBox* edPHPSettings;
    QCheckBox* cbLocalServerUse;
    TPathBox* edLocalServerPath;
    QComboBox* cmbLocalServerPort;
    QSpinBox* seRunTimeLimit;
    QSpinBox* seOutputLimit;

private:
    void UpdateEnabled();

    const TOptions& m_options;
    TSettingBindings m_bindings;
};
