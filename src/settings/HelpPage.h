#pragma once

#include "settings/OptionsPage.h"
#include "settings/SettingBindings.h"

class TOptions;
class TPathBox;

// The page "Помощь": the paths of the four help files.
class THelpPage : public TOptionsPage {
    Q_OBJECT
public:
    THelpPage(TOptions& options, QWidget* parent = nullptr);

    void Fill() override;
    void Store() override;

    TPathBox* edPHP;
    TPathBox* edHTM;
    TPathBox* edCSS;
    TPathBox* edSQL;

private:
    TSettingBindings m_bindings;
};
