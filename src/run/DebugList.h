#pragma once

#include "core/run/DebugInfo.h"

#include <QTreeWidget>

// The "Отладка" list of check messages (`vtDebug`): one flat row per message in the order they
// came, with its picture, kind, line, text and file, and a context menu to show the source
// line, clear the list or save it to a file.
class TDebugList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TDebugList(QWidget* parent = nullptr);

    // The message sink: appends one row. Neither shows the panel nor selects the tab. `origin`
    // names the run the message came from (its kind and file), for RemoveMessages.
    void AddCheckMessage(const TDebugInfo& info, const QString& origin = {});
    // Takes off the rows of `origin`; the other rows stay in their order.
    void RemoveMessages(const QString& origin);
    QList<TDebugInfo> Messages() const;

    // "Показать исходный текст" and double click: asks for the focused row's file and line. A
    // line that is not a whole number opens the file only, then reports the bad number.
    void ShowSource();
    // "Очистить сообщения".
    void ClearMessages();
    // "Сохранить сообщения...": asks for a file name, proposing "ertyyyy" in the current folder,
    // and writes one line per row, replacing the file in one step.
    void SaveMessages();

signals:
    // Open `fileName` (empty: the message came from an untitled document, i.e. the current one)
    // and put the caret on 1-based `line`; `line` 0 means open only.
    void SourceRequested(const QString& fileName, int line);
};
