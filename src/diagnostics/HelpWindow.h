#pragma once

#include <QWidget>

class QTextBrowser;
class QToolBar;

// The program's own help viewer: HTML topics of the help folder with back, forward and links
// between topics. One window serves every request and comes to the front for each.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kName = "HelpWindow";

    explicit THelpWindow(QWidget* mainWindow);

    // Shows `file` (an .htm file); the window's title follows the page's title.
    void ShowTopic(const QString& file);

    QTextBrowser* Browser() const { return m_browser; }

private:
    QToolBar* m_toolbar;
    QTextBrowser* m_browser;
};
