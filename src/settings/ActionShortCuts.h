#pragma once

#include "core/shortcuts/ShortCutFile.h"

#include <QList>
#include <QStringList>

class QAction;

// The keys of the command actions, in the form of the shortcut file.
QStringList ActionNames(const QList<QAction*>& actions);
QKeyCombination ActionShortCut(const QAction& action);
// Every action's key, in the actions' order.
TCommandShortCuts ActionShortCuts(const QList<QAction*>& actions);
// Gives each action named in `shortCuts` its key; other actions keep theirs.
void ApplyShortCuts(const QList<QAction*>& actions, const TCommandShortCuts& shortCuts);
