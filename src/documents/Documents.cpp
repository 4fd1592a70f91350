#include "documents/Documents.h"

#include "core/LongWork.h"
#include "core/documents/UntitledNames.h"
#include "core/text/AtomicFile.h"
#include "core/text/TextCodec.h"
#include "documents/Document.h"
#include "documents/EditorHighlighting.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <Qsci/qsciscintilla.h>

TDocuments::TDocuments(QTabBar* tabs, QStackedWidget* editorPanel, QWidget* window, TSyntax& syntax)
    : m_tabs(tabs), m_editorPanel(editorPanel), m_window(window), m_syntax(syntax) {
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
    QStringList names;
    for (const TDocument* item : std::as_const(Items))
        if (item != document)
            names << item->FileName;
    document->SetFileName(UntitledCaption(names));
    document->Activate();
    return document;
}

TDocument* TDocuments::OpenFile(const QString& fileName) {
    if (ActivateByName(fileName))
        return Current();
    if (!QFileInfo(fileName).isFile()) {
        CurrentDialogs().Error(m_window,
                               QStringLiteral("Не удалось открыть файл \"%1\"").arg(fileName));
        return nullptr;
    }
    TDocument* document = NewDocument();
    try {
        document->LoadFromFile(fileName);
    } catch (const std::exception& error) {
        // The new document stays empty and untitled; the error is reported, nothing is lost.
        CurrentDialogs().Error(m_window, QString::fromStdString(error.what()));
    }
    return document;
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
    if (document->HasFile && addToHistory)
        addToHistory(document->FileName);
    Items.removeOne(document);
    const int tab = TabIndexOf(*document);
    {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->removeTab(tab);
    }
    m_editorPanel->removeWidget(document->Editor);
    delete document;
    if (!Items.isEmpty()) {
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
    if (name.isEmpty() || RefuseHeldWrite(name))
        return;
    TDocument* document = Current();
    document->HasFile = true;
    document->SetFileName(name);
    SaveReportingErrors(*document);
}

void TDocuments::SaveAll() {
    // Files held back are named once, those with changes only: an unchanged one loses nothing.
    QStringList held;
    for (TDocument* document : std::as_const(Items)) {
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

bool TDocuments::SaveReportingErrors(TDocument& document) {
    try {
        return document.Save();
    } catch (const FileWriteError& error) {
        CurrentDialogs().Error(m_window, QString::fromStdString(error.what()));
        return false;
    }
}

TDocument* TDocuments::DuplicateCurrent() {
    if (!HasDocuments())
        return nullptr;
    TDocument* original = Current();
    TDocument* copy = NewDocument();
    copy->Editor->setText(original->Editor->text());
    ApplyHighlighter(m_syntax, *copy->Editor, DocumentTypeOf(m_syntax, *original->Editor));
    return copy;
}

void TDocuments::ApplyOptionsToAll() {
    for (TDocument* document : std::as_const(Items))
        document->ApplyOptions();
}

void TDocuments::LoadFilter(const QString& fileName) {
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
    if (!names.isEmpty())
        m_lastOpenFolder = QFileInfo(names.constFirst()).absolutePath();
    return names;
}

QString TDocuments::OpenDialogFolder() const {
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
    m_editorPanel->addWidget(document.Editor);
    const QSignalBlocker blocker(m_tabs);
    const int index = m_tabs->addTab(document.Caption());
    m_tabs->setTabData(index, QVariant::fromValue<QObject*>(&document));
    connect(&document, &TDocument::TabChanged, this, &TDocuments::UpdateTab);
    connect(&document, &TDocument::StatusChanged, this, &TDocuments::StatusChanged);
    connect(&document, &TDocument::CallHintRequested, this, &TDocuments::CallHintRequested);
    connect(&document, &TDocument::FilesDropped, this, &TDocuments::FilesDropped);
    connect(&document, &TDocument::CodeChanged, this, &TDocuments::CodeChanged);
}

void TDocuments::SelectTabOf(const TDocument& document) {
    const QSignalBlocker blocker(m_tabs);
    m_tabs->setCurrentIndex(TabIndexOf(document));
}

void TDocuments::ShowEditor(const TDocument& document) {
    m_editorPanel->setCurrentWidget(document.Editor);
    emit CurrentChanged(const_cast<TDocument*>(&document));
}

bool TDocuments::RefuseHeldWrite(const QString& path) {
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
    return name.isEmpty() ? name : NameWithDefaultExtension(name, filterIndex);
}

void TDocuments::ApplyOptionsTo(TDocument& document) const {
    if (applyOptions)
        applyOptions(document);
}

QString TDocuments::AnsiCodePage() const {
    return ansiCodePage ? ansiCodePage() : kDefaultAnsiCodePage;
}

bool TDocuments::eventFilter(QObject* watched, QEvent* event) {
    // A right click selects the tab under the mouse, as a left click does.
    if (watched == m_tabs && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            if (const int index = m_tabs->tabAt(mouse->position().toPoint()); index >= 0)
                m_tabs->setCurrentIndex(index);
    }
    return QObject::eventFilter(watched, event);
}

void TDocuments::TabSelected(int index) {
    if (TDocument* document = DocumentAtTab(index)) {
        document->Activate();
        emit CodeChanged();
    }
}

void TDocuments::TabCloseRequested(int index) {
    TDocument* document = DocumentAtTab(index);
    if (document && document->QuerySave())
        CloseDocument(document, false);
}

void TDocuments::UpdateTab(TDocument* document) {
    const int index = TabIndexOf(*document);
    if (index < 0)
        return;
    m_tabs->setTabText(index, document->Caption() + (document->Modified() ? " *" : ""));
    m_tabs->setTabToolTip(index, document->FileName);
}

int TDocuments::TabIndexOf(const TDocument& document) const {
    for (int i = 0; i < m_tabs->count(); ++i)
        if (DocumentAtTab(i) == &document)
            return i;
    return -1;
}

TDocument* TDocuments::DocumentAtTab(int index) const {
    if (index < 0 || index >= m_tabs->count())
        return nullptr;
    return qobject_cast<TDocument*>(m_tabs->tabData(index).value<QObject*>());
}
