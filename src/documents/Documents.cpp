/*
 * Keeps the list of open documents in step with the tab bar and the stacked editor panel. Each
 * tab's data holds its TDocument, and the current document is always the one of the selected tab.
 * Opening, template and duplicate paths all create through NewDocument. Closing removes the tab
 * and the editor, then activates the last item of Items. Errors from reading and writing end in
 * dialogs. Optional std::function hooks supply settings, history and write holds from the layers
 * above.
 */
#include "documents/Documents.h"

#include "core/LongWork.h"
#include "core/documents/UntitledNames.h"
#include "core/text/AtomicFile.h"
#include "core/text/CrLfText.h"
#include "documents/DiskWatch.h"
#include "documents/Document.h"
#include "documents/EditorHighlighting.h"
#include "documents/EditorText.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <Qsci/qsciscintilla.h>

TDocuments::TDocuments(QTabBar* tabs, QStackedWidget* editorPanel, QWidget* window, TSyntax& syntax)
    : m_tabs(tabs), m_editorPanel(editorPanel), m_window(window), m_syntax(syntax),
      m_diskWatch(new TDiskWatch(this)) {
    // After each check the watch is set again for the files then open.
    connect(m_diskWatch, &TDiskWatch::Changed, this, &TDocuments::CheckDiskFiles);
    OpenFilter = DefaultOpenFilters();
    m_tabs->setTabsClosable(true);
    m_tabs->setMovable(true);
    m_tabs->setDocumentMode(true);
    m_tabs->setExpanding(false);
    m_tabs->setElideMode(Qt::ElideNone);
    connect(m_tabs, &QTabBar::currentChanged, this, &TDocuments::TabSelected);
    connect(m_tabs, &QTabBar::tabCloseRequested, this, &TDocuments::TabCloseRequested);
    m_tabs->installEventFilter(this);
}

TDocuments::~TDocuments() {
    // The documents go with the set, while their editors still exist.
    qDeleteAll(std::exchange(Items, {}));
}

TDocument* TDocuments::NewDocument() {
    auto* document = new TDocument(*this);
    Items.append(document);
    // The untitled name is chosen against the names of all other documents; the new one is already
    // in Items and is skipped.
    QStringList names;
    for (const TDocument* item : std::as_const(Items))
        if (item != document)
            names << item->FileName;
    document->SetFileName(UntitledCaption(names));
    // Listeners see the document before activation makes it current.
    emit DocumentCreated(document);
    document->Activate();
    return document;
}

