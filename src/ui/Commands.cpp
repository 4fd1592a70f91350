/*
 * Keeps every command of the main window as an entry with its action, an optional submenu and its
 * enable, check and busy rules, looked up by name or by action. Entries come from CommandTable
 * first, then from AddItem, Adopt and AddMenu. Wiring code marks them handled, and an entry can be
 * enabled only when it is handled or is a menu with an operable item. Update recomputes enabling
 * and checking from one state snapshot. It runs when a submenu opens, or through a zero-delay
 * single-shot timer that merges the requests from key, mouse, focus, drop, clipboard and trigger
 * events.
 */
#include "ui/Commands.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <stdexcept>

TCommands::TCommands(QWidget* window) : QObject(window), m_window(window) {
    for (const TCommandInfo& info : CommandTable()) {
        QAction* action = CreateAction(info.Name, info.Caption, info.Icon, info.Hint, info.Check);
        action->setProperty("category", info.Category);
        action->setShortcut(QKeySequence::fromString(info.ShortCut, QKeySequence::PortableText));
        Add({action, nullptr, info.Rule, info.Check, info.Tag, info.Busy});
    }
    // The table's commands are the first m_tableSize entries, which TableActions relies on.
    m_tableSize = int(m_entries.size());

    // A zero-interval single-shot timer runs Update once the event loop is idle; restarting it
    // while it is pending merges many requests into one update.
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, qOverload<>(&TCommands::Update));
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TCommands::ScheduleUpdate);
    // Installed on the whole application, so events in any widget can schedule an update; the
    // destructor removes it.
    qApp->installEventFilter(this);
}

TCommands::~TCommands() {
    qApp->removeEventFilter(this);
}

QAction* TCommands::CreateAction(const QString& name, const QString& caption, const QString& icon,
                                 const QString& hint, TCheckRule check) {
    // Parented to the window and disabled until an Update finds it operable and enabled.
    auto* action = new QAction(caption, m_window);
    action->setObjectName(name);
    action->setStatusTip(hint);
    if (!icon.isEmpty())
        action->setIcon(QIcon::fromTheme(icon));
    action->setCheckable(check != TCheckRule::None);
    action->setEnabled(false);
    // Shortcuts work while the window is active, in or out of a menu.
    m_window->addAction(action);
    // Triggering a command may change the state, so an update follows.
    connect(action, &QAction::triggered, this, &TCommands::ScheduleUpdate);
    return action;
}

int TCommands::Add(Entry entry) {
    const int index = int(m_entries.size());
    // Names must be unique; without the assert, a duplicate would take over the name lookup while
    // both entries stay in the list.
    Q_ASSERT(!m_byName.contains(entry.Action->objectName()));
    m_byName.insert(entry.Action->objectName(), index);
    m_byAction.insert(entry.Action, index);
    m_entries.push_back(entry);
    return index;
}

const TCommands::Entry* TCommands::Find(const QString& name) const {
    const auto it = m_byName.find(name);
    // The pointer points into m_entries and is good only until the next Add, which may reallocate
    // it.
    return it == m_byName.end() ? nullptr : &m_entries[*it];
}

QAction* TCommands::Command(const QString& name) const {
    const Entry* e = Find(name);
    return e ? e->Action : nullptr;
}

QMenu* TCommands::Menu(const QString& name) const {
    const Entry* e = Find(name);
    return e ? e->Menu : nullptr;
}

QList<QAction*> TCommands::TableActions() const {
    QList<QAction*> actions;
    for (int i = 0; i < m_tableSize; ++i)
        actions << m_entries[i].Action;
    return actions;
}

QAction* TCommands::MarkHandled(const QString& name) {
    const auto it = m_byName.find(name);
    // A misspelt name in the wiring must not leave a command silently dead.
    if (it == m_byName.end())
        throw std::logic_error("unknown command \"" + name.toStdString() + "\"");
    Entry& e = m_entries[*it];
    e.Handled = true;
    // Being handled can make the command operable, so the states are recomputed.
    ScheduleUpdate();
    return e.Action;
}

void TCommands::Fill(const QString& menu, const QObject* context,
                     std::function<void(QMenu*)> fill) {
    QMenu* m = Menu(menu);
    if (!m)
        throw std::logic_error("no submenu \"" + menu.toStdString() + "\"");
    MarkHandled(menu);
    // AddMenu connected its Update to aboutToShow earlier, so the rules are evaluated before this
    // fill runs; the connection ends with the context object.
    connect(m, &QMenu::aboutToShow, context, [m, fill = std::move(fill)] { fill(m); });
}

