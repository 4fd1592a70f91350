/*
 * Edits the highlighting schemes of the document types. cbSyntax picks a type, and its highlighter
 * from TSyntax becomes CurrentScheme; cbAttr picks one of its attributes, whose style bits and
 * colours fill the check boxes and colour pickers. Every edit goes through ChangeAttribute, which
 * writes a changed copy back into the scheme and sets its Tag. The read-only preview shows a
 * sample with the scheme's lexer, and moving its cursor selects the attribute under it. Store
 * saves, and RevertChanges reverts, only loaded schemes whose Tag is set.
 */
#include "settings/SyntaxPage.h"

#include "core/syntax/DocumentTypes.h"
#include "core/syntax/SchemeSamples.h"
#include "documents/Syntax.h"
#include "settings/ColorPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

namespace {

constexpr int kVisibleSchemes = 12;

} // namespace

TSyntaxPage::TSyntaxPage(TSyntax& syntax, QWidget* parent)
    : TOptionsPage(parent), m_syntax(syntax) {
    cbSyntax = new QComboBox(this);
    cbSyntax->setMaxVisibleItems(kVisibleSchemes);
    cbAttr = new QComboBox(this);
    auto* lists = new QGridLayout;
    lists->addWidget(OptionsLabel(QStringLiteral("Схема:"), cbSyntax, this), 0, 0);
    lists->addWidget(cbSyntax, 0, 1);
    lists->addWidget(OptionsLabel(QStringLiteral("Элемент:"), cbAttr, this), 1, 0);
    lists->addWidget(cbAttr, 1, 1);
    lists->setColumnStretch(1, 1);

    QGridLayout* grid = nullptr;
    QGroupBox* styles = OptionsGroup(QStringLiteral("Атрибуты"), grid, this);
    cbBold = new QCheckBox(QStringLiteral("Жирный"), styles);
    cbItalic = new QCheckBox(QStringLiteral("Курсив"), styles);
    cbUnderline = new QCheckBox(QStringLiteral("Подчеркнутый"), styles);
    cbStrike = new QCheckBox(QStringLiteral("Зачеркнутый"), styles);
    grid->addWidget(cbBold, 0, 0);
    grid->addWidget(cbItalic, 1, 0);
    grid->addWidget(cbUnderline, 0, 1);
    grid->addWidget(cbStrike, 1, 1);

    QGroupBox* colors = OptionsGroup(QStringLiteral("Цвета"), grid, this);
    ceForeground = new TColorPicker(colors);
    ceBackground = new TColorPicker(colors);
    grid->addWidget(OptionsLabel(QStringLiteral("Цвет Текста:"), ceForeground, colors), 0, 0);
    grid->addWidget(ceForeground, 0, 1);
    grid->addWidget(OptionsLabel(QStringLiteral("Цвет фона:"), ceBackground, colors), 1, 0);
    grid->addWidget(ceBackground, 1, 1);
    grid->setColumnStretch(1, 1);

    QGroupBox* preview = OptionsGroup(QStringLiteral("Просмотр"), grid, this);
    sePreview = new QsciScintilla(preview);
    sePreview->setObjectName(QStringLiteral("sePreview"));
    sePreview->setReadOnly(true);
    // All margins get zero width, so the preview shows only the sample text.
    for (int margin = 0; margin < sePreview->margins(); ++margin)
        sePreview->setMarginWidth(margin, 0);
    sePreview->setMinimumHeight(160);
    grid->addWidget(sePreview, 0, 0);

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(styles);
    boxes->addWidget(colors, 1);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addLayout(lists);
    page->addLayout(boxes);
    page->addWidget(preview, 1);

    // Editing stays off until a scheme is chosen; cbSyntaxChange turns it on.
    SetEditingEnabled(false);
    connect(cbSyntax, &QComboBox::currentIndexChanged, this, &TSyntaxPage::cbSyntaxChange);
    connect(cbAttr, &QComboBox::currentIndexChanged, this, &TSyntaxPage::cbAttrChange);
    for (QCheckBox* box : {cbBold, cbItalic, cbUnderline, cbStrike})
        connect(box, &QCheckBox::toggled, this, &TSyntaxPage::cbBoldClick);
    connect(ceForeground, &TColorPicker::ColorPicked, this,
            [this](int colorRef) { ColorChange(true, colorRef); });
    connect(ceBackground, &TColorPicker::ColorPicked, this,
            [this](int colorRef) { ColorChange(false, colorRef); });
    connect(sePreview, &QsciScintilla::cursorPositionChanged, this,
            &TSyntaxPage::sePreviewStatusChange);
}

void TSyntaxPage::SetEditingEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{cbBold, cbItalic, cbUnderline, cbStrike,
                                                            ceForeground, ceBackground})
        control->setEnabled(enabled);
}

void TSyntaxPage::Fill() {
    // With the signal blocked, adding items cannot load a scheme. The index is then set to -1, so
    // no scheme is chosen until the user picks one.
    const QSignalBlocker blocker(cbSyntax);
    for (int i = 0; i < DocumentTypeCount; ++i)
        cbSyntax->addItem(DocumentTypeAt(i).DisplayName);
    cbSyntax->setCurrentIndex(-1);
}