TDocument* TDocuments::OpenFile(const QString& fileName) {
    // The match is exact string equality, so another spelling of the same path opens a second
    // document.
    if (ActivateByName(fileName))
        return Current();
    if (ReportMissingFile(fileName))
        return nullptr;
    TEditorText text;
    try {
        text = ReadEditorText(fileName, AnsiCodePage());
    } catch (const std::exception& error) {
        // The new document stays empty and untitled, with the highlighter of the file's type; the
        // error is reported, nothing is lost.
        TDocument* document = NewDocument();
        document->ChooseHighlighterFor(fileName);
        CurrentDialogs().Error(m_window, QString::fromStdString(error.what()));
        return document;
    }
    // Refusing a binary-looking file returns nullptr before any document is created.
    if (text.Binary &&
        CurrentDialogs().Question(
            m_window, QStringLiteral("Файл \"%1\" похож на двоичный. Открыть?").arg(fileName),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return nullptr;
    TDocument* document = NewDocument();
    document->LoadFromFile(fileName, text);
    return document;
}

TDocument* TDocuments::NewFromTemplate(const QString& fileName) {
    // Unlike OpenFile, an already open file is not reused, and a read error leaves no document.
    if (ReportMissingFile(fileName))
        return nullptr;
    TEditorText text;
    try {
        text = ReadEditorText(fileName, AnsiCodePage());
    } catch (const std::exception& error) {
        CurrentDialogs().Error(m_window, QString::fromStdString(error.what()));
        return nullptr;
    }
    TDocument* document = NewDocument();
    document->LoadTemplate(fileName, text);
    return document;
}

bool TDocuments::ReportMissingFile(const QString& fileName) const {
    // isFile is false for a directory too, so a folder is reported as a missing file.
    if (QFileInfo(fileName).isFile())
        return false;
    CurrentDialogs().Error(m_window,
                           QStringLiteral("Не удалось открыть файл \"%1\"").arg(fileName));
    return true;
}

bool TDocuments::ActivateByName(const QString& fileName) {
    for (TDocument* document : std::as_const(Items)) {
        if (document->FileName == fileName) {
            document->Activate();
            return true;
        }
    }
    return false;
}

bool TDocuments::CloseDocument(TDocument* document, bool ask) {
    if (ask && !document->QuerySave())
        return false;
    // Only documents with a file reach the recent-files hook, and only when the hook is set.
    if (document->HasFile && addToHistory)
        addToHistory(document->FileName);
    emit DocumentClosing(document);
    Items.removeOne(document);
    // The tab index must be taken before removal. Blocking the tab bar keeps currentChanged from
    // activating a document while this one is half removed.
    const int tab = TabIndexOf(*document);
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->removeTab(tab);
    }
    m_editorPanel->removeWidget(document->Editor);
    delete document;
    // Refreshing the watch after the delete stops watching the closed file.
    WatchFiles();
    if (!Items.isEmpty()) {
        // The last item of Items becomes current, not the neighbouring tab: Items keeps creation
        // order while tabs can be moved.
        Items.last()->Activate();
    } else {
        emit CurrentChanged(nullptr);
        emit LastDocumentClosed();
    }
    return true;
}

bool TDocuments::CloseCurrent() {
    return HasDocuments() && CloseDocument(Current(), true);
}

bool TDocuments::CloseAll() {
    // Closes from the end and stops at the first refusal, leaving the rest open. If one close
    // removed more than one entry, the index may lie past the end and is skipped.
    for (qsizetype i = Items.size() - 1; i >= 0; --i) {
        if (i >= Items.size())
            continue;
        if (!CloseDocument(Items.at(i), true))
            return false;
    }
    return true;
}

void TDocuments::SaveCurrentAs() {
    if (!HasDocuments())
        return;
    const QString name = AskSaveName();
    // An empty name means the dialog was cancelled.
    if (!name.isEmpty())
        SaveReportingErrors(*Current(), name);
}

void TDocuments::SaveAll() {
    // Files held back are named once, those with changes only: an unchanged one loses nothing.
    QStringList held;
    for (TDocument* document : std::as_const(Items)) {
        // Without a writeHeld hook no file is held back.
        if (document->HasFile && writeHeld && writeHeld(document->FileName)) {
            if (document->Modified())
                held << document->FileName;
            continue;
        }
        SaveReportingErrors(*document);
    }
    if (!held.isEmpty())
        CurrentDialogs().Warning(m_window, HeldWriteMessage(held));
}

bool TDocuments::SaveReportingErrors(TDocument& document, const QString& newName) {
    try {
        // Only FileWriteError is caught here; any other exception leaves this method.
        return newName.isEmpty() ? document.Save() : document.SaveAs(newName);
    } catch (const FileWriteError& error) {
        CurrentDialogs().Error(m_window, QString::fromStdString(error.what()));
        return false;
    }
}

void TDocuments::CheckDiskFiles() {
    // A question lets events in, and with them another check: it is done after this one.
    if (m_checkingDisk) {
        m_checkDiskAgain = true;
        return;
    }
    m_checkingDisk = true;
    // Each pass takes guarded pointers to the documents, so one deleted during a question reads as
    // null and is skipped. A check requested meanwhile sets m_checkDiskAgain and causes one more
    // pass.
    do {
        m_checkDiskAgain = false;
        // A document may close while a question is open.
        QList<QPointer<TDocument>> documents;
        for (TDocument* document : std::as_const(Items))
            documents << document;
        for (const QPointer<TDocument>& document : std::as_const(documents))
            if (document)
                document->CheckDiskFile();
    } while (m_checkDiskAgain);
    m_checkingDisk = false;
    // The documents may have changed during the checks, so the watch is rebuilt for the current
    // list.
    WatchFiles();
}

void TDocuments::WatchFiles() {
    QStringList files;
    // Only documents with a file are watched, and the list replaces the one watched before.
    for (const TDocument* document : std::as_const(Items))
        if (document->HasFile)
            files << document->FileName;
    m_diskWatch->Watch(files);
}

TDocument* TDocuments::DuplicateCurrent() {
    if (!HasDocuments())
        return nullptr;
    TDocument* original = Current();
    TDocument* copy = NewDocument();
    // The copy takes the original's raw bytes plus its encoding, line end and binary flag, so a
    // save writes the text in the same form. It keeps the untitled name NewDocument gave it.
    SetEditorBytes(*copy->Editor, EditorBytes(*original->Editor));
    // Discarding undo history makes the copied text the base state, so undo cannot empty the copy.
    copy->Editor->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    copy->Encoding = original->Encoding;
    copy->LineEnd = original->LineEnd;
    copy->Binary = original->Binary;
    ApplyHighlighter(m_syntax, *copy->Editor, DocumentTypeOf(m_syntax, *original->Editor));
    return copy;
}

void TDocuments::ApplyOptionsToAll() {
    for (TDocument* document : std::as_const(Items))
        document->ApplyOptions();
}

void TDocuments::LoadFilter(const QString& fileName) {
    // A missing file, a read or parse error, and a file that parses to no filters all fall back to
    // the defaults.
    if (!QFileInfo(fileName).isFile()) {
        OpenFilter = DefaultOpenFilters();
        return;
    }
    try {
        OpenFilter = ParseOpenFilters(SplitLines(ReadTextFile(fileName, AnsiCodePage()).text));
    } catch (const std::exception&) {
        OpenFilter = DefaultOpenFilters();
    }
    if (OpenFilter.isEmpty())
        OpenFilter = DefaultOpenFilters();
}

void TDocuments::OpenWithDialog() {
    for (const QString& name : AskOpenNames())
        OpenFile(name);
}

QStringList TDocuments::AskOpenNames() {
    int filterIndex = 0;
    const QStringList names = CurrentDialogs().OpenFileNames(
        m_window, QStringLiteral("Открыть"), OpenDialogFolder(), QtFilterString(OpenFilter),
        &filterIndex, Dialogs::FileChoice::Several);
    // The folder of the first chosen file is remembered for the next dialog.
    if (!names.isEmpty())
        m_lastOpenFolder = QFileInfo(names.constFirst()).absolutePath();
    return names;
}

QString TDocuments::OpenDialogFolder() const {
    // The start folder is the current file's folder, else the folder last opened from, else the
    // home folder.
    if (const TDocument* current = Current(); current && current->HasFile)
        return QFileInfo(current->FileName).absolutePath();
    return m_lastOpenFolder.isEmpty() ? QDir::homePath() : m_lastOpenFolder;
}

void TDocuments::NextWindow() {
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + 1) % m_tabs->count());
}

