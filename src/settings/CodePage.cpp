/*
 * Builds the options page for automatic code hints: a checkbox and a delay slider, each bound to
 * one option through m_bindings, which Fill and Store move to and from the options. The slider
 * counts tenths of a second. Its label follows every change, and the slider is enabled only while
 * the checkbox is on.
 */
#include "settings/CodePage.h"

#include "core/settings/Options.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QString Seconds(int tenths) {
    // Formats tenths as seconds with one decimal: 15 becomes "1.5 сек".
    return QStringLiteral("%1 сек").arg(tenths / 10.0, 0, 'f', 1);
}

} // namespace

TCodePage::TCodePage(TOptions& options, QWidget* parent) : TOptionsPage(parent) {
    QGridLayout* grid = nullptr;
    QGroupBox* automation = OptionsGroup(QStringLiteral("Автоматизация"), grid, this);
    cbCodeParams = new QCheckBox(QStringLiteral("Параметры кода"), automation);
    cbCodeParams->setToolTip(
        QStringLiteral("Список подстановки и подсказка параметров открываются сами"));
    tbDelay = new QSlider(Qt::Horizontal, automation);
    tbDelay->setRange(SettingRange::AutoCodeDelay.Min, SettingRange::AutoCodeDelay.Max);
    // Each key press or click on the groove moves the delay by one tenth.
    tbDelay->setPageStep(1);
    tbDelay->setTickPosition(QSlider::TicksBelow);
    tbDelay->setTickInterval(1);
    lbDelay = new QLabel(automation);
    grid->addWidget(cbCodeParams, 0, 0, 1, 4);
    grid->addWidget(OptionsLabel(QStringLiteral("Задержка:"), tbDelay, automation), 1, 0);
    grid->addWidget(new QLabel(Seconds(SettingRange::AutoCodeDelay.Min), automation), 1, 1);
    grid->addWidget(tbDelay, 1, 2);
    grid->addWidget(new QLabel(Seconds(SettingRange::AutoCodeDelay.Max), automation), 1, 3);
    grid->addWidget(lbDelay, 2, 2, Qt::AlignHCenter);
    grid->setColumnStretch(2, 1);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(automation);
    page->addStretch();

    connect(tbDelay, &QSlider::valueChanged, this, &TCodePage::ShowDelay);
    connect(cbCodeParams, &QCheckBox::toggled, tbDelay, &QWidget::setEnabled);
    // Sets the label for the slider's starting value; later values reach it through valueChanged.
    ShowDelay();

    m_bindings.Bind(cbCodeParams, options.AutoCodeHints);
    m_bindings.Bind(tbDelay, options.AutoCodeDelay);
}

void TCodePage::ShowDelay() {
    lbDelay->setText(Seconds(tbDelay->value()));
}

void TCodePage::Fill() {
    m_bindings.Fill();
    // Filling may leave the checkbox as it was and so send no toggled signal, so the slider's
    // state is set directly.
    tbDelay->setEnabled(cbCodeParams->isChecked());
}

void TCodePage::Store() {
    m_bindings.Store();
}
