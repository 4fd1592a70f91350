/*
 * Moves keyboard shortcuts between QActions and the shortcut file's records, matching actions by
 * object name.
 */
#include "settings/ActionShortCuts.h"

#include <QAction>
#include <QHash>

QStringList ActionNames(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* action : actions)
        names << action->objectName();
    return names;
}

QKeyCombination ActionShortCut(const QAction& action) {
    const QKeySequence keys = action.shortcut();
    // Only the first key combination of a sequence is kept; an action without keys gives
    // kNoShortCut.
    return keys.isEmpty() ? kNoShortCut : keys[0];
}

TCommandShortCuts ActionShortCuts(const QList<QAction*>& actions) {
    TCommandShortCuts shortCuts;
    for (const QAction* action : actions)
        shortCuts.push_back({action->objectName(), ActionShortCut(*action)});
    return shortCuts;
}

void ApplyShortCuts(const QList<QAction*>& actions, const TCommandShortCuts& shortCuts) {
    QHash<QString, QAction*> byName;
    // If two actions share a name, the later one in the list is the one that gets the key.
    for (QAction* action : actions)
        byName.insert(action->objectName(), action);
    // A name with no action yields null from value() and is skipped.
    for (const TCommandShortCut& command : shortCuts)
        if (QAction* action = byName.value(command.Name))
            action->setShortcut(QKeySequence(command.ShortCut));
}
