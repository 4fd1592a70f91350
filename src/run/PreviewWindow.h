#pragma once

#include <QDialog>

class QUrl;

// The preview window as the program sees it. Its one kind, TCodePreviewDlg with the embedded
// browser, lives in a library of its own (kestrune-browser) that is loaded when the first
// preview opens: a start, and above all a second start that only hands its file over, never
// pays for loading and starting the browser engine.
class TPreviewWindow : public QDialog {
public:
    using QDialog::QDialog;

    // Shows the page at `url` (a local file, or the local web server's address); `encoding` is
    // assumed for a page that names none.
    virtual void Navigate(const QUrl& url, const QString& encoding) = 0;
    // Fills the screen: maximised by the window manager, and sized to the screen where there is
    // none to do it.
    virtual void ShowMaximized() = 0;
};

// A new preview window owned by `owner`, from the browser library loaded on first use; null,
// with the reason in `error`, when the library cannot be loaded.
TPreviewWindow* CreatePreviewWindow(QWidget* owner, QString& error);

// The name of the function of the browser library that makes a preview window.
inline constexpr char kCreatePreviewWindow[] = "KestruneCreatePreviewWindow";
