/*
 * Builds the program's help viewer as a top-level window owned by the main window: a toolbar whose
 * back and forward actions follow the browser's history, above a browser that opens help pages
 * itself and passes other links to the desktop. ShowTopic loads a page from a file path and brings
 * the same window forward each time, and each page change retitles the window.
 */
#include "diagnostics/HelpWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QIcon>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

// Qt::Window gives the child a window of its own, shown apart from the main window yet destroyed
// with it.
THelpWindow::THelpWindow(QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_toolbar(new QToolBar(this)),
      m_browser(new QTextBrowser(this)) {
    setObjectName(QLatin1String(kName));
    setWindowTitle(QStringLiteral("Справка"));
    resize(760, 560);
    QAction* back =
        m_toolbar->addAction(QIcon::fromTheme(QStringLiteral("go-previous")),
                             QStringLiteral("Назад"), m_browser, &QTextBrowser::backward);
    QAction* forward =
        m_toolbar->addAction(QIcon::fromTheme(QStringLiteral("go-next")), QStringLiteral("Вперед"),
                             m_browser, &QTextBrowser::forward);
    // Disabled until the browser reports history; the two connections below then keep each action
    // in step.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Pages of the help folder open here; addresses outside it go to the desktop's browser.
    m_browser->setOpenLinks(false);
    // With automatic opening off, every click arrives here: a relative link such as other.htm
    // resolves against the current page's address.
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile())
            m_browser->setSource(m_browser->source().resolved(url));
        else
            QDesktopServices::openUrl(url);
    });
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Справка") : title);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_browser, 1);
}

void THelpWindow::ShowTopic(const QString& file) {
    m_browser->setSource(QUrl::fromLocalFile(file));
    show();
    raise();
    activateWindow();
}
