#include "settings/EditorPage.h"

#include "core/settings/Options.h"
#include "core/text/LineBreaks.h"
#include "settings/ColorPicker.h"
#include "settings/EditorFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <iterator>

namespace {

// The captions of the line breaks of new documents, in the order of LineBreak.
constexpr const char* kLineBreakCaptions[] = {"LF (Linux)", "CR LF (Windows)", "CR (Mac OS 9)"};

} // namespace

TEditorPage::TEditorPage(TOptions& options, QWidget* parent)
    : TOptionsPage(parent), m_options(options) {
    QGridLayout* grid = nullptr;

    QGroupBox* editor = OptionsGroup(QStringLiteral("Редактор"), grid, this);
    cbGroupUndo = new QCheckBox(QStringLiteral("Групповая отмена"), editor);
    seUndo = OptionsSpinBox(SettingRange::MaxUndo, editor);
    cbBracket = new QCheckBox(QStringLiteral("Подсвечивать скобки"), editor);
    cbLineColor = new QCheckBox(QStringLiteral("Подсвечивать текущую строку"), editor);
    ceLineColor = new TColorPicker(editor);
    grid->addWidget(cbGroupUndo, 0, 0, 1, 2);
    grid->addWidget(OptionsLabel(QStringLiteral("Кол - во отмен:"), seUndo, editor), 1, 0);
    grid->addWidget(seUndo, 1, 1);
    grid->addWidget(cbBracket, 2, 0, 1, 2);
    grid->addWidget(cbLineColor, 3, 0, 1, 2);
    grid->addWidget(ceLineColor, 4, 0, 1, 2);

    QGroupBox* margins =
        OptionsGroup(QStringLiteral("Ограничитель и полоса выделения"), grid, this);
    cbMargin = new QCheckBox(QStringLiteral("Полоса выделения"), margins);
    seGutterWidth = OptionsSpinBox(SettingRange::GutterWidth, margins);
    lbGutterWidth = OptionsLabel(QStringLiteral("Ширина:"), seGutterWidth, margins);
    cbLineNumber = new QCheckBox(QStringLiteral("Показывать номера строк"), margins);
    cbGutter = new QCheckBox(QStringLiteral("Ограничевающая строка"), margins);
    seMarginPos = OptionsSpinBox(SettingRange::RightEdge, margins);
    lbMarginPos = OptionsLabel(QStringLiteral("Позиция:"), seMarginPos, margins);
    grid->addWidget(cbMargin, 0, 0, 1, 2);
    grid->addWidget(lbGutterWidth, 1, 0);
    grid->addWidget(seGutterWidth, 1, 1);
    grid->addWidget(cbLineNumber, 2, 0, 1, 2);
    grid->addWidget(cbGutter, 3, 0, 1, 2);
    grid->addWidget(lbMarginPos, 4, 0);
    grid->addWidget(seMarginPos, 4, 1);

    QGroupBox* misc = OptionsGroup(QStringLiteral("Разное"), grid, this);
    cbSpacesInTabs = new QCheckBox(QStringLiteral("Пробелы вместо табуляции"), misc);
    seTabWidth = OptionsSpinBox(SettingRange::TabWidth, misc);
    grid->addWidget(cbSpacesInTabs, 0, 0);
    grid->addWidget(seTabWidth, 0, 1);
    auto* closing = new QHBoxLayout;
    const QStringList closers = {QStringLiteral("{"), QStringLiteral("["), QStringLiteral("("),
                                 QStringLiteral("\""), QStringLiteral("'")};
    for (int i = 0; i < int(cbAutoClose.size()); ++i) {
        cbAutoClose[i] = new QCheckBox(closers[i], misc);
        closing->addWidget(cbAutoClose[i]);
    }
    closing->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Автоматическое закрытие:"), misc), 1, 0, 1, 2);
    grid->addLayout(closing, 2, 0, 1, 2);
    cmbLineBreak = new QComboBox(misc);
    for (const char* caption : kLineBreakCaptions)
        cmbLineBreak->addItem(QString::fromLatin1(caption));
    grid->addWidget(
        OptionsLabel(QStringLiteral("Перевод строки новых документов:"), cmbLineBreak, misc), 3, 0);
    grid->addWidget(cmbLineBreak, 3, 1);

    QGroupBox* fontGroup = OptionsGroup(QStringLiteral("Шрифт"), grid, this);
    cbFont = new QFontComboBox(fontGroup);
    seFontSize = OptionsSpinBox(SettingRange::FontSize, fontGroup);
    grid->addWidget(OptionsLabel(QStringLiteral("Имя шрифта:"), cbFont, fontGroup), 0, 0);
    grid->addWidget(cbFont, 0, 1);
    grid->addWidget(OptionsLabel(QStringLiteral("Размер:"), seFontSize, fontGroup), 1, 0);
    grid->addWidget(seFontSize, 1, 1);
    grid->setColumnStretch(1, 1);

    auto* page = new QGridLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(editor, 0, 0);
    page->addWidget(margins, 0, 1);
    page->addWidget(misc, 1, 0);
    page->addWidget(fontGroup, 1, 1);
    page->setRowStretch(2, 1);

    for (QCheckBox* box : {cbLineColor, cbMargin, cbGutter, cbSpacesInTabs})
        connect(box, &QCheckBox::toggled, this, &TEditorPage::UpdateEnabled);
}

