#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QToolBar;
class QUrl;
class QWebEngineView;

// The preview window: a toolbar with back, forward and "Закрыть" over the embedded browser.
// Created only when a preview opens, so the browser engine is not started before it is needed.
class TCodePreviewDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCodePreviewDlg(QWidget* owner);

    // Shows the page at `url` (a local file, or the local web server's address); `encoding` is
    // assumed for a page that names none.
    void Navigate(const QUrl& url, const QString& encoding);

    QWebEngineView* WebBrowser() const { return m_webBrowser; }
    QToolBar* Toolbar() const { return m_toolbar; }

    // Fills the screen: maximised by the window manager, and sized to the screen where there is
    // none to do it.
    void ShowMaximized();

    // Back and forward do nothing when the history has no page that way.
    void ItemBackClick();
    void ItemNextClick();

private:
    QToolBar* m_toolbar;
    QWebEngineView* m_webBrowser;
};
