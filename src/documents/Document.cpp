#include "documents/Document.h"

#include "core/syntax/DocumentTypes.h"
#include "core/text/AtomicFile.h"
#include "core/text/CrLfText.h"
#include "documents/Bookmarks.h"
#include "documents/Documents.h"
#include "documents/EditingOperations.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorPositions.h"
#include "documents/EditorText.h"
#include "documents/InsertOperations.h"
#include "documents/aids/AccessibilityOnDemand.h"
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
#include <algorithm>

namespace {

const QString kReloadQuestion = QStringLiteral("Файл \"%1\" изменен другой программой. Перечитать "
                                               "его? Несохраненные изменения будут потеряны.");
const QString kOverwriteQuestion =
    QStringLiteral("Файл \"%1\" изменен другой программой. Записать текст поверх него?");
const QString kDeletedMessage =
    QStringLiteral("Файл \"%1\" удален другой программой. Документ помечен как измененный: "
                   "сохраните его, чтобы не потерять текст.\t");

// The most room to type in a loaded text gets before the editor grows its buffer: thousands of
// lines of typing.
constexpr qsizetype kMaxRoomToType = qsizetype{512} << 10;

} // namespace

TDocument::TDocument(TDocuments& owner) : m_owner(owner) {
    LineEnd = owner.NewLineBreak();
    Editor = new QsciScintilla(owner.EditorPanel());
    Editor->setFrameShape(QFrame::NoFrame);
    Editor->setUtf8(true);
    Editor->setEolMode(QsciScintilla::EolWindows);
    Editor->viewport()->installEventFilter(this);
    m_accessibility = new AccessibilityOnDemand(Editor);
    m_bookmarks = new Bookmarks(Editor);
    m_selectionMode = new SelectionModeKeeper(Editor);
    m_marks = new MarkedLines(Editor);
    m_brackets = new BracketHighlight(Editor, owner.Syntax());
    m_styling = new BackgroundStyling(Editor);
    m_link = new CtrlHoverLink(Editor, owner.Syntax());
    // Once the editor has handled the release, which leaves the caret under the mouse.
    connect(
        m_link, &CtrlHoverLink::CtrlClicked, this, [this] { emit DefinitionRequested(this); },
        Qt::QueuedConnection);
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
    // At the caret, which goes after the text as typing would; zero characters included.
    const QByteArray bytes = text.toUtf8();
    Editor->SendScintilla(QsciScintillaBase::SCI_ADDTEXT, uintptr_t(bytes.size()),
                          bytes.constData());
    Editor->SendScintilla(QsciScintillaBase::SCI_SCROLLCARET);
    Editor->endUndoAction();
    Refresh();
}

void TDocument::Refresh() {
    // The editor styles the text again, and with it the fold regions, from wherever the text or
    // the highlighter changed, as it paints. Styling the whole text here would hold up every edit
    // of a large one.
    Editor->viewport()->update();
}

void TDocument::ChooseHighlighterFor(const QString& fileName) {
    if (const int type = DocumentTypeOfFileName(fileName); type != PlainTextType)
        ApplyHighlighter(m_owner.Syntax(), *Editor, type);
}

void TDocument::ShowFileText(const TEditorText& text) {
    Encoding = text.Encoding;
    Binary = text.Binary;
    LineEnd = text.LineBreaks.MostFrequent(m_owner.NewLineBreak());
    // Lines end with CR LF inside the editor whatever the file had; a binary file keeps its bytes.
    // They go to the editor as they are, zero bytes included, without a copy for undo: the undo
    // history starts empty after a load.
    Editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    Editor->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    // With room to type in made at once: filled to the byte, the editor would copy the whole text
    // and its styles into a larger buffer at one of the first keys, a stall of a large one. Half
    // a megabyte at most: the room is held twice (text and styles) for as long as the document.
    const qsizetype size = text.Utf8.size();
    const qsizetype room = std::min<qsizetype>(size / 16, kMaxRoomToType) + 4096;
    Editor->SendScintilla(QsciScintillaBase::SCI_ALLOCATE, uintptr_t(size + room));
    Editor->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, uintptr_t(text.Utf8.size()),
                          text.Utf8.constData());
    Editor->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1UL);
    Editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    Editor->setModified(false);
    m_styling->Start();
    m_fileDeleted = false;
    m_declinedStamp.reset();
}

