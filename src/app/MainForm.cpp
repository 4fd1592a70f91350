#include "app/MainForm.h"

#include "ProgramHome.h"
#include "app/AutoCloseBrackets.h"
#include "app/Dialogs.h"
#include "documents/Document.h"
#include "documents/Documents.h"
#include "text/TextCodec.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

TMainForm::TMainForm(const QString& commandLineFile) : m_commandLineFile(commandLineFile) {
    setWindowTitle(kAppCaption);
    setObjectName(QStringLiteral("MainForm"));
    resize(762, 503);
    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    JvTabDoc = new QTabBar(centre);
    JvTabDoc->setObjectName(QStringLiteral("JvTabDoc"));
    pnEditor = new QStackedWidget(centre);
    pnEditor->setObjectName(QStringLiteral("pnEditor"));
    layout->addWidget(JvTabDoc);
    layout->addSpacing(4);
    layout->addWidget(pnEditor, 1);
    setCentralWidget(centre);
    CreateStatusBar();
    FormCreate();
}

TMainForm::~TMainForm() {
    FormClose();
}

void TMainForm::FormCreate() {
    setAcceptDrops(true);
    Documents = new TDocuments(JvTabDoc, pnEditor, this);
    Documents->LoadFilter(HomePath(QStringLiteral("extensions.txt")));
    m_autoClose = new AutoCloseBrackets(
        [] {
            return AutoCloseBrackets::Switches{true, true, true, true, true};
        },
        this);
    connect(Documents, &TDocuments::CurrentChanged, this, &TMainForm::CurrentDocumentChanged);
    connect(Documents, &TDocuments::StatusChanged, this, &TMainForm::UpdateStatus);
    connect(Documents, &TDocuments::FilesDropped, this, &TMainForm::FilesDropped);
    CreateFileAndWindowMenus();

    pmOpenPaste = new QMenu(this);
    pmOpenPaste->setObjectName(QStringLiteral("pmOpenPaste"));
    pmOpenPaste->addAction(QStringLiteral("Открыть..."), this, &TMainForm::OpenDroppedFile);
    pmOpenPaste->addAction(QStringLiteral("Вставить..."), this, &TMainForm::InsertDroppedFile);
    pmOpenPaste->addAction(QStringLiteral("Вставить имя файла"), this,
                           &TMainForm::InsertDroppedFileName);
}

void TMainForm::FormShow() {
    if (!m_commandLineFile.isEmpty())
        Documents->OpenFile(QFileInfo(m_commandLineFile).absoluteFilePath());
}

void TMainForm::FormClose() {
    delete Documents;
    Documents = nullptr;
}

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Exiting asks about every modified document, as closing all windows does; Cancel keeps
    // the window and every unsaved text.
    if (Documents && !Documents->CloseAll()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TMainForm::CreateStatusBar() {
    auto pane = [this](const char* name, int width) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        if (width > 0)
            label->setFixedWidth(width);
        statusBar()->addWidget(label);
        return label;
    };
    StatusPane1 = pane("StatusPane1", 0);
    StatusPane1->setText(QStringLiteral("Строк 0 : 0  Позиция 0  Выделено 0"));
    StatusPane2 = pane("StatusPane2", 65);
    StatusPane3 = pane("StatusPane3", 65);
    StatusPane3->setAlignment(Qt::AlignCenter);
    StatusPane4 = new QLabel(this);
    StatusPane4->setObjectName(QStringLiteral("StatusPane4"));
    statusBar()->addWidget(StatusPane4, 1);
}

void TMainForm::CreateFileAndWindowMenus() {
    auto action = [this](QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& shortcut, auto handler) {
        QAction* act = menu->addAction(caption);
        act->setObjectName(QString::fromLatin1(name));
        act->setShortcut(shortcut);
        connect(act, &QAction::triggered, this, handler);
        return act;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
    action(file, "actFileNew", "Новый", QKeySequence(Qt::CTRL | Qt::Key_N),
           [] { Documents->NewDocument(); });
    action(file, "actFileOpen", "Открыть...", QKeySequence(Qt::CTRL | Qt::Key_O),
           [] { Documents->OpenWithDialog(); });
    file->addSeparator();
    action(file, "actFileSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), [] {
        if (Documents->HasDocuments())
            Documents->SaveReportingErrors(*Documents->Current());
    });
    action(file, "actFileSaveAs", "Сохранить как...",
           QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_S), [] { Documents->SaveCurrentAs(); });
    action(file, "actFileSaveAll", "Сохранить все", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S),
           [] { Documents->SaveAll(); });
    file->addSeparator();
    action(file, "actExit", "Выход", QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); });

    QMenu* window = menuBar()->addMenu(QStringLiteral("Окно"));
    QMenu* open = window->addMenu(QStringLiteral("Открытые формы"));
    connect(open, &QMenu::aboutToShow, this, [this, open] { FillOpenDocumentsMenu(open); });
    action(window, "actDuplicate", "Дублировать окно", QKeySequence(),
           [] { Documents->DuplicateCurrent(); });
    window->addSeparator();
    action(window, "actPrevWindow", "Предыдущее", QKeySequence(Qt::SHIFT | Qt::Key_F7),
           [] { Documents->PrevWindow(); });
    action(window, "actNextWindow", "Следущее", QKeySequence(Qt::Key_F7),
           [] { Documents->NextWindow(); });
    window->addSeparator();
    action(window, "actCloseAll", "Закрыть все окна", QKeySequence(),
           [] { Documents->CloseAll(); });
    action(window, "actClose", "Закрыть окно", QKeySequence(), [] { Documents->CloseCurrent(); });
}

void TMainForm::FillOpenDocumentsMenu(QMenu* menu) {
    menu->clear();
    const TDocument* current = Documents->HasDocuments() ? Documents->Current() : nullptr;
    for (int i = 0; i < Documents->Count(); ++i) {
        TDocument* document = Documents->Items.at(i);
        QAction* item = menu->addAction(
            QStringLiteral("%1 %2").arg(i + 1).arg(QFileInfo(document->FileName).fileName()));
        item->setCheckable(true);
        item->setChecked(document == current);
        connect(item, &QAction::triggered, document, &TDocument::Activate);
    }
}

void TMainForm::CurrentDocumentChanged(TDocument* document) {
    if (document) {
        m_autoClose->Attach(document->Editor);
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
    const int selected = int(editor->selectedText().size());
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
