/*
 * The main window builds its layout in the constructor and publishes the command list and its
 * panels into the application object's workbench; AttachDocuments then ties the document set's
 * signals to the status bar, the drop menu, automatic bracket closing and the editor menu. What
 * OnFirstShow stores waits until the native window is first exposed, and FormShow then runs it
 * from a zero-delay timer. Closing first offers to stop long work, records the open documents,
 * asks about each modified one through CloseAll, and only after an accepted close runs FormClose
 * to save the stores. Dropped files go to a popup whose three items act on DroppedFile.
 */
#include "app/MainForm.h"

#include "app/AutoCloseBrackets.h"
#include "app/Docks.h"
#include "app/KeyStatus.h"
#include "app/MainLayout.h"
#include "app/Toolbars.h"
#include "core/settings/IniFile.h"
#include "core/settings/Options.h"
#include "core/snippets/Templates.h"
#include "core/text/TextCodec.h"
#include "core/text/TextPosition.h"
#include "core/workspace/History.h"
#include "core/workspace/OpenDocuments.h"
#include "core/workspace/WorkingSet.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/EditorMenu.h"
#include "ui/ResultsPanel.h"
#include "workspace/OpenDocumentsWiring.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTimer>
#include <QWindow>
#include <Qsci/qsciscintilla.h>

namespace {

// Shown in the first pane when no document is current: from the start, and again whenever the
// current document becomes null.
const QString kNoDocumentStatus = QStringLiteral("Строк 0 : 0  Позиция 0  Выделено 0");

} // namespace

TMainForm::TMainForm(TApp& app) : m_app(app) {
    setWindowTitle(kAppCaption);
    setObjectName(QStringLiteral("MainForm"));
    setAcceptDrops(true);
    resize(762, 503);
    JvTabDoc = new QTabBar;
    JvTabDoc->setObjectName(QStringLiteral("JvTabDoc"));
    pnEditor = new QStackedWidget;
    pnEditor->setObjectName(QStringLiteral("pnEditor"));
    // The layout places the tab bar and editor stack in its centre column; every Layout member
    // read below exists only once it is built.
    Layout = new TMainLayout(this, JvTabDoc, pnEditor);
    CreateStatusBar();
    CreateDropMenu();

    // Stored in the application object so that subsystems wired later reach the commands and the
    // window's places through it.
    m_app.Commands = Layout->actlMain;
    TWorkbench& places = m_app.Workbench;
    places.Window = this;
    places.dpMyComputer = Layout->Docks->dpMyComputer;
    places.dpCode = Layout->Docks->dpCode;
    places.dpProject = Layout->Docks->dpProject;
    places.dpLibrary = Layout->Docks->dpLibrary;
    places.dpResult = Layout->Docks->dpResult;
    places.pnlExplorer = Layout->pnlExplorer;
    places.EditorMenu = Layout->EditorMenu;
    places.cbWorkingSet = Layout->Toolbars->cbWorkingSet;
}

TMainForm::~TMainForm() = default;

// Needs m_app.Documents and m_app.Options to be set. The lambda holds a reference to the Options
// object and reads AutoClose each time it is called, so that object must live as long as
// m_autoClose can call it.
void TMainForm::AttachDocuments() {
    TDocuments* documents = m_app.Documents.get();
    m_autoClose =
        new AutoCloseBrackets([&options = *m_app.Options] { return options.AutoClose; }, this);
    connect(documents, &TDocuments::CurrentChanged, this, &TMainForm::CurrentDocumentChanged);
    connect(documents, &TDocuments::StatusChanged, this, &TMainForm::UpdateStatus);
    connect(documents, &TDocuments::FilesDropped, this, &TMainForm::FilesDropped);
}

// Only stores its arguments; a second call replaces the first. FormShow runs once, so anything
// stored after the first exposure is never used.
void TMainForm::OnFirstShow(const QString& file, const QStringList& messages,
                            QList<std::function<void()>> steps) {
    m_firstShowFile = file;
    m_firstShowMessages = messages;
    m_firstShowSteps = std::move(steps);
}