void TEditorPage::UpdateEnabled() {
    ceLineColor->setEnabled(cbLineColor->isChecked());
    lbGutterWidth->setEnabled(cbMargin->isChecked());
    seGutterWidth->setEnabled(cbMargin->isChecked());
    lbMarginPos->setEnabled(cbGutter->isChecked());
    seMarginPos->setEnabled(cbGutter->isChecked());
    seTabWidth->setEnabled(cbSpacesInTabs->isChecked());
}

void TEditorPage::Fill() {
    const TOptions& o = m_options;
    cbGroupUndo->setChecked(o.GroupUndo);
    seUndo->setValue(o.MaxUndo);
    cbBracket->setChecked(o.Bracket);
    cbLineColor->setChecked(o.ShowLineColor);
    ceLineColor->SetColor(o.ActiveLineColor);
    cbMargin->setChecked(o.GutterVisible);
    seGutterWidth->setValue(o.GutterWidth);
    cbLineNumber->setChecked(o.ShowNumber);
    cbGutter->setChecked(o.RightEdgeVisible);
    seMarginPos->setValue(o.RightEdge);
    cbSpacesInTabs->setChecked(o.SpacesInTabs);
    seTabWidth->setValue(o.TabWidth);
    for (int i = 0; i < int(cbAutoClose.size()); ++i)
        cbAutoClose[i]->setChecked(o.AutoClose[i]);
    cbFont->setCurrentFont(QFont(InstalledFontFamily(o.FontName)));
    seFontSize->setValue(o.FontSize);
    cmbLineBreak->setCurrentIndex(int(LineBreakFromSetting(o.LineBreak)));
    UpdateEnabled();
}

void TEditorPage::Store() {
    TOptions& o = m_options;
    o.GroupUndo = cbGroupUndo->isChecked();
    o.MaxUndo = seUndo->value();
    o.Bracket = cbBracket->isChecked();
    o.ShowLineColor = cbLineColor->isChecked();
    o.ActiveLineColor = ceLineColor->Color();
    o.GutterVisible = cbMargin->isChecked();
    o.GutterWidth = seGutterWidth->value();
    o.ShowNumber = cbLineNumber->isChecked();
    o.RightEdgeVisible = cbGutter->isChecked();
    o.RightEdge = seMarginPos->value();
    o.SpacesInTabs = cbSpacesInTabs->isChecked();
    o.TabWidth = seTabWidth->value();
    for (int i = 0; i < int(cbAutoClose.size()); ++i)
        o.AutoClose[i] = cbAutoClose[i]->isChecked();
    o.FontName = cbFont->currentFont().family();
    o.FontSize = quint8(seFontSize->value());
    o.LineBreak = LineBreakSetting(LineBreak(std::max(0, cmbLineBreak->currentIndex())));
}
