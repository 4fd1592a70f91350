#include "documents/Document.h"

#include "core/syntax/DocumentTypes.h"
#include "core/text/AtomicFile.h"
#include "core/text/CrLfText.h"
#include "documents/Bookmarks.h"
#include "documents/Documents.h"
#include "documents/EditingOperations.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorPositions.h"
#include "documents/InsertOperations.h"
#include "documents/aids/BackgroundStyling.h"
#include "documents/aids/BracketHighlight.h"
#include "documents/aids/CtrlHoverLink.h"
#include "documents/aids/MarkedLines.h"
#include "ui/Dialogs.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <Qsci/qsciscintilla.h>

TDocument::TDocument(TDocuments& owner) : m_owner(owner) {
    Editor = new QsciScintilla(owner.EditorPanel());
    Editor->setFrameShape(QFrame::NoFrame);
    Editor->setUtf8(true);
    Editor->setEolMode(QsciScintilla::EolWindows);
    Editor->viewport()->installEventFilter(this);
    m_bookmarks = new Bookmarks(Editor);
    m_selectionMode = new SelectionModeKeeper(Editor);
    m_marks = new MarkedLines(Editor);
    m_brackets = new BracketHighlight(Editor, owner.Syntax());
    m_styling = new BackgroundStyling(Editor);
    m_link = new CtrlHoverLink(Editor, owner.Syntax());
    ApplyOptions();
    // A new document is PHP until a file's name says otherwise.
    ApplyHighlighter(owner.Syntax(), *Editor, 0);
    owner.AttachEditor(*this);
    connect(Editor, &QsciScintilla::textChanged, this, &TDocument::EditorTextChanged);
    connect(Editor, &QsciScintilla::modificationChanged, this, &TDocument::EditorTextChanged);
    connect(Editor, &QsciScintilla::cursorPositionChanged, this, &TDocument::EditorStatusChanged);
    connect(Editor, &QsciScintilla::selectionChanged, this, &TDocument::EditorStatusChanged);
}

TDocument::~TDocument() {
    delete Editor;
}

void TDocument::InsertText(const QString& text) {
    Editor->beginUndoAction();
    if (Editor->hasSelectedText())
        Editor->removeSelectedText();
    int line = 0, index = 0;
    Editor->getCursorPosition(&line, &index);
    Editor->insertAt(text, line, index);
    // Leave the caret after the inserted text, as typing would.
    const int start = Editor->positionFromLineIndex(line, index);
    const int end = start + int(text.toUtf8().size());
    Editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, end);
    Editor->endUndoAction();
    Refresh();
}

void TDocument::Refresh() {
    // The editor styles the text again, and with it the fold regions, from wherever the text or
    // the highlighter changed, as it paints. Styling the whole text here would hold up every edit
    // of a large one.
    Editor->viewport()->update();
}

void TDocument::LoadFromFile(const QString& fileName) {
    if (const int type = DocumentTypeOfFileName(fileName); type != PlainTextType)
        ApplyHighlighter(m_owner.Syntax(), *Editor, type);
    // Lines end with CR LF inside the editor whatever the file had, as a save writes them. The
    // bytes go to the editor as they are: a large file never becomes lines of text on the way.
    const TEditorText text = ReadEditorText(fileName, m_owner.AnsiCodePage());
    Encoding = text.Encoding;
    // Not kept for undo: the undo history starts empty after a load.
    Editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    Editor->SendScintilla(QsciScintillaBase::SCI_SETTEXT, text.Utf8.constData());
    Editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    Editor->setModified(false);
    Editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    Editor->setCursorPosition(0, 0);
    m_styling->Start();
    SetFileName(fileName);
    HasFile = true;
    Refresh();
    emit CodeChanged();
}

QString TDocument::SavedText() const {
    return JoinLinesCrLf(SplitLines(Editor->text()));
}

bool TDocument::Save() {
    const QString name = HasFile ? FileName : m_owner.AskSaveName();
    if (name.isEmpty() || m_owner.RefuseHeldWrite(name))
        return false;
    if (!HasFile)
        SetFileName(name);
    WriteFileAtomically(FileName, EncodeText(SavedText(), Encoding));
    Editor->setModified(false);
    HasFile = true;
    emit TabChanged(this);
    return true;
}

