#include "app/MainForm.h"

#include "app/AutoCloseBrackets.h"
#include "app/Docks.h"
#include "app/DocumentCommands.h"
#include "app/EditingCommands.h"
#include "app/FeatureCommands.h"
#include "app/KeyStatus.h"
#include "app/MainLayout.h"
#include "codemodel/CodeAssist.h"
#include "codemodel/CodeInspector.h"
#include "core/ProgramHome.h"
#include "core/settings/Options.h"
#include "core/text/TextCodec.h"
#include "core/text/TextPosition.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "settings/EditorOptions.h"
#include "settings/MainWindowPlacement.h"
#include "ui/Dialogs.h"
#include "ui/DockPanel.h"
#include "ui/EditorMenu.h"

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
#include <Qsci/qsciscintilla.h>

TMainForm::TMainForm(const QString& commandLineFile) : m_commandLineFile(commandLineFile) {
    setWindowTitle(kAppCaption);
    setObjectName(QStringLiteral("MainForm"));
    resize(762, 503);
    JvTabDoc = new QTabBar;
    JvTabDoc->setObjectName(QStringLiteral("JvTabDoc"));
    pnEditor = new QStackedWidget;
    pnEditor->setObjectName(QStringLiteral("pnEditor"));
    Layout = new TMainLayout(this, JvTabDoc, pnEditor);
    CreateStatusBar();
    FormCreate();
}

TMainForm::~TMainForm() {
    FormClose();
}

void TMainForm::FormCreate() {
    setAcceptDrops(true);
    Options = new TOptions(HomePath(QStringLiteral("Settings.ini")), PlacerFor(*this));
    Documents = new TDocuments(JvTabDoc, pnEditor, this);
    Documents->applyOptions = [](QsciScintilla& editor) { ApplyEditorOptions(editor, *Options); };
    Documents->ansiCodePage = [] { return Options->AnsiCodePage; };
    Documents->LoadFilter(HomePath(QStringLiteral("extensions.txt")));
    m_autoClose = new AutoCloseBrackets(AutoCloseSwitches, this);
    connect(Documents, &TDocuments::CurrentChanged, this, &TMainForm::CurrentDocumentChanged);
    connect(Documents, &TDocuments::StatusChanged, this, &TMainForm::UpdateStatus);
    connect(Documents, &TDocuments::FilesDropped, this, &TMainForm::FilesDropped);
    WireDocumentCommands(*Layout->actlMain, this);
    WireEditingCommands(*Layout->actlMain, this);

    pmOpenPaste = new QMenu(this);
    pmOpenPaste->setObjectName(QStringLiteral("pmOpenPaste"));
    pmOpenPaste->addAction(QStringLiteral("Открыть..."), this, &TMainForm::OpenDroppedFile);
    pmOpenPaste->addAction(QStringLiteral("Вставить..."), this, &TMainForm::InsertDroppedFile);
    pmOpenPaste->addAction(QStringLiteral("Вставить имя файла"), this,
                           &TMainForm::InsertDroppedFileName);

    CodeAssist = new TCodeAssist(*this);
    Layout->Docks->dpCode->SetContent(CodeAssist->Inspector());
    WireRunCommands(*this);
    WireSearchCommands(*this);
    if (const auto warning = TCodeAssist::LoadHintsAndCompletion())
        CurrentDialogs().Warning(this, *warning);
}

void TMainForm::FormShow() {
    if (!m_commandLineFile.isEmpty())
        Documents->OpenFile(QFileInfo(m_commandLineFile).absoluteFilePath());
}

void TMainForm::FormClose() {
    // A failure while saving or freeing one store ends the freeing; the window closes anyway.
    try {
        if (Options) {
            Options->SaveOnExit();
            delete std::exchange(Options, nullptr);
        }
        delete std::exchange(Documents, nullptr);
    } catch (const std::exception&) {
    }
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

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
    // Exiting asks about every modified document, as closing all windows does; Cancel keeps
    // the window and every unsaved text.
    if (Documents && !Documents->CloseAll()) {
        event->ignore();
        return;
    }
    event->accept();
    FormClose();
}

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
    StatusPane1->setText(QStringLiteral("Строк 0 : 0  Позиция 0  Выделено 0"));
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

void TMainForm::CurrentDocumentChanged(TDocument* document) {
    if (document) {
        m_autoClose->Attach(document->Editor);
        Layout->EditorMenu->Attach(document->Editor);
        UpdateStatus(document);
    } else {
        StatusPane1->setText(QStringLiteral("Строк 0 : 0  Позиция 0  Выделено 0"));
        StatusPane3->clear();
    }
}

void TMainForm::UpdateStatus(TDocument* document) {
    if (!Documents->HasDocuments() || document != Documents->Current())
        return;
    QsciScintilla* editor = document->Editor;
    int line = 0, index = 0;
    editor->getCursorPosition(&line, &index);
    const int selected = int(CharacterCount(editor->selectedText()));
    StatusPane1->setText(QString::asprintf(" Строк %2d : %1d  Позиция %2d  Выделено %2d", line + 1,
                                           editor->lines(), index + 1, selected));
    StatusPane3->setText(document->Modified() ? QStringLiteral("Изменен") : QString());
}

void TMainForm::OpenHandedOffFile(const QString& path) {
    if (!path.isEmpty() && QFileInfo(path).isFile())
        Documents->OpenFile(path);
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    FilesDropped(paths);
}

void TMainForm::FilesDropped(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    DroppedFile = paths.constFirst();
    pmOpenPaste->popup(QCursor::pos());
}

void TMainForm::OpenDroppedFile() {
    Documents->OpenFile(DroppedFile);
}

void TMainForm::InsertDroppedFile() {
    if (!Documents->HasDocuments())
        return;
    try {
        const DecodedText decoded = ReadTextFile(DroppedFile, Documents->AnsiCodePage());
        Documents->Current()->InsertText(JoinLinesCrLf(SplitLines(decoded.text)));
    } catch (const std::exception& error) {
        CurrentDialogs().Error(this, QString::fromStdString(error.what()));
    }
}

void TMainForm::InsertDroppedFileName() {
    if (Documents->HasDocuments())
        Documents->Current()->InsertText(DroppedFile);
}