void TDocuments::PrevWindow() {
    if (m_tabs->count() > 0)
        m_tabs->setCurrentIndex((m_tabs->currentIndex() + m_tabs->count() - 1) % m_tabs->count());
}

bool TDocuments::AnyModified() const {
    return std::any_of(Items.cbegin(), Items.cend(),
                       [](const TDocument* document) { return document->Modified(); });
}

TDocument* TDocuments::Current() const {
    return DocumentAtTab(m_tabs->currentIndex());
}

QsciScintilla* TDocuments::CurrentEditor() const {
    const TDocument* document = Current();
    return document ? document->Editor : nullptr;
}

QWidget* TDocuments::EditorPanel() const {
    return m_editorPanel;
}

void TDocuments::AttachEditor(TDocument& document) {
    // The tab is added with signals blocked, so the first tab, which becomes selected, does not
    // fire TabSelected before the document is ready. Its data stores the document as a QObject
    // pointer, which DocumentAtTab casts back.
    m_editorPanel->addWidget(document.Editor);
    const QSignalBlocker blocker(m_tabs);
    const int index = m_tabs->addTab(document.Caption());
    m_tabs->setTabData(index, QVariant::fromValue<QObject*>(&document));
    connect(&document, &TDocument::TabChanged, this, &TDocuments::UpdateTab);
    connect(&document, &TDocument::StatusChanged, this, &TDocuments::StatusChanged);
    connect(&document, &TDocument::CallHintRequested, this, &TDocuments::CallHintRequested);
    connect(&document, &TDocument::DefinitionRequested, this, &TDocuments::DefinitionRequested);
    connect(&document, &TDocument::FilesDropped, this, &TDocuments::FilesDropped);
    connect(&document, &TDocument::CodeChanged, this, &TDocuments::CodeChanged);
}