bool TDocument::QuerySave() {
    if (!Modified())
        return true;
    const auto answer = CurrentDialogs().Question(
        m_owner.Window(), QStringLiteral("Сохранить изменения в \"%1\"\t").arg(FileName),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return m_owner.SaveReportingErrors(*this) && !Modified();
}

void TDocument::Activate() {
    m_owner.SelectTabOf(*this);
    EditorTextChanged();
    EditorStatusChanged();
    m_owner.ShowEditor(*this);
    Editor->setFocus();
}

void TDocument::ApplyOptions() {
    m_owner.ApplyOptionsTo(*this);
}

void TDocument::HighlightBrackets(bool on) {
    m_brackets->SetActive(on);
}

bool TDocument::Modified() const {
    return Editor->isModified();
}

bool TDocument::SelAvail() const {
    return Editor->hasSelectedText();
}

QString TDocument::Caption() const {
    return HasFile || QFileInfo(FileName).isAbsolute() ? QFileInfo(FileName).fileName() : FileName;
}

void TDocument::SetFileName(const QString& fileName) {
    FileName = fileName;
    emit TabChanged(this);
}

void TDocument::EditorTextChanged() {
    emit TabChanged(this);
    emit StatusChanged(this);
    // The editor moves the caret after it reports the change: look at it once it has.
    QTimer::singleShot(0, this, [this] {
        const TEditorPositions positions(*Editor);
        const TTextPosition caret = positions.Caret();
        // The caret column counts from 1; the hint opens only past column 3.
        if (caret.Column + 1 > 3 &&
            positions.Text({{caret.Line, caret.Column - 1}, caret}) == QLatin1String("("))
            emit CallHintRequested(this);
    });
    emit CodeChanged();
}

void TDocument::EditorStatusChanged() {
    emit StatusChanged(this);
}

bool TDocument::eventFilter(QObject* watched, QEvent* event) {
    // Files dragged in from outside are offered to the main window, not pasted as text.
    if (watched == Editor->viewport() &&
        (event->type() == QEvent::DragEnter || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData* mime = drop->mimeData();
        if (mime && mime->hasUrls() && !mime->urls().isEmpty() &&
            mime->urls().constFirst().isLocalFile()) {
            drop->acceptProposedAction();
            if (event->type() == QEvent::Drop) {
                QStringList paths;
                for (const QUrl& url : mime->urls())
                    paths << url.toLocalFile();
                emit FilesDropped(paths);
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

SelMode TDocument::SelectionMode() const {
    return m_selectionMode->Mode();
}

void TDocument::SetSelectionMode(SelMode mode) {
    m_selectionMode->SetMode(mode);
}

void TDocument::Undo() {
    Editor->undo();
    Refresh();
}

void TDocument::Redo() {
    Editor->redo();
    Refresh();
}

void TDocument::CutToClipboard() {
    Editor->cut();
    Refresh();
}

void TDocument::CopyToClipboard() {
    Editor->copy();
}

void TDocument::PasteFromClipboard() {
    Editor->paste();
    Refresh();
}

void TDocument::SelectAll() {
    Editor->selectAll();
}

void TDocument::UpperCaseSelection() {
    ChangeSelectionCase(Editor, CaseChange::Upper);
}

void TDocument::LowerCaseSelection() {
    ChangeSelectionCase(Editor, CaseChange::Lower);
}

void TDocument::InvertCaseSelection() {
    ChangeSelectionCase(Editor, CaseChange::Invert);
}

void TDocument::CapitalizeSelection() {
    ChangeSelectionCase(Editor, CaseChange::Capitalize);
}

void TDocument::IndentSelection() {
    ::IndentSelection(Editor);
}

void TDocument::UnindentSelection() {
    ::UnindentSelection(Editor);
}

void TDocument::CommentLines() {
    ::CommentLines(Editor);
}

void TDocument::UncommentLines() {
    ::UncommentLines(Editor);
}

void TDocument::InsertIndented(const QString& text) {
    InsertText(IndentedForInsert(Editor, text));
}

void TDocument::PasteWrapped(const QString& pattern, const QString& escapeSet) {
    ::PasteWrapped(Editor, pattern, escapeSet);
}

void TDocument::FormatSelection(const HtmlFormat& format) {
    ApplyHtmlFormat(Editor, format);
    if (format.list)
        Refresh();
}

void TDocument::ShowSpecialChars(bool on) {
    ::ShowSpecialChars(Editor, on);
}

void TDocument::CollapseAll() {
    SetAllFolds(Editor, false);
}

void TDocument::ExpandAll() {
    SetAllFolds(Editor, true);
}

void TDocument::ToggleBookmark() {
    m_bookmarks->ToggleBookmark();
}

void TDocument::NextBookmark() {
    m_bookmarks->NextBookmark();
}

void TDocument::PrevBookmark() {
    m_bookmarks->PrevBookmark();
}

void TDocument::ClearBookmarks() {
    m_bookmarks->ClearBookmarks();
}

void TDocument::ToggleBookmarkN(int n) {
    m_bookmarks->ToggleBookmarkN(n);
}

void TDocument::GotoBookmarkN(int n) {
    m_bookmarks->GotoBookmarkN(n);
}

bool TDocument::IsBookmarkSet(int n) const {
    return m_bookmarks->IsBookmarkSet(n);
}

bool TDocument::LinkShown() const {
    return m_link->LinkShown();
}

int TDocument::LinkLine() const {
    return m_link->LinkLine();
}
