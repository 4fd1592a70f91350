#include "settings/HelpPage.h"

#include "core/settings/Options.h"
#include "settings/PathBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

THelpPage::THelpPage(TOptions& options, QWidget* parent)
    : TOptionsPage(parent), m_options(options) {
    QGridLayout* grid = nullptr;
    QGroupBox* files = OptionsGroup(QStringLiteral("Документация:"), grid, this);
    edPHP = new TPathBox(TPathBox::Kind::File, {}, files);
    edHTM = new TPathBox(TPathBox::Kind::File, {}, files);
    edCSS = new TPathBox(TPathBox::Kind::File, {}, files);
    edSQL = new TPathBox(TPathBox::Kind::File, {}, files);
    const std::pair<const char*, TPathBox*> rows[] = {
        {"PHP:", edPHP}, {"HTML:", edHTM}, {"CSS:", edCSS}, {"SQL:", edSQL}};
    int row = 0;
    for (const auto& [caption, box] : rows) {
        grid->addWidget(OptionsLabel(QString::fromLatin1(caption), box, files), row, 0);
        grid->addWidget(box, row++, 1);
    }
    grid->setColumnStretch(1, 1);

    auto* links = new QLabel(QStringLiteral("<b>Ссылки</b><br><a "
                                            "href=\"https://www.php.net/download-docs.php\">"
                                            "Документация PHP</a>"),
                             this);
    links->setOpenExternalLinks(true);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(files);
    page->addWidget(links);
    page->addStretch();
}

void THelpPage::Fill() {
    edPHP->SetText(m_options.Help.PHPHelp);
    edHTM->SetText(m_options.Help.HTMHelp);
    edCSS->SetText(m_options.Help.CSSHelp);
    edSQL->SetText(m_options.Help.SQLHelp);
}

void THelpPage::Store() {
    m_options.Help.PHPHelp = edPHP->Text();
    m_options.Help.HTMHelp = edHTM->Text();
    m_options.Help.CSSHelp = edCSS->Text();
    m_options.Help.SQLHelp = edSQL->Text();
}