void TSyntaxPage::cbSyntaxChange() {
    // Blocking cbAttr keeps the clear and refill from calling cbAttrChange with intermediate
    // indexes; it is called once explicitly below.
    const QSignalBlocker blocker(cbAttr);
    cbAttr->clear();
    CurrentScheme = m_syntax.Highlighter(cbSyntax->currentIndex());
    CurrentAttribute = -1;
    // For a null scheme the page is left with an empty attribute list and CurrentAttribute at -1.
    if (!CurrentScheme)
        return;
    for (const SchemeAttribute& attribute : CurrentScheme->Attributes())
        cbAttr->addItem(attribute.Name);
    cbAttr->setCurrentIndex(0);
    cbAttrChange();
    SetEditingEnabled(true);
    sePreview->setLexer(CurrentScheme->Lexer());
    sePreview->setText(SchemeSample(CurrentScheme->TypeIndex()));
    // SCI_COLOURISE from 0 to -1 styles the whole sample at once, so the preview's colours and the
    // SCI_GETSTYLEAT lookups are current.
    sePreview->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);
}

void TSyntaxPage::cbAttrChange() {
    // CurrentAttribute follows the combo box even when it is -1, which makes ChangeAttribute do
    // nothing.
    CurrentAttribute = cbAttr->currentIndex();
    if (!CurrentScheme || CurrentAttribute < 0)
        return;
    const SchemeAttribute& attribute = CurrentScheme->Attributes()[size_t(CurrentAttribute)];
    ceForeground->SetColor(attribute.Foreground);
    ceBackground->SetColor(attribute.Background);
    // The blockers stop setChecked from reaching cbBoldClick, which would otherwise write the same
    // style back and set Tag on a scheme nobody edited.
    const QSignalBlocker bold(cbBold), italic(cbItalic), underline(cbUnderline), strike(cbStrike);
    // Style is a set of bit flags, and each box shows one bit.
    cbBold->setChecked(attribute.Style & StyleBold);
    cbItalic->setChecked(attribute.Style & StyleItalic);
    cbUnderline->setChecked(attribute.Style & StyleUnderline);
    cbStrike->setChecked(attribute.Style & StyleStrikeOut);
}

void TSyntaxPage::ChangeAttribute(const std::function<void(SchemeAttribute&)>& change) {
    if (!CurrentScheme || CurrentAttribute < 0)
        return;
    // The attribute is copied, changed and handed back through SetAttribute, so the scheme applies
    // the whole new attribute.
    SchemeAttribute attribute = CurrentScheme->Attributes()[size_t(CurrentAttribute)];
    change(attribute);
    CurrentScheme->SetAttribute(CurrentAttribute, attribute);
    // Tag marks the scheme as edited, and ForEachEditedScheme uses it to pick schemes for saving
    // or reverting.
    CurrentScheme->Tag = 1;
    // The editor marks the styles changed but may wait for its next event to paint them.
    sePreview->viewport()->update();
}

void TSyntaxPage::cbBoldClick() {
    ChangeAttribute([this](SchemeAttribute& attribute) {
        // For example, with Bold and Underline checked, the style becomes StyleBold |
        // StyleUnderline and the other two bits are cleared.
        attribute.Style = (cbBold->isChecked() ? StyleBold : 0) |
                          (cbItalic->isChecked() ? StyleItalic : 0) |
                          (cbUnderline->isChecked() ? StyleUnderline : 0) |
                          (cbStrike->isChecked() ? StyleStrikeOut : 0);
    });
}

void TSyntaxPage::ColorChange(bool foreground, int colorRef) {
    ChangeAttribute([foreground, colorRef](SchemeAttribute& attribute) {
        (foreground ? attribute.Foreground : attribute.Background) = colorRef;
    });
}

void TSyntaxPage::sePreviewStatusChange() {
    if (!CurrentScheme)
        return;
    // The caret position is turned into a Scintilla style number, then into an attribute index. A
    // result of -1 means no attribute uses that style, and the selection stays as it is.
    const auto position = sePreview->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int style = int(sePreview->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, position));
    const int attribute = CurrentScheme->AttributeOfStyle(style);
    if (attribute >= 0)
        cbAttr->setCurrentIndex(attribute);
}

void TSyntaxPage::ForEachEditedScheme(void (TSyntax::*action)(int)) {
    // Only schemes marked loaded are looked at, and the action runs only for those with a nonzero
    // Tag.
    for (int i = 0; i < DocumentTypeCount; ++i)
        if (m_syntax.SchemeLoaded[size_t(i)] && m_syntax.Highlighter(i)->Tag)
            (m_syntax.*action)(i);
}

void TSyntaxPage::Store() {
    ForEachEditedScheme(&TSyntax::SaveScheme);
}

void TSyntaxPage::RevertChanges() {
    ForEachEditedScheme(&TSyntax::RevertScheme);
}