bool TCommands::Operable(const QString& name) const {
    const Entry* e = Find(name);
    return e && Operable(*e);
}

bool TCommands::Operable(const Entry& e) const {
    // A submenu without a handler of its own is operable when any item in it is.
    return e.Handled || (e.Menu && MenuOperable(e.Menu));
}

bool TCommands::MenuOperable(const QMenu* menu) const {
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const auto it = m_byAction.find(a);
        // Items that other code put into the menu run something of their own.
        if (it == m_byAction.end() || Operable(m_entries[*it]))
            return true;
    }
    // An empty menu, or one with only separators, is not operable.
    return false;
}

QAction* TCommands::AddItem(const QString& name, const QString& caption, TEnableRule rule,
                            TCheckRule check, const QString& icon, const QString& hint) {
    QAction* action = CreateAction(name, caption, icon, hint, check);
    Add({action, nullptr, rule, check});
    return action;
}

QAction* TCommands::Adopt(const QString& name, QAction* action, const QString& caption) {
    action->setObjectName(name);
    action->setText(caption);
    connect(action, &QAction::triggered, this, &TCommands::ScheduleUpdate);
    // Adopted actions already run something of their own, so they count as handled at once; they
    // are not reparented.
    Entry entry{action};
    entry.Handled = true;
    Add(entry);
    return action;
}

QMenu* TCommands::AddMenu(const QString& name, const QString& caption, TEnableRule rule,
                          const QStringList& items, const QString& icon, const QString& hint) {
    auto* menu = new QMenu(caption, m_window);
    menu->setObjectName(name);
    // The menu's own action stands for the submenu in parent menus and in both lookups.
    QAction* action = menu->menuAction();
    action->setObjectName(name);
    action->setStatusTip(hint);
    if (!icon.isEmpty())
        action->setIcon(QIcon::fromTheme(icon));
    action->setEnabled(false);
    // Every item name must already be added; a lone "-" becomes a separator.
    AddItems(menu, items);
    // The rules are evaluated afresh whenever a menu opens.
    connect(menu, &QMenu::aboutToShow, this, qOverload<>(&TCommands::Update));
    Add({action, menu, rule});
    return menu;
}

void TCommands::AddItems(QMenu* menu, const QStringList& names) const {
    for (const QString& name : names) {
        if (name == QLatin1String("-")) {
            menu->addSeparator();
            continue;
        }
        QAction* action = Command(name);
        Q_ASSERT_X(action, "TCommands::AddItems", qPrintable(name));
        menu->addAction(action);
    }
}

void TCommands::SetStateSource(std::function<TCommandState()> source) {
    m_stateSource = std::move(source);
    ScheduleUpdate();
}

void TCommands::ScheduleUpdate() {
    m_idle.start();
}

void TCommands::Update() {
    // Without a state source, the rules see a default-constructed state.
    Update(m_stateSource ? m_stateSource() : TCommandState{});
}

void TCommands::Update(const TCommandState& state) {
    // Stopped, so a pending timer does not run a second update right after this one.
    m_idle.stop();
    for (const Entry& e : m_entries) {
        // Enabled only when operable, allowed by its rule for this state and not blocked by its
        // busy rule.
        e.Action->setEnabled(Operable(e) && CommandEnabled(e.Rule, e.Tag, state) &&
                             CommandFree(e.Busy, state));
        // Entries with None or Auto are left alone; every other entry takes its checked state from
        // its rule.
        if (e.Check != TCheckRule::None && e.Check != TCheckRule::Auto)
            e.Action->setChecked(CommandChecked(e.Check, e.Tag, state));
    }
    emit Updated();
}

bool TCommands::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // An editor claims every key it has a binding for. Refusing the claim lets the window's
        // enabled shortcuts go first; keys no enabled shortcut takes still reach the editor.
        if (watched->inherits("QsciScintillaBase") &&
            static_cast<QWidget*>(watched)->window() == m_window)
            return true;
        break;
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Drop:
        // These events may change the selection, focus or clipboard, so an update is scheduled.
        ScheduleUpdate();
        break;
    default:
        break;
    }
    // Every event goes on to its target, except a ShortcutOverride for an editor in this window,
    // which is consumed above.
    return QObject::eventFilter(watched, event);
}
