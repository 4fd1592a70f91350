/*
 * Builds the help page: four file path boxes, one for each help file setting, each beside its
 * label and bound to its field in options.Help, above a label holding an external documentation
 * link. Fill and Store pass straight through to the bindings.
 */
#include "settings/HelpPage.h"

#include "core/settings/Options.h"
#include "settings/PathBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <tuple>

THelpPage::THelpPage(TOptions& options, QWidget* parent) : TOptionsPage(parent) {
    QGridLayout* grid = nullptr;
    QGroupBox* files = OptionsGroup(QStringLiteral("Документация:"), grid, this);
    edPHP = new TPathBox(TPathBox::Kind::File, {}, files);
    edHTM = new TPathBox(TPathBox::Kind::File, {}, files);
    edCSS = new TPathBox(TPathBox::Kind::File, {}, files);
    edSQL = new TPathBox(TPathBox::Kind::File, {}, files);
    THelp& help = options.Help;
    // Each tuple holds a reference to the setting field itself, not a copy, so Bind receives the
    // field inside options.Help. The caption, the box and the field of a row always stay together.
    const std::tuple<const char*, TPathBox*, QString&> rows[] = {{"PHP:", edPHP, help.PHPHelp},
                                                                 {"HTML:", edHTM, help.HTMHelp},
                                                                 {"CSS:", edCSS, help.CSSHelp},
                                                                 {"SQL:", edSQL, help.SQLHelp}};
    int row = 0;
    for (const auto& [caption, box, setting] : rows) {
        grid->addWidget(OptionsLabel(QString::fromLatin1(caption), box, files), row, 0);
        grid->addWidget(box, row++, 1);
        m_bindings.Bind(box, setting);
    }
    grid->setColumnStretch(1, 1);

    auto* links = new QLabel(QStringLiteral("<b>Ссылки</b><br><a "
                                            "href=\"https://www.php.net/download-docs.php\">"
                                            "Документация PHP</a>"),
                             this);
    // Clicking the link opens it in the system browser rather than only emitting linkActivated.
    links->setOpenExternalLinks(true);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(files);
    page->addWidget(links);
    page->addStretch();
}

void THelpPage::Fill() {
    m_bindings.Fill();
}

void THelpPage::Store() {
    m_bindings.Store();
}
