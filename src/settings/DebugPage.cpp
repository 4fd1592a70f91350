/*
 * Builds the debugging options page in three groups over one vertical layout: the PHP interpreter
 * and its settings file, the local web server's folder and port, and the run limits. Each control
 * is bound to a field of options.PHP, and Fill and Store move the values through m_bindings. Fill
 * also works out which interpreter runs when the field is empty, and refreshes which controls are
 * enabled. The settings file box follows its checkbox, and the server folder and port follow
 * theirs.
 */
#include "settings/DebugPage.h"

#include "core/run/Interpreter.h"
#include "core/settings/Options.h"
#include "settings/PathBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The highest TCP port number; the port box accepts 1 up to this.
constexpr int kHighestPort = 65535;

QLabel* HintLine(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // A disabled label draws greyed, setting these hints apart from the settings.
    label->setEnabled(false);
    return label;
}

} // namespace

TDebugPage::TDebugPage(TOptions& options, QWidget* parent)
    : TOptionsPage(parent), m_options(options) {
    // Each OptionsGroup call sets grid to the new group's grid, so one variable serves every group
    // in turn.
    QGridLayout* grid = nullptr;
    QGroupBox* php = OptionsGroup(QStringLiteral("PHP"), grid, this);
    edInterpreter = new TPathBox(TPathBox::Kind::File, {}, php);
    lbEmptyInterpreter = HintLine({}, php);
    lbEmptyInterpreter->setWordWrap(true);
    cbSettingsUse = new QCheckBox(QStringLiteral("Использовать параметры настройки"), php);
    edPHPSettings = new TPathBox(TPathBox::Kind::File, {}, php);
    grid->addWidget(OptionsLabel(QStringLiteral("PHP Интерпретатор:"), edInterpreter, php), 0, 0);
    grid->addWidget(edInterpreter, 1, 0);
    grid->addWidget(HintLine(QStringLiteral("Пример: php-cgi.exe"), php), 2, 0);
    grid->addWidget(lbEmptyInterpreter, 3, 0);
    grid->addWidget(cbSettingsUse, 4, 0);
    grid->addWidget(edPHPSettings, 5, 0);
    grid->addWidget(HintLine(QStringLiteral("Пример: c:\\windows\\php.ini"), php), 6, 0);

    QGroupBox* server = OptionsGroup(QStringLiteral("Локальный сервер"), grid, this);
    cbLocalServerUse = new QCheckBox(QStringLiteral("Использовать локальный веб сервер"), server);
    edLocalServerPath =
        new TPathBox(TPathBox::Kind::Folder, QStringLiteral("Выбор прапки"), server);
    cmbLocalServerPort = new QComboBox(server);
    // Editable, so ports other than the two offered can be typed; the validator holds typed text
    // to whole numbers from 1 to 65535.
    cmbLocalServerPort->setEditable(true);
    cmbLocalServerPort->addItems({QStringLiteral("80"), QStringLiteral("8080")});
    cmbLocalServerPort->lineEdit()->setValidator(new QIntValidator(1, kHighestPort, server));
    grid->addWidget(cbLocalServerUse, 0, 0, 1, 2);
    grid->addWidget(OptionsLabel(QStringLiteral("Папка:"), edLocalServerPath, server), 1, 0);
    grid->addWidget(edLocalServerPath, 1, 1);
    grid->addWidget(OptionsLabel(QStringLiteral("Порт:"), cmbLocalServerPort, server), 2, 0);
    grid->addWidget(cmbLocalServerPort, 2, 1, Qt::AlignLeft);
    // Column 1 takes the spare width, so the folder box stretches.
    grid->setColumnStretch(1, 1);

    QGroupBox* limits = OptionsGroup(QStringLiteral("Ограничения запуска"), grid, this);
    seRunTimeLimit = OptionsSpinBox(SettingRange::RunTimeLimit, limits);
    seOutputLimit = OptionsSpinBox(SettingRange::OutputLimit, limits);
    grid->addWidget(OptionsLabel(QStringLiteral("Время выполнения, сек:"), seRunTimeLimit, limits),
                    0, 0);
    grid->addWidget(seRunTimeLimit, 0, 1);
    grid->addWidget(OptionsLabel(QStringLiteral("Объём вывода, МБ:"), seOutputLimit, limits), 1, 0);
    grid->addWidget(seOutputLimit, 1, 1);
    // The empty third column takes the spare width, keeping the spin boxes at their natural size.
    grid->setColumnStretch(2, 1);

    auto* links = new QLabel(
        QStringLiteral("<b>Ссылки</b><br><a href=\"https://www.php.net/\">www.php.net</a>"), this);
    // Clicking the link opens it in the system browser instead of only emitting linkActivated.
    links->setOpenExternalLinks(true);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(php);
    page->addWidget(server);
    page->addWidget(limits);
    page->addWidget(links);
    page->addStretch();

    // clicked, unlike toggled, comes only from the user, so Fill calls UpdateEnabled itself. When
    // the box is checked, focus moves to the field it has just enabled.
    connect(cbSettingsUse, &QCheckBox::clicked, this, [this](bool checked) {
        UpdateEnabled();
        if (checked)
            edPHPSettings->setFocus();
    });
    connect(cbLocalServerUse, &QCheckBox::clicked, this, [this](bool checked) {
        UpdateEnabled();
        if (checked)
            edLocalServerPath->setFocus();
    });

    TPHP& settings = options.PHP;
    m_bindings.Bind(edInterpreter, settings.Interpreter);
    m_bindings.Bind(cbSettingsUse, settings.UseSettings);
    m_bindings.Bind(edPHPSettings, settings.SettingsFile);
    m_bindings.Bind(cbLocalServerUse, settings.UseLocalServer);
    m_bindings.Bind(edLocalServerPath, settings.LocalServerPath);
    m_bindings.Bind(cmbLocalServerPort, settings.LocalServerPort);
    m_bindings.Bind(seRunTimeLimit, settings.RunTimeLimit);
    m_bindings.Bind(seOutputLimit, settings.OutputLimit);
}

void TDebugPage::UpdateEnabled() {
    edPHPSettings->setEnabled(cbSettingsUse->isChecked());
    edLocalServerPath->setEnabled(cbLocalServerUse->isChecked());
    cmbLocalServerPort->setEnabled(cbLocalServerUse->isChecked());
}

void TDebugPage::Fill() {
    // ChooseInterpreter with an empty path gives the interpreter a run would use if the field
    // stays empty. Its path, or the lack of one, becomes the hint under the field.
    const QString onPath = ChooseInterpreter(QString(), m_options.PHP.UseCgi).Path;
    lbEmptyInterpreter->setText(
        onPath.isEmpty() ? QStringLiteral("Если поле пустое: PHP не найден в PATH")
                         : QStringLiteral("Если поле пустое, запускается %1").arg(onPath));
    m_bindings.Fill();
    // Filling sets the checkboxes without sending clicked, so the enabled states are brought up to
    // date here.
    UpdateEnabled();
}

void TDebugPage::Store() {
    m_bindings.Store();
}
