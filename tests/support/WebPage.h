#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

// The text of the page the view shows, as the browser engine rendered it.
inline QString PageText(QWebEngineView* view, int timeoutMs = 30000) {
    QString text;
    QEventLoop loop;
    view->page()->toPlainText([&](const QString& result) {
        text = result;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return text;
}

// The value of `script` run in the page the view shows.
inline QVariant PageScript(QWebEngineView* view, const QString& script, int timeoutMs = 30000) {
    QVariant value;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant& result) {
        value = result;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return value;
}
