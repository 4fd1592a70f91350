/*
 * Builds the preview window around an embedded web view and exports the factory that creates it.
 * KestruneCreatePreviewWindow first makes sure OpenGL contexts are shared, then creates the
 * window. Navigate loads a page with a default text encoding, the back and forward actions walk
 * the view's history, and ShowMaximized places the window on its owner's screen. The shared
 * context lives until the application object is destroyed, when a post routine deletes it.
 */
#include "run/CodePreviewDlg.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineSettings>
#include <QWebEngineView>

// Exported by Qt's GUI library for its own modules, the browser engine among them.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

constexpr int kToolbarGap = 7;
constexpr int kAddressWidth = 250;

// The theme icon is used first; the style's standard picture stands in where the theme has none.
QIcon ThemeIcon(const char* name, QStyle::StandardPixmap fallback, const QWidget* widget) {
    return QIcon::fromTheme(QLatin1String(name), widget->style()->standardIcon(fallback));
}

// The browser engine draws through OpenGL contexts shared with the window's. Qt makes the shared
// context when the application starts with Qt::AA_ShareOpenGLContexts, which would load the
// OpenGL driver at every start; the program makes it when it makes its first browser,
// as the engine itself does when it is loaded before the application starts.
void DropSharedContext() {
    // The global pointer is cleared before the context is deleted, so nothing can reach a deleted
    // context through it.
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete context;
}

void ShareOpenGLContexts() {
    // A second call, or a context that already exists, leaves everything as it is.
    if (QOpenGLContext::globalShareContext())
        return;
    auto* context = new QOpenGLContext;
    context->create();
    qt_gl_set_global_share_context(context);
    // qAddPostRoutine runs the drop when the application object is destroyed. The attribute is set
    // as well, so code that checks it sees contexts as shared.
    qAddPostRoutine(DropSharedContext);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

} // namespace

TCodePreviewDlg::TCodePreviewDlg(QWidget* owner)
    : TPreviewWindow(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_toolbar(new QToolBar(QStringLiteral("Инструменты"), this)),
      m_webBrowser(new QWebEngineView(this)) {
    setObjectName(QStringLiteral("CodePreviewDlg"));
    setWindowTitle(QStringLiteral("CodePreviewDlg"));
    setSizeGripEnabled(true);

    m_toolbar->setMovable(false);
    m_toolbar->setFloatable(false);
    QAction* back =
        m_toolbar->addAction(ThemeIcon("go-previous", QStyle::SP_ArrowBack, this),
                             QStringLiteral("Назад"), this, &TCodePreviewDlg::ItemBackClick);
    back->setObjectName(QStringLiteral("ItemBack"));
    QAction* next =
        m_toolbar->addAction(ThemeIcon("go-next", QStyle::SP_ArrowForward, this),
                             QStringLiteral("Вперёд"), this, &TCodePreviewDlg::ItemNextClick);
    next->setObjectName(QStringLiteral("ItemNext"));
    m_toolbar->addSeparator();
    auto* address = new QComboBox(m_toolbar);
    address->setEditable(true);
    address->setFixedWidth(kAddressWidth);
    m_toolbar->addWidget(address);
    m_toolbar->addSeparator();
    QAction* close =
        m_toolbar->addAction(ThemeIcon("window-close", QStyle::SP_DialogCloseButton, this),
                             QStringLiteral("Закрыть"), this, &QDialog::close);
    close->setObjectName(QStringLiteral("ItemClose"));
    // Every button shows its icon only, except Закрыть, whose button also shows its caption. The
    // cast is checked before the button is used.
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    if (auto* button = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(close)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    m_webBrowser->setObjectName(QStringLiteral("WebBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kToolbarGap);
    layout->addWidget(m_toolbar);
    layout->addWidget(m_webBrowser, 1);
    m_webBrowser->setFocus();
}

void TCodePreviewDlg::Navigate(const QUrl& url, const QString& encoding) {
    // The encoding is set before the load, so it applies to a page that names no encoding of its
    // own.
    m_webBrowser->settings()->setDefaultTextEncoding(encoding);
    m_webBrowser->load(url);
}

void TCodePreviewDlg::ShowMaximized() {
    // The window first takes the available area of its owner's screen, or of its own screen when
    // it has no parent, so it maximizes on that screen.
    if (const QScreen* display = (parentWidget() ? parentWidget() : this)->screen())
        setGeometry(display->availableGeometry());
    showMaximized();
}

void TCodePreviewDlg::ItemBackClick() {
    if (m_webBrowser->history()->canGoBack())
        m_webBrowser->back();
}

void TCodePreviewDlg::ItemNextClick() {
    if (m_webBrowser->history()->canGoForward())
        m_webBrowser->forward();
}

// extern "C" keeps the name unmangled, so the factory can be looked up by name in the loaded
// library. The contexts are shared before the first web view exists.
extern "C" Q_DECL_EXPORT TPreviewWindow* KestruneCreatePreviewWindow(QWidget* owner) {
    ShareOpenGLContexts();
    return new TCodePreviewDlg(owner);
}
