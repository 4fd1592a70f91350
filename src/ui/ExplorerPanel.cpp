/*
 * A collapsible panel placed as the last widget of a vertical splitter; clicking the header or its
 * button toggles it. SetExpanded moves the splitter sizes and sets the state. When the user drags
 * the splitter, FollowHeight derives the state from the panel's height. ShowState keeps
 * m_expanded, the content's visibility and the button's icon and tooltip in step, and emits
 * ExpandedChanged only on a real change.
 */
#include "ui/ExplorerPanel.h"

#include "ui/DockPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <algorithm>

TExplorerPanel::TExplorerPanel(QSplitter* splitter) : QWidget(splitter), m_splitter(splitter) {
    setObjectName("pnlExplorer");
    // The panel's minimum is the header's height, and setCollapsible(false) below stops the
    // splitter from hiding the panel entirely.
    setMinimumHeight(kCollapsedHeight);

    pnHeader = new QWidget(this);
    pnHeader->setObjectName("pnHeader");
    pnHeader->setFixedHeight(kCollapsedHeight);
    pnHeader->setCursor(Qt::PointingHandCursor);
    auto* header = new QHBoxLayout(pnHeader);
    header->setContentsMargins(6, 0, 2, 0);
    auto* caption = new QLabel("Проводник", pnHeader);
    sbExplorer = new QToolButton(pnHeader);
    sbExplorer->setObjectName("sbExplorer");
    sbExplorer->setAutoRaise(true);
    header->addWidget(caption);
    header->addStretch(1);
    header->addWidget(sbExplorer);
    // The filter makes the whole header clickable, not just the button.
    pnHeader->installEventFilter(this);
    connect(sbExplorer, &QToolButton::clicked, this, &TExplorerPanel::Toggle);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(pnHeader);
    m_content = TDockPanel::EmptyArea();
    m_layout->addWidget(m_content, 1);

    splitter->addWidget(this);
    splitter->setCollapsible(splitter->indexOf(this), false);
    connect(splitter, &QSplitter::splitterMoved, this, &TExplorerPanel::FollowHeight);
    // m_expanded starts true, so this call emits nothing; it only sets the icon, tooltip and
    // content visibility.
    ShowState(true);
}

void TExplorerPanel::SetContent(QWidget* content) {
    m_layout->replaceWidget(m_content, content);
    delete m_content;
    m_content = content;
    // The new content takes the panel's current state.
    m_content->setVisible(m_expanded);
}

void TExplorerPanel::Toggle() {
    SetExpanded(!m_expanded);
}

void TExplorerPanel::SetExpanded(bool expanded) {
    QList<int> sizes = m_splitter->sizes();
    const int index = m_splitter->indexOf(this);
    const int height = expanded ? kExpandedHeight : kCollapsedHeight;
    // The editor area above gives or takes the difference; before the first layout the
    // splitter's stretch gives the editor area the room.
    sizes[index - 1] = std::max(sizes[index - 1] + sizes[index] - height, 0);
    sizes[index] = height;
    ShowState(expanded);
    m_splitter->setSizes(sizes);
}

void TExplorerPanel::FollowHeight() {
    // Any height above the header counts as expanded, so a drag to 29 pixels expands it.
    const bool expanded = height() > kCollapsedHeight;
    if (expanded != m_expanded)
        ShowState(expanded);
}

void TExplorerPanel::ShowState(bool expanded) {
    const bool changed = expanded != m_expanded;
    m_expanded = expanded;
    m_content->setVisible(expanded);
    // The arrow points the way a click moves the panel.
    sbExplorer->setIcon(QIcon::fromTheme(expanded ? "go-down" : "go-up"));
    sbExplorer->setToolTip(expanded ? "Свернуть" : "Развернуть");
    if (changed)
        emit ExpandedChanged(expanded);
}

bool TExplorerPanel::eventFilter(QObject* watched, QEvent* event) {
    // A release on the header toggles the panel and is consumed.
    if (watched == pnHeader && event->type() == QEvent::MouseButtonRelease) {
        Toggle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
