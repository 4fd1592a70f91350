#pragma once

#include "core/editing/HtmlFormatting.h"
#include "core/text/CrLfText.h"
#include "core/text/FileIdentity.h"
#include "core/text/LineBreaks.h"
#include "core/text/TextCodec.h"
#include "documents/SelectionModeKeeper.h"

#include <QObject>
#include <QString>
#include <optional>

class BackgroundStyling;
class BracketHighlight;
class AccessibilityOnDemand;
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
    // The line end every line gets when the text is written: the file's most frequent one, for a
    // new document or a file without line breaks the "LineBreak" setting. Inside the editor
    // lines end with CR LF.
    LineBreak LineEnd = LineBreak::Lf;
    // A binary file's text keeps its line breaks exactly as read, and is written back so.
    bool Binary = false;

    void InsertText(const QString& text);
    // Asks for the call hint of the call around the caret, as after text was inserted there.
    void RequestCallHint() { emit CallHintRequested(this); }
    void Refresh();
    // The highlighter of the file's type, if its name has one.
    void ChooseHighlighterFor(const QString& fileName);
    // Shows the text of the file `fileName`, read with ReadEditorText, and takes its name.
    void LoadFromFile(const QString& fileName, const TEditorText& text);
    // Shows the text of a template file in the file's document type; the document keeps its
    // untitled name, so a save never writes over the template.
    void LoadTemplate(const QString& fileName, const TEditorText& text);
    // Reads the file again, keeping the caret line, the top line and the bookmarks and marks of
    // the lines that still exist. Throws std::runtime_error when it cannot be read; the document
    // is then unchanged.
    void Reload();
    // Looks at the file on disk. Changed since it was loaded or saved: reloads an unmodified
    // document, asks before reloading a modified one. Deleted: marks the document modified and
    // says so, once.
    void CheckDiskFile();
    // Asks for a name when the document has none. Returns true when the text was written.
    // A failed write throws FileWriteError and leaves the document modified; a file that must
    // not be written now (TDocuments::writeHeld) is refused with a message; a file another
    // program changed since it was loaded or saved is overwritten only after asking.
    bool Save();
    // Takes the name `fileName` and saves there.
    bool SaveAs(const QString& fileName);
    bool QuerySave();
    void Activate();
    void ApplyOptions();
    // The red pair of brackets at the caret ("Bracket" setting).
    void HighlightBrackets(bool on);
    // Edited since loaded or saved, or the file was deleted on disk.
    bool Modified() const;
    // Edited in this turn of the event loop: textChanged has not told of it yet.
    bool EditsUnreported() const;
    bool SelAvail() const;
    // The bytes a save writes.
    QByteArray FileBytes() const;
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
    // Ctrl+click in the editor: go to the definition of the name at the caret.
    void DefinitionRequested(TDocument* document);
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
    // Replaces the editor's text with a file's, unmodified, without undo.
    void ShowFileText(const TEditorText& text);
    // Saves to FileName.
    void Write();
    // False when the file changed on disk since it was loaded or saved and the user would
    // rather not write over it.
    bool MayOverwrite();
    void ReloadReportingErrors();

    TDocuments& m_owner;
    AccessibilityOnDemand* m_accessibility = nullptr;
    Bookmarks* m_bookmarks = nullptr;
    SelectionModeKeeper* m_selectionMode = nullptr;
    MarkedLines* m_marks = nullptr;
    BracketHighlight* m_brackets = nullptr;
    BackgroundStyling* m_styling = nullptr;
    CtrlHoverLink* m_link = nullptr;
    // The file as it was when loaded or saved, and a later state the user chose not to reload.
    FileStamp m_diskStamp;
    std::optional<FileStamp> m_declinedStamp;
    bool m_fileDeleted = false;
};
