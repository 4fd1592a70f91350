/*
 * Builds the drop-down buttons that put pieces of regular-expression syntax into a search or
 * replacement box. Each public function hands one fixed item table to the CreateButton template.
 * CreateButton makes a tool button with one menu action per item. Choosing an action calls the
 * given callback with that item's text, and the caller decides where the text goes.
 */
#include "search/RegExpMenu.h"

#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace {

// One menu entry: the caption shown, the text passed to the callback, and whether a separator
// follows it to close a group.
struct RegExpItem {
    const char* caption;
    const char* text;
    bool separatorAfter;
};

// The captions are the program's own, spelling included.
constexpr RegExpItem kFindItems[] = {
    {". Any Single Carester", ".", false},
    {"* or More Mathers", "*", false},
    {"+ 1 or More Mathers", "+", true},
    {"^ Begining of Line", "^", false},
    {"$ End of Line", "$", true},
    {"[ ] Charester in Range", "[]", false},
    {"[ ^ ] Charester not in Range", "[^]", false},
    {"| Or", "|", false},
    {"Escape Special Charester", "\\", false},
    {"( ) Subexpression", "()", false},
    {"{ } Tag Expression", "{}", true},
    {"Alphanumeric Charester", "\\w", false},
    {"Numeric Charester", "\\d", false},
};

constexpr RegExpItem kReplaceItems[] = {
    {"$n Tagged Expression", "$0", false},
};

// Taking the table by array reference lets N come from its length, so the loop covers exactly its
// items.
template <size_t N>
QToolButton* CreateButton(QWidget* parent, const RegExpItem (&items)[N],
                          std::function<void(const QString&)> picked) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon::fromTheme(QStringLiteral("code-context")));
    button->setText(QStringLiteral("(.*)"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    for (size_t tag = 0; tag < N; ++tag) {
        const RegExpItem& item = items[tag];
        QAction* action = menu->addAction(QString::fromUtf8(item.caption));
        action->setData(int(tag));
        const QString text = QString::fromUtf8(item.text);
        // The lambda captures its own copies of the callback and the text, and with the button as
        // context the connection is dropped when the button is destroyed.
        QObject::connect(action, &QAction::triggered, button, [picked, text] { picked(text); });
        if (item.separatorAfter)
            menu->addSeparator();
    }
    button->setMenu(menu);
    return button;
}

} // namespace

QToolButton* CreateFindRegExpButton(QWidget* parent, std::function<void(const QString&)> picked) {
    return CreateButton(parent, kFindItems, std::move(picked));
}

QToolButton* CreateReplaceRegExpButton(QWidget* parent,
                                       std::function<void(const QString&)> picked) {
    return CreateButton(parent, kReplaceItems, std::move(picked));
}
