#pragma once

#include <QWidget>

class QLabel;
class QSplitter;
class QToolButton;
class QVBoxLayout;

// The collapsible file explorer panel pnlExplorer under the editors, below the splitter
// Splitter1. Its header pnHeader ("Проводник" and the button sbExplorer) toggles it between
// collapsed (only the header shows) and expanded. The explorer itself is put in with SetContent.
class TExplorerPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCollapsedHeight = 28;
    static constexpr int kExpandedHeight = 225;

    // `splitter` holds the editor area above and this panel as its last widget.
    explicit TExplorerPanel(QSplitter* splitter);

    // Replaces the contents under the header; the panel takes ownership of `content`.
    void SetContent(QWidget* content);
    QWidget* Content() const { return m_content; }

    bool Expanded() const { return m_expanded; }
    // sbExplorerClick: collapses an expanded panel, expands a collapsed one.
    void Toggle();
    void SetExpanded(bool expanded);
    // Splitter1Moved: the state follows the height the user dragged the panel to.
    void FollowHeight();

    QWidget* pnHeader;
    QToolButton* sbExplorer;

signals:
    void ExpandedChanged(bool expanded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowState(bool expanded);

    QSplitter* m_splitter;
    QVBoxLayout* m_layout;
    QWidget* m_content;
    bool m_expanded = true;
};
