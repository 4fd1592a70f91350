#pragma once

#include <QString>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QSlider;
class QSpinBox;
class TColorPicker;
class TPathBox;

// The settings an options page edits, each tied to its control once: Fill shows every setting
// in its control, Store writes every control back, both in the order they were bound.
class TSettingBindings {
public:
    void Bind(QCheckBox* box, bool& setting);
    void Bind(QSpinBox* box, int& setting);
    void Bind(QSlider* slider, int& setting);
    void Bind(TColorPicker* picker, int& setting);
    void Bind(TPathBox* box, QString& setting);
    // The text of an editable combo box.
    void Bind(QComboBox* box, QString& setting);
    // A setting that needs a conversion on its way: `fill` shows it, `store` writes it back.
    void Bind(std::function<void()> fill, std::function<void()> store);

    void Fill() const;
    void Store() const;

private:
    struct Binding {
        std::function<void()> Fill;
        std::function<void()> Store;
    };
    std::vector<Binding> m_bindings;
};