// std::exchange moves each list out and leaves the member empty, so every message and step runs at
// most once.
void TMainForm::FormShow() {
    for (const QString& message : std::exchange(m_firstShowMessages, {}))
        CurrentDialogs().Warning(this, message);
    // A relative path is made absolute against the current directory before opening.
    if (!m_firstShowFile.isEmpty())
        m_app.Documents->OpenFile(QFileInfo(m_firstShowFile).absoluteFilePath());
    for (const auto& step : std::exchange(m_firstShowSteps, {}))
        step();
}

// m_closed makes every later call return at once; with no Options store nothing is written, not
// even the other stores.
void TMainForm::FormClose() {
    if (std::exchange(m_closed, true) || !m_app.Options)
        return;
    // Each store writes even when another was refused; one refused file is reported once.
    QStringList refused;
    // A null store is skipped. Only IniFileError is caught here; any other exception leaves the
    // lambda and the remaining stores are not written.
    const auto write = [&refused](const auto& store) {
        try {
            if (store)
                store->SaveOnExit();
        } catch (const IniFileError& error) {
            // If Options and History both fail with the same message, refused holds it once and
            // one error dialog shows.
            if (const QString message = QString::fromStdString(error.what());
                !refused.contains(message))
                refused << message;
        }
    };
    write(m_app.Options);
    write(m_app.Templates);
    write(m_app.History);
    write(m_app.WorkingSets);
    write(m_app.OpenDocuments);
    // The dialogs come only after every write, so no write waits on the user.
    for (const QString& message : refused)
        CurrentDialogs().Error(this, message);
}

// The filter goes on the QWindow because Expose is sent to it, not to the widget; m_shown keeps a
// later hide and show from installing it again.
void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The start's messages, and the opening of its file with the message a missing one brings,
    // wait until the window is on the screen, so that they come over it instead of alone.
    if (!std::exchange(m_shown, true))
        windowHandle()->installEventFilter(this);
}

// The filter removes itself on the first real exposure, so FormShow is queued exactly once; every
// event is still passed on to the base class.
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // Once the window has painted itself.
        QTimer::singleShot(0, this, &TMainForm::FormShow);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Returning true keeps QMainWindow from turning the tip into a temporary status-bar message; an
