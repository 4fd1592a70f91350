/*
 * Builds the editor settings page from four group boxes laid out two by two and ties each control
 * to a TOptions field through TSettingBindings. The constructor creates the widgets, connects four
 * check boxes to UpdateEnabled and registers the bindings. Fill copies the settings into the
 * controls and Store copies them back, both through the bindings. UpdateEnabled greys out the
 * controls that depend on a check box; it also runs after Fill, because toggled fires only when a
 * box actually changes state.
 */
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

TEditorPage::TEditorPage(TOptions& options, QWidget* parent) : TOptionsPage(parent) {
    // Each OptionsGroup call points grid at the new group's own layout, so the addWidget calls
    // that follow always go to the most recent group.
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
    // cbAutoClose and closers must stay the same length, five each. Box i is later bound to
    // AutoClose[i], so the order of the characters here is the order of the settings.
    for (int i = 0; i < int(cbAutoClose.size()); ++i) {
        cbAutoClose[i] = new QCheckBox(closers[i], misc);
        closing->addWidget(cbAutoClose[i]);
    }
    closing->addStretch();
    grid->addWidget(new QLabel(QStringLiteral("Автоматическое закрытие:"), misc), 1, 0, 1, 2);
    grid->addLayout(closing, 2, 0, 1, 2);
    cmbLineBreak = new QComboBox(misc);
    // The item indices must follow LineBreak's order, because the binding below converts between
    // the current index and LineBreak by a plain cast.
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
    // At this point grid belongs to the font group, so only that group's second column takes the
    // extra width.
    grid->setColumnStretch(1, 1);

    auto* page = new QGridLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(editor, 0, 0);
    page->addWidget(margins, 0, 1);
    page->addWidget(misc, 1, 0);
    page->addWidget(fontGroup, 1, 1);
    // Row 2 is empty and stretches, which keeps the groups at the top when the page is taller than
    // they need.
    page->setRowStretch(2, 1);

    // Only these four boxes gate other controls; toggling any of them recomputes every dependent
    // widget's enabled state at once.
    for (QCheckBox* box : {cbLineColor, cbMargin, cbGutter, cbSpacesInTabs})
        connect(box, &QCheckBox::toggled, this, &TEditorPage::UpdateEnabled);
    BindSettings(options);
}

void TEditorPage::UpdateEnabled() {
    ceLineColor->setEnabled(cbLineColor->isChecked());
    lbGutterWidth->setEnabled(cbMargin->isChecked());
    seGutterWidth->setEnabled(cbMargin->isChecked());
    lbMarginPos->setEnabled(cbGutter->isChecked());
    seMarginPos->setEnabled(cbGutter->isChecked());
    // The tab width box is enabled only while spaces replace tabs.
    seTabWidth->setEnabled(cbSpacesInTabs->isChecked());
}

void TEditorPage::Fill() {
    m_bindings.Fill();
    UpdateEnabled();
}

void TEditorPage::Store() {
    m_bindings.Store();
}

void TEditorPage::BindSettings(TOptions& o) {
    m_bindings.Bind(cbGroupUndo, o.GroupUndo);
    m_bindings.Bind(seUndo, o.MaxUndo);
    m_bindings.Bind(cbBracket, o.Bracket);
    m_bindings.Bind(cbLineColor, o.ShowLineColor);
    m_bindings.Bind(ceLineColor, o.ActiveLineColor);
    m_bindings.Bind(cbMargin, o.GutterVisible);
    m_bindings.Bind(seGutterWidth, o.GutterWidth);
    m_bindings.Bind(cbLineNumber, o.ShowNumber);
    m_bindings.Bind(cbGutter, o.RightEdgeVisible);
    m_bindings.Bind(seMarginPos, o.RightEdge);
    m_bindings.Bind(cbSpacesInTabs, o.SpacesInTabs);
    m_bindings.Bind(seTabWidth, o.TabWidth);
    for (size_t i = 0; i < cbAutoClose.size(); ++i)
        m_bindings.Bind(cbAutoClose[i], o.AutoClose[i]);
    // The family goes through InstalledFontFamily, so the combo box shows a family this machine
    // has. Storing then writes that family back into FontName, which can replace a name the
    // machine lacked.
    m_bindings.Bind([this, &o] { cbFont->setCurrentFont(QFont(InstalledFontFamily(o.FontName))); },
                    [this, &o] { o.FontName = cbFont->currentFont().family(); });
    // The value is narrowed to quint8 as FontSize holds it. The spin box range comes from
    // SettingRange::FontSize, and that range bounds what reaches the cast.
    m_bindings.Bind([this, &o] { seFontSize->setValue(o.FontSize); },
                    [this, &o] { o.FontSize = quint8(seFontSize->value()); });
    m_bindings.Bind(
        [this, &o] { cmbLineBreak->setCurrentIndex(int(LineBreakFromSetting(o.LineBreak))); },
        [this, &o] {
            // currentIndex is -1 when the combo box has no current item; std::max turns that into
            // index 0, the first line break.
            o.LineBreak = LineBreakSetting(LineBreak(std::max(0, cmbLineBreak->currentIndex())));
        });
}
