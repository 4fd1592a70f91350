/*
 * Keeps a list of fill/store closure pairs, each tying a control to a setting held by reference.
 * The typed Bind overloads build a pair from the control's setter and getter through BindControl.
 * Fill and Store run every pair in the order they were bound. The referenced settings and controls
 * must outlive any call to Fill or Store.
 */
#include "settings/SettingBindings.h"

#include "settings/ColorPicker.h"
#include "settings/PathBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>

namespace {

// Ties `setting` to `control`, which shows it through its member `set` and tells it through `get`.
template <class Control, class Value, class Set, class Get>
void BindControl(TSettingBindings& bindings, Control* control, Value& setting, Set set, Get get) {
    // Both closures capture the setting by reference and the control pointer by value. No
    // conversion happens, so the setter must accept the setting's type and the getter's result
    // must be assignable to it.
    bindings.Bind([control, &setting, set] { (control->*set)(setting); },
                  [control, &setting, get] { setting = (control->*get)(); });
}

} // namespace

void TSettingBindings::Bind(QCheckBox* box, bool& setting) {
    BindControl(*this, box, setting, &QCheckBox::setChecked, &QCheckBox::isChecked);
}

void TSettingBindings::Bind(QSpinBox* box, int& setting) {
    BindControl(*this, box, setting, &QSpinBox::setValue, &QSpinBox::value);
}

void TSettingBindings::Bind(QSlider* slider, int& setting) {
    BindControl(*this, slider, setting, &QSlider::setValue, &QSlider::value);
}

void TSettingBindings::Bind(TColorPicker* picker, int& setting) {
    BindControl(*this, picker, setting, &TColorPicker::SetColor, &TColorPicker::Color);
}

void TSettingBindings::Bind(TPathBox* box, QString& setting) {
    BindControl(*this, box, setting, &TPathBox::SetText, &TPathBox::Text);
}

void TSettingBindings::Bind(QComboBox* box, QString& setting) {
    BindControl(*this, box, setting, &QComboBox::setCurrentText, &QComboBox::currentText);
}

void TSettingBindings::Bind(std::function<void()> fill, std::function<void()> store) {
    // The pair is appended, so it runs after every earlier binding in Fill and Store.
    m_bindings.push_back({std::move(fill), std::move(store)});
}

void TSettingBindings::Fill() const {
    for (const Binding& binding : m_bindings)
        binding.Fill();
}

void TSettingBindings::Store() const {
    for (const Binding& binding : m_bindings)
        binding.Store();
}
