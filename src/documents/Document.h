#pragma once

#include "core/editing/HtmlFormatting.h"
#include "core/text/TextCodec.h"
#include "documents/SelectionModeKeeper.h"

#include <QObject>
#include <QString>

class BackgroundStyling;
class BracketHighlight;
class Bookmarks;
class CtrlHoverLink;
class MarkedLines;
class QsciScintilla;
class TDocuments;

// One open file (or untitled text) in one tab: its editor, its name, loading and saving.
class TDocument : public QObject {
    Q_OBJECT

public:
    explicit TDocument(TDocuments& owner);
    ~TDocument() override;

    QsciScintilla* Editor = nullptr;
    QString FileName;
    bool HasFile = false;
    // How the file's bytes were decoded; a save writes them back the same way.
    TextEncoding Encoding = TextEncoding::utf8();

    void InsertText(const QString& text);
    void Refresh();
    // Throws std::runtime_error when the file cannot be read; the document is then unchanged.
    void LoadFromFile(const QString& fileName);
    // Asks for a name when the document has none. Returns true when the text was written.
    // A failed write throws FileWriteError and leaves the document modified; a file that must
    // not be written now (TDocuments::writeHeld) is refused with a message.
    bool Save();
    bool QuerySave();
    void Activate();
    void ApplyOptions();
    // The red pair of brackets at the caret ("Bracket" setting).
    void HighlightBrackets(bool on);
    bool Modified() const;
    bool SelAvail() const;
    // The text as a save writes it: every line ended with CR LF.
    QString SavedText() const;
    // The file-name part of FileName, as the tab shows it.
    QString Caption() const;
    void SetFileName(const QString& fileName);

    // Editing operations of the menus, toolbars and the editor menu.
    SelMode SelectionMode() const;
    void SetSelectionMode(SelMode mode);
    void Undo();
    void Redo();
    void CutToClipboard();
    void CopyToClipboard();
    void PasteFromClipboard();
    void SelectAll();
    void UpperCaseSelection();
    void LowerCaseSelection();
    void InvertCaseSelection();
    void CapitalizeSelection();
    void IndentSelection();
    void UnindentSelection();
    void CommentLines();
    void UncommentLines();
    // Inserts `text` with its lines after the first indented to the caret column.
    void InsertIndented(const QString& text);
    // Pastes the clipboard text into `pattern` at its %s; nothing without clipboard text.
    void PasteWrapped(const QString& pattern, const QString& escapeSet);
    // An HTML formatting button of the "Форматирование" toolbar.
    void FormatSelection(const HtmlFormat& format);
    void ShowSpecialChars(bool on);
    // "Свернуть все узлы" and "Развернуть все".
    void CollapseAll();
    void ExpandAll();

    void ToggleBookmark();
    void NextBookmark();
    void PrevBookmark();
    void ClearBookmarks();
    void ToggleBookmarkN(int n);
    void GotoBookmarkN(int n);
    bool IsBookmarkSet(int n) const;

    // The Ctrl-hover link: whether one is drawn, and on which line (from 0) it was last drawn.
    bool LinkShown() const;
    int LinkLine() const;
    // The marked lines of the gutter.
    MarkedLines& Marks() const { return *m_marks; }

signals:
    // Caret, selection or modified state changed: the status bar follows.
    void StatusChanged(TDocument* document);
    // "(" typed after column 3: the call hint may open.
    void CallHintRequested(TDocument* document);
    // Files dropped onto the editor from outside.
    void FilesDropped(const QStringList& paths);
    // The caption or modified mark of the tab changed.
    void TabChanged(TDocument* document);
    // The text changed or was loaded.
    void CodeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditorTextChanged();
    void EditorStatusChanged();

    TDocuments& m_owner;
    Bookmarks* m_bookmarks = nullptr;
    SelectionModeKeeper* m_selectionMode = nullptr;
    MarkedLines* m_marks = nullptr;
    BracketHighlight* m_brackets = nullptr;
    BackgroundStyling* m_styling = nullptr;
    CtrlHoverLink* m_link = nullptr;
};
