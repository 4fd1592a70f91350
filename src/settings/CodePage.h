#pragma once

#include "settings/OptionsPage.h"
#include "settings/SettingBindings.h"

class QCheckBox;
class QLabel;
class QSlider;
class TOptions;

// The page "Быстрый код": whether the completion list and the call hint open by themselves,
// and how long the list waits after its trigger character.
class TCodePage : public TOptionsPage {
    Q_OBJECT
public:
    TCodePage(TOptions& options, QWidget* parent = nullptr);

    void Fill() override;
    void Store() override;

    QCheckBox* cbCodeParams;
    QSlider* tbDelay;
    QLabel* lbDelay;

private:
    void ShowDelay();

    TSettingBindings m_bindings;
};
