#pragma once

#include "run/PreviewWindow.h"

class QAction;
class QComboBox;
class QToolBar;
class QUrl;
class QWebEngineView;

// The preview window: a toolbar with back, forward and "Закрыть" over the embedded browser.
// Built into the browser library (kestrune-browser), which is loaded when the first preview
// opens, so the browser engine is not loaded nor started before it is needed.
class TCodePreviewDlg : public TPreviewWindow {
    Q_OBJECT
public:
    explicit TCodePreviewDlg(QWidget* owner);

    void Navigate(const QUrl& url, const QString& encoding) override;

    QWebEngineView* WebBrowser() const { return m_webBrowser; }
    QToolBar* Toolbar() const { return m_toolbar; }

    void ShowMaximized() override;

    // Back and forward do nothing when the history has no page that way.
    void ItemBackClick();
    void ItemNextClick();

private:
    QToolBar* m_toolbar;
    QWebEngineView* m_webBrowser;
};
