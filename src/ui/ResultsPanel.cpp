/*
 * A dock panel whose content is a tab bar over a stacked widget, with one page per Tab value; the
 * tab index, the page index and the enum value coincide.
 */
#include "ui/ResultsPanel.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

TResultsPanel::TResultsPanel(QWidget* parent) : TDockPanel("dpResult", "Результаты", parent) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    JvTabResult = new QTabBar(box);
    JvTabResult->setObjectName("JvTabResult");
    JvTabResult->setDrawBase(false);
    JvTabResult->setExpanding(false);
    m_lists = new QStackedWidget(box);
    // The caption order must match the Tab values 0, 1 and 2, since tabs and pages are looked up
    // by those values.
    for (const char* caption : {"Отладка", "Поиск в файлах", "Замена в файлах"}) {
        JvTabResult->addTab(caption);
        m_lists->addWidget(EmptyArea());
    }
    // The tab bar drives which page of the stack is shown.
    connect(JvTabResult, &QTabBar::currentChanged, m_lists, &QStackedWidget::setCurrentIndex);
    layout->addWidget(JvTabResult);
    layout->addWidget(m_lists, 1);
    SetContent(box);
}

void TResultsPanel::SetList(Tab tab, QWidget* list) {
    QWidget* old = m_lists->widget(tab);
    // Inserting at `tab` pushes the old page to tab + 1, and removing it restores the indices: for
    // FindInFiles the new list lands at 1 and the old one moves to 2, then is removed. Since this
    // can move the current page, the last line re-aligns the stack with the selected tab.
    m_lists->insertWidget(tab, list);
    m_lists->removeWidget(old);
    delete old;
    m_lists->setCurrentIndex(JvTabResult->currentIndex());
}

QWidget* TResultsPanel::List(Tab tab) const {
    return m_lists->widget(tab);
}

void TResultsPanel::ShowTab(Tab tab) {
    // raise brings the dock to the front when it shares a tab group with other docks.
    show();
    raise();
    JvTabResult->setCurrentIndex(tab);
}