void TDocuments::SelectTabOf(const TDocument& document) {
    const QSignalBlocker blocker(m_tabs);
    // Blocked so that selecting the tab during activation does not come back through TabSelected.
    m_tabs->setCurrentIndex(TabIndexOf(document));
}

void TDocuments::ShowEditor(const TDocument& document) {
    m_editorPanel->setCurrentWidget(document.Editor);
    // The const_cast only fits the signal's non-const parameter.
    emit CurrentChanged(const_cast<TDocument*>(&document));
}

bool TDocuments::RefuseHeldWrite(const QString& path) {
    // Without the hook nothing is held.
    if (!writeHeld || !writeHeld(path))
        return false;
    CurrentDialogs().Warning(m_window, HeldWriteMessage({path}));
    return true;
}

QString TDocuments::AskSaveName() {
    int filterIndex = 0;
    const QString name =
        CurrentDialogs().SaveFileName(m_window, QStringLiteral("Сохранить как"), QString(),
                                      QtFilterString(SaveFilters()), &filterIndex);
    // NameWithDefaultExtension uses the index of the filter chosen in the dialog.
    return name.isEmpty() ? name : NameWithDefaultExtension(name, filterIndex);
}

void TDocuments::ApplyOptionsTo(TDocument& document) const {
    if (applyOptions)
        applyOptions(document);
}

QString TDocuments::AnsiCodePage() const {
    // Without a hook the default code page is used.
    return ansiCodePage ? ansiCodePage() : kDefaultAnsiCodePage;
}

LineBreak TDocuments::NewLineBreak() const {
    // Without a hook new files use LF.
    return newLineBreak ? newLineBreak() : LineBreak::Lf;
}

bool TDocuments::eventFilter(QObject* watched, QEvent* event) {
    // A right click selects the tab under the mouse, as a left click does.
    if (watched == m_tabs && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            if (const int index = m_tabs->tabAt(mouse->position().toPoint()); index >= 0)
                m_tabs->setCurrentIndex(index);
    }
    // The press still goes on to the tab bar, so right-clicking also does what a normal press
    // does.
    return QObject::eventFilter(watched, event);
}

void TDocuments::TabSelected(int index) {
    if (TDocument* document = DocumentAtTab(index)) {
        document->Activate();
        // The code model follows the current document, so switching tabs counts as a change of
        // code.
        emit CodeChanged();
    }
}

void TDocuments::TabCloseRequested(int index) {
    TDocument* document = DocumentAtTab(index);
    // The question is asked here, so the close itself must not ask again.
    if (document && document->QuerySave())
        CloseDocument(document, false);
}

void TDocuments::UpdateTab(TDocument* document) {
    const int index = TabIndexOf(*document);
    // A document without a tab is ignored, for example one not yet attached or already removed.
    if (index < 0)
        return;
    // Modified documents get a " *" after their caption; the tooltip shows the full FileName.
    m_tabs->setTabText(index, document->Caption() + (document->Modified() ? " *" : ""));
    m_tabs->setTabToolTip(index, document->FileName);
}

int TDocuments::TabIndexOf(const TDocument& document) const {
    // A linear search over the tabs; -1 when the document has no tab.
    for (int i = 0; i < m_tabs->count(); ++i)
        if (DocumentAtTab(i) == &document)
            return i;
    return -1;
}

QList<TDocument*> TDocuments::InTabOrder() const {
    QList<TDocument*> documents;
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        if (TDocument* document = DocumentAtTab(tab))
            documents << document;
    return documents;
}

TDocument* TDocuments::DocumentAtTab(int index) const {
    // An out-of-range index, including -1 when no tab is selected, gives nullptr; qobject_cast
    // also gives nullptr for tab data that is not a TDocument.
    if (index < 0 || index >= m_tabs->count())
        return nullptr;
    return qobject_cast<TDocument*>(m_tabs->tabData(index).value<QObject*>());
}
