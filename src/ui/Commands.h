#pragma once

#include "core/commands/CommandTable.h"

#include <QAction>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class QMenu;
class QWidget;

// The main window's commands, each found by its name: the actions of the command table
// (`actFileSave` ...) and the named menu items and submenus (`miTabsToSpaces`, `smiHistory` ...).
//
// An entry is enabled only while something can run it and its enabling rule holds. An action
// can run once a handler is connected through Handle; a submenu once it is filled through Fill or
// holds an entry that can run. So a command whose work does not exist yet shows disabled.
//
// The rules are evaluated against the state source whenever the application has handled user
// input, when a menu opens, and after ScheduleUpdate. While a command is enabled its shortcut
// takes priority over the same key in an editor of the window.
class TCommands : public QObject {
    Q_OBJECT
public:
    explicit TCommands(QWidget* window);
    ~TCommands() override;

    // The action of a command, item or submenu; nullptr for an unknown name.
    QAction* Command(const QString& name) const;
    // The submenu of that name; nullptr for an unknown name or an entry that is no submenu.
    QMenu* Menu(const QString& name) const;
    // The actions of the command table, in table order.
    QList<QAction*> TableActions() const;

    // Runs `f` (with or without the new checked state) when the command is triggered, in the
    // thread of `context`, and makes the command available. An unknown name throws
    // std::logic_error, in every build.
    template <class F>
    QMetaObject::Connection Handle(const QString& name, const QObject* context, F&& f) {
        QAction* action = MarkHandled(name);
        return connect(action, &QAction::triggered, context, std::forward<F>(f));
    }
    // Calls `fill` with the submenu each time it opens, and makes the submenu available.
    void Fill(const QString& menu, const QObject* context, std::function<void(QMenu*)> fill);
    // Whether the entry can run: handled, filled, or a submenu holding such an entry.
    bool Operable(const QString& name) const;

    // A named menu item that is not in the command table.
    QAction* AddItem(const QString& name, const QString& caption,
                     TEnableRule rule = TEnableRule::Always, TCheckRule check = TCheckRule::None,
                     const QString& icon = {}, const QString& hint = {});
    // A named submenu holding `items` (names of entries; "-" for a separator).
    QMenu* AddMenu(const QString& name, const QString& caption,
                   TEnableRule rule = TEnableRule::Always, const QStringList& items = {},
                   const QString& icon = {}, const QString& hint = {});
    // Registers an action made elsewhere (a toolbar's or panel's show switch) under `name`; it
    // can always run.
    QAction* Adopt(const QString& name, QAction* action, const QString& caption);
    // Appends entries to a menu by name; "-" is a separator.
    void AddItems(QMenu* menu, const QStringList& names) const;

    void SetStateSource(std::function<TCommandState()> source);
    // Evaluates the rules once control returns to the event loop.
    void ScheduleUpdate();
    // Evaluates the rules now, against the state source.
    void Update();
    void Update(const TCommandState& state);

signals:
    // After every evaluation of the rules.
    void Updated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QAction* Action = nullptr;
        QMenu* Menu = nullptr;
        TEnableRule Rule = TEnableRule::Always;
        TCheckRule Check = TCheckRule::None;
        int Tag = 0;
        TBusyRule Busy = TBusyRule::Any;
        bool Handled = false;
    };

    QAction* CreateAction(const QString& name, const QString& caption, const QString& icon,
                          const QString& hint, TCheckRule check);
    int Add(Entry entry);
    const Entry* Find(const QString& name) const;
    QAction* MarkHandled(const QString& name);
    bool Operable(const Entry& entry) const;
    bool MenuOperable(const QMenu* menu) const;

    QWidget* m_window;
    std::vector<Entry> m_entries;
    QHash<QString, int> m_byName;
    QHash<const QAction*, int> m_byAction;
    int m_tableSize = 0;
    std::function<TCommandState()> m_stateSource;
    QTimer m_idle;
};