void TDocument::LoadFromFile(const QString& fileName, const TEditorText& text) {
    ChooseHighlighterFor(fileName);
    m_diskStamp = FileStamp::Of(fileName);
    ShowFileText(text);
    Editor->setCursorPosition(0, 0);
    SetFileName(fileName);
    HasFile = true;
    m_owner.WatchFiles();
    Refresh();
    emit CodeChanged();
}

void TDocument::LoadTemplate(const QString& fileName, const TEditorText& text) {
    ChooseHighlighterFor(fileName);
    ShowFileText(text);
    Editor->setCursorPosition(0, 0);
    Refresh();
    emit CodeChanged();
}

void TDocument::Reload() {
    // Taken first: a change while reading is seen as one more.
    const FileStamp stamp = FileStamp::Of(FileName);
    const TEditorText text = ReadEditorText(FileName, m_owner.AnsiCodePage());
    const TEditorPlaces places(*Editor);
    ShowFileText(text);
    places.Restore();
    m_marks->PaintMarkedText();
    m_diskStamp = stamp;
    Refresh();
    emit TabChanged(this);
    emit StatusChanged(this);
}

void TDocument::ReloadReportingErrors() {
    try {
        Reload();
    } catch (const std::exception& error) {
        // Said once for this state of the file.
        m_declinedStamp = FileStamp::Of(FileName);
        CurrentDialogs().Error(m_owner.Window(), QString::fromStdString(error.what()));
    }
}

void TDocument::CheckDiskFile() {
    if (!HasFile)
        return;
    const FileStamp now = FileStamp::Of(FileName);
    if (now == m_diskStamp || now == m_declinedStamp)
        return;
    if (!now.Exists) {
        m_diskStamp = now;
        m_fileDeleted = true;
        emit TabChanged(this);
        emit StatusChanged(this);
        CurrentDialogs().Warning(m_owner.Window(), kDeletedMessage.arg(FileName));
        return;
    }
    if (Modified() &&
        CurrentDialogs().Question(m_owner.Window(), kReloadQuestion.arg(FileName),
                                  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        m_declinedStamp = now; // the next save asks before writing over it
        return;
    }
    ReloadReportingErrors();
}

QByteArray TDocument::FileBytes() const {
    const QByteArray text = EditorBytes(*Editor);
    return EncodeUtf8Text(Binary ? text : EndLinesWith(text, LineEnd), Encoding);
}

bool TDocument::Save() {
    if (!HasFile) {
        const QString name = m_owner.AskSaveName();
        return !name.isEmpty() && SaveAs(name);
    }
    if (m_owner.RefuseHeldWrite(FileName) || !MayOverwrite())
        return false;
    Write();
    return true;
}

bool TDocument::SaveAs(const QString& fileName) {
    if (m_owner.RefuseHeldWrite(fileName))
        return false;
    SetFileName(fileName);
    HasFile = true;
    Write();
    return true;
}

bool TDocument::MayOverwrite() {
    const FileStamp now = FileStamp::Of(FileName);
    if (!now.Exists || now == m_diskStamp)
        return true;
    return CurrentDialogs().Question(m_owner.Window(), kOverwriteQuestion.arg(FileName),
                                     QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TDocument::Write() {
    WriteFileAtomically(FileName, FileBytes());
    m_diskStamp = FileStamp::Of(FileName);
    m_declinedStamp.reset();
    m_fileDeleted = false;
    Editor->setModified(false);
    m_owner.WatchFiles();
    emit TabChanged(this);
    emit StatusChanged(this);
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
    return Editor->isModified() || m_fileDeleted;
}

bool TDocument::EditsUnreported() const {
    return m_accessibility->ChangesPending();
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
    // While a screen reader listens the editor reports a change before it moves the caret: look
    // at the caret once it has.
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
