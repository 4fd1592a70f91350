/*
 * Connects TWorkingSet to the menu and the toolbar list. Whenever the sets change, the model calls
 * back and ShowWorkingSets rebuilds the menu's checkable entries and refills the list. Choosing a
 * set in either place calls SelectSet with its name. The save and delete commands get a name from
 * AskWorkingSetName, check it, and then call the model. The handlers capture the model by
 * reference and the menu and list by pointer, so all three must outlive them.
 */
#include "workspace/WorkingSetWiring.h"

#include "core/settings/IniFile.h"
#include "core/workspace/WorkingSet.h"
#include "ui/App.h"
#include "ui/Commands.h"
#include "ui/Dialogs.h"
#include "workspace/WorkingSetDlg.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>

namespace {

// giWorkingSet: one checkable entry per set before the separator of the menu, the current one
// checked; the toolbar list holds the same names.
void ShowWorkingSets(TWorkingSet& sets, QMenu* menu, QComboBox* list, const QStringList& names,
                     int current) {
    const QString groupName = QStringLiteral("giWorkingSet");
    // The entry clicked may be the one telling: the old entries go once it has returned.
    if (auto* old = menu->findChild<QActionGroup*>(groupName, Qt::FindDirectChildrenOnly)) {
        for (QAction* action : old->actions())
            menu->removeAction(action);
        old->setObjectName(QString());
        old->deleteLater();
    }
    // New entries go before the menu's first action; on an empty menu this is null and
    // insertAction appends.
    QAction* separator = menu->actions().value(0);
    auto* group = new QActionGroup(menu);
    group->setObjectName(groupName);
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        // A '&' is doubled so it shows literally instead of marking a mnemonic: "A&B" is displayed
        // as "A&B".
        auto* item = new QAction(QString(name).replace(u'&', QStringLiteral("&&")), group);
        item->setCheckable(true);
        item->setChecked(i == current);
        // The unescaped name is captured by value, so SelectSet gets the set's real name.
        QObject::connect(item, &QAction::triggered, menu, [&sets, name] { sets.SelectSet(name); });
        menu->insertAction(separator, item);
    }

    // Signals are blocked, so refilling the list notifies none of its listeners.
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(names);
    // A current index of -1 leaves no item shown.
    list->setCurrentIndex(current);
    list->setEnabled(true);
}

} // namespace

void WireWorkingSets(TApp& app) {
    TWorkingSet& sets = *app.WorkingSets;
    QMainWindow* window = app.Workbench.Window;
    QComboBox* list = app.Workbench.cbWorkingSet;
    QMenu* menu = app.Commands->Menu(QStringLiteral("miWorkingSet"));
    sets.SetOnSetsChanged([&sets, menu, list](const QStringList& names, int current) {
        ShowWorkingSets(sets, menu, list, names, current);
    });
    // activated fires only on a user's choice, so the refill above selects nothing.
    QObject::connect(list, &QComboBox::activated, window,
                     [&sets, list](int index) { sets.SelectSet(list->itemText(index)); });

    app.Commands->Handle("actSaveWorkingSet", window, [&sets, window] {
        QString name;
        // The combo can be typed in here, and the name starts empty.
        if (!AskWorkingSetName(window, QStringLiteral("Сохранить набор как..."), name, false,
                               sets.SetNames()))
            return;
        // An empty text from NameProblem means the name is accepted.
        if (const QString problem = TWorkingSet::NameProblem(name); !problem.isEmpty()) {
            CurrentDialogs().Warning(window, problem);
            return;
        }
        // Only IniFileError is reported; any other exception goes on to the caller.
        try {
            sets.SaveSet(name);
        } catch (const IniFileError& error) {
            CurrentDialogs().Error(window, QString::fromStdString(error.what()));
        }
    });
    app.Commands->Handle("actDelWorkingSet", window, [&sets, window] {
        QString name;
        // The name has to be picked from the saved sets.
        if (AskWorkingSetName(window, QStringLiteral("Удалить рабочий набор..."), name, true,
                              sets.SetNames()))
            sets.DeleteSet(name);
    });
}
