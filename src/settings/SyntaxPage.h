#pragma once

#include "core/syntax/SchemeFile.h"
#include "settings/OptionsPage.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QsciScintilla;
class TColorPicker;
class THighlighter;
class TSyntax;

// The page "Синтаксис": edits the live highlighters, so the preview and every open document
// show a change at once. A highlighter the page changed is marked (its Tag) until its scheme
// is written or read again.
class TSyntaxPage : public TOptionsPage {
    Q_OBJECT
public:
    TSyntaxPage(TSyntax& syntax, QWidget* parent = nullptr);

    void Fill() override;
    // Writes the scheme file of every marked highlighter.
    void Store() override;
    // Reads the marked highlighters' schemes from their files again, dropping their edits.
    void RevertChanges();

    QComboBox* cbSyntax;
    QComboBox* cbAttr;
    QCheckBox* cbBold;
    QCheckBox* cbItalic;
    QCheckBox* cbUnderline;
    QCheckBox* cbStrike;
    TColorPicker* ceForeground;
    TColorPicker* ceBackground;
    QsciScintilla* sePreview;

    THighlighter* CurrentScheme = nullptr;
    int CurrentAttribute = -1;

private:
    // Runs `action` for every scheme this dialog has changed.
    void ForEachEditedScheme(void (TSyntax::*action)(int));
    void cbSyntaxChange();
    void cbAttrChange();
    void cbBoldClick();
    void ColorChange(bool foreground, int colorRef);
    void sePreviewStatusChange();
    void SetEditingEnabled(bool enabled);
    void ChangeAttribute(const std::function<void(SchemeAttribute&)>& change);

    TSyntax& m_syntax;
};