// empty tip clears the pane.
bool TMainForm::event(QEvent* event) {
    // The long hint of the command under the mouse goes to its own pane; the other panes stay.
    if (event->type() == QEvent::StatusTip) {
        StatusPane4->setText(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

QMenu* TMainForm::createPopupMenu() {
    return Layout->CreateViewToolBarMenu(this);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Long work going on is stopped only if the user agrees; it has ended before the documents
    // are asked about, so their saves cannot meet a replace in files.
    if (m_app.Work.Busy()) {
        // Any answer but Yes, including dismissing the dialog, keeps the window open.
        if (CurrentDialogs().Question(this, m_app.Work.ExitQuestion(),
                                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
        m_app.Work.Stop();
    }
    // Exiting asks about every modified document, as closing all windows does; Cancel keeps
    // the window and every unsaved text. What is open before is what the next start reopens.
    if (m_app.Documents && m_app.OpenDocuments)
        RememberOpenDocuments(*m_app.Documents, *m_app.OpenDocuments);
    // Without a document set the close goes ahead. A refused CloseAll keeps the window, and
    // nothing is saved on exit.
    if (m_app.Documents && !m_app.Documents->CloseAll()) {
        event->ignore();
        return;
    }
    // FormClose runs only after the close is accepted, so a cancelled exit writes no store.
    event->accept();
    FormClose();
}

// Panes are added left to right in call order. A width of 0 leaves the first pane sized by its
// text, panes 2 and 3 are 65 pixels wide, and pane 4 takes the remaining space because of its
// stretch of 1.
void TMainForm::CreateStatusBar() {
    auto pane = [this](const char* name, int width) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        if (width > 0)
            label->setFixedWidth(width);
        label->setFrameShape(QFrame::StyledPanel);
        statusBar()->addWidget(label);
        return label;
    };
    StatusPane1 = pane("StatusPane1", 0);
    StatusPane1->setText(kNoDocumentStatus);
    StatusPane2 = pane("StatusPane2", 65);
    StatusPane3 = pane("StatusPane3", 65);
    StatusPane3->setAlignment(Qt::AlignCenter);
    KeyStatus = new TKeyStatus(this);
    KeyStatus->setFrameShape(QFrame::StyledPanel);
    statusBar()->addWidget(KeyStatus);
    StatusPane4 = new QLabel(this);
    StatusPane4->setObjectName(QStringLiteral("StatusPane4"));
    statusBar()->addWidget(StatusPane4, 1);
}

// The items read DroppedFile, which FilesDropped sets before showing the menu.
void TMainForm::CreateDropMenu() {
    pmOpenPaste = new QMenu(this);
    pmOpenPaste->setObjectName(QStringLiteral("pmOpenPaste"));
    pmOpenPaste->addAction(QStringLiteral("Открыть..."), this, &TMainForm::OpenDroppedFile);
    pmOpenPaste->addAction(QStringLiteral("Вставить..."), this, &TMainForm::InsertDroppedFile);
    pmOpenPaste->addAction(QStringLiteral("Вставить имя файла"), this,
                           &TMainForm::InsertDroppedFileName);
}

void TMainForm::CurrentDocumentChanged(TDocument* document) {
    if (document) {
        m_autoClose->Attach(document->Editor);
        Layout->EditorMenu->Attach(document->Editor);
        UpdateStatus(document);
    } else {
        // Pane 3 is cleared as well, so a "Изменен" left by the previous document does not stay.
        StatusPane1->setText(kNoDocumentStatus);
        StatusPane3->clear();
    }
}

void TMainForm::UpdateStatus(TDocument* document) {
    // StatusChanged can come from any document; only the current one may write the panes, so a
    // background document cannot overwrite them.
    if (!document || document != m_app.Documents->Current())
        return;
    QsciScintilla* editor = document->Editor;
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    // One range is counted in the editor: a selection of a large text is never copied for it.
    using Sci = QsciScintillaBase;
    // With several selections, their text is fetched and counted with CharacterCount. With one,
    // Scintilla counts the characters between the two byte positions, so a two-byte letter counts
    // once.
    const int selected =
        editor->SendScintilla(Sci::SCI_GETSELECTIONS) > 1
            ? int(CharacterCount(editor->selectedText()))
            : int(editor->SendScintilla(Sci::SCI_COUNTCHARACTERS,
                                        editor->SendScintilla(Sci::SCI_GETSELECTIONSTART),
                                        editor->SendScintilla(Sci::SCI_GETSELECTIONEND)));
    // Positions are zero-based. A cursor on the third line of a 10-line text at index 4 gives "
    // Строк  3 : 10  Позиция  5  Выделено  0".
    StatusPane1->setText(QString::asprintf(" Строк %2d : %1d  Позиция %2d  Выделено %2d", line + 1,
                                           editor->lines(), index + 1, selected));
    StatusPane3->setText(document->Modified() ? QStringLiteral("Изменен") : QString());
}

// An empty path, a folder or a missing file only brings the window forward. showNormal is called
// only when the window is minimized, so a maximized window stays maximized.
void TMainForm::OpenHandedOffFile(const QString& path) {
    if (!path.isEmpty() && QFileInfo(path).isFile())
        m_app.Documents->OpenFile(path);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

// Drags without URLs are not accepted, so they never reach dropEvent.
void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// URLs that are not local files are left out. The drop is accepted even when none remain, and
// FilesDropped then does nothing.
void TMainForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    FilesDropped(paths);
}

// Only the first path is kept. popup does not block, so the chosen item runs later and reads
// DroppedFile then.
void TMainForm::FilesDropped(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    DroppedFile = paths.constFirst();
    pmOpenPaste->popup(QCursor::pos());
}

void TMainForm::OpenDroppedFile() {
    m_app.Documents->OpenFile(DroppedFile);
}

// Line ends are rewritten to CR LF before insertion. A read or decode failure shows its message
// and inserts nothing; with no current document nothing happens.
void TMainForm::InsertDroppedFile() {
    TDocument* document = m_app.Documents->Current();
    if (!document)
        return;
    try {
        const DecodedText decoded = ReadTextFile(DroppedFile, m_app.Documents->AnsiCodePage());
        document->InsertText(JoinLinesCrLf(SplitLines(decoded.text)));
    } catch (const std::exception& error) {
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
    }
}

// The path is inserted as stored, without quoting.
void TMainForm::InsertDroppedFileName() {
    if (TDocument* document = m_app.Documents->Current())
        document->InsertText(DroppedFile);
}
