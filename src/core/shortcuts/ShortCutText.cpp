/*
 * Converts a shortcut between its QKeyCombination and the text of the shortcut file, both ways
 * through one name table plus rules for function keys and character keys. Writing normalises the
 * key, names it and puts the held modifiers in front in table order. Reading strips prefixes in
 * any order and looks up what remains.
 */
#include "core/shortcuts/ShortCutText.h"

#include <QStringView>

namespace {

struct TKeyName {
    Qt::Key Key;
    QStringView Name;
};

constexpr TKeyName kKeyNames[] = {
    {Qt::Key_Backspace, u"BkSp"}, {Qt::Key_Tab, u"Tab"},     {Qt::Key_Return, u"Enter"},
    {Qt::Key_Escape, u"Esc"},     {Qt::Key_Space, u"Space"}, {Qt::Key_PageUp, u"PgUp"},
    {Qt::Key_PageDown, u"PgDn"},  {Qt::Key_End, u"End"},     {Qt::Key_Home, u"Home"},
    {Qt::Key_Left, u"Left"},      {Qt::Key_Up, u"Up"},       {Qt::Key_Right, u"Right"},
    {Qt::Key_Down, u"Down"},      {Qt::Key_Insert, u"Ins"},  {Qt::Key_Delete, u"Del"},
};

struct TModifierName {
    Qt::KeyboardModifier Modifier;
    QStringView Prefix;
};

// In the order they are written.
constexpr TModifierName kModifierNames[] = {
    {Qt::ShiftModifier, u"Shift+"},
    {Qt::ControlModifier, u"Ctrl+"},
    {Qt::AltModifier, u"Alt+"},
};

constexpr int kFunctionKeys = 24;

// Keys that share a name: the keypad's Enter is Enter, Shift+Tab comes as Backtab.
Qt::Key Normalized(Qt::Key key) {
    switch (key) {
    case Qt::Key_Enter:
        return Qt::Key_Return;
    case Qt::Key_Backtab:
        return Qt::Key_Tab;
    default:
        return key;
    }
}

// The printable ASCII keys other than the space are named by their character; letters are
// capitals (Qt's keys for letters are the capitals' codes).
bool IsCharacterKey(int key) {
    return key > ' ' && key <= '~' && !(key >= 'a' && key <= 'z');
}

QString KeyName(Qt::Key key) {
    for (const TKeyName& name : kKeyNames)
        if (name.Key == key)
            return name.Name.toString();
    // Qt's codes for F1 to F24 are consecutive, so Qt::Key_F1 + 11 gives "F12".
    if (key >= Qt::Key_F1 && key < Qt::Key_F1 + kFunctionKeys)
        return QLatin1Char('F') + QString::number(key - Qt::Key_F1 + 1);
    if (IsCharacterKey(key))
        return QString(QChar(key));
    return {};
}

// Qt::Key_unknown for a name no key has.
Qt::Key KeyNamed(QStringView name) {
    for (const TKeyName& known : kKeyNames)
        if (name.compare(known.Name, Qt::CaseInsensitive) == 0)
            return known.Key;
    // Any longer name starting with F is a function key or nothing: "f7" gives F7, while "F25" and
    // "F0" give Qt::Key_unknown instead of falling through. A lone "F" is read as the letter.
    if (name.size() > 1 && name.front().toUpper() == u'F') {
        bool ok = false;
        const int number = name.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= kFunctionKeys && name.mid(1).front().isDigit())
            return Qt::Key(Qt::Key_F1 + number - 1);
        return Qt::Key_unknown;
    }
    if (name.size() != 1)
        return Qt::Key_unknown;
    const char16_t c = name.front().toUpper().unicode();
    return IsCharacterKey(c) ? Qt::Key(c) : Qt::Key_unknown;
}

} // namespace

// The key is named before any modifier is looked at, so an unnamed key gives empty text whatever
// is held. Meta is not in kModifierNames and is dropped. Ctrl+Shift with F5 gives "Shift+Ctrl+F5".
QString ShortCutToText(QKeyCombination shortCut) {
    const QString name = KeyName(Normalized(shortCut.key()));
    if (name.isEmpty())
        return {};
    QString text;
    for (const TModifierName& modifier : kModifierNames)
        if (shortCut.keyboardModifiers() & modifier.Modifier)
            text += modifier.Prefix;
    return text + name;
}

QKeyCombination TextToShortCut(const QString& text) {
    QStringView rest = QStringView(text).trimmed();
    Qt::KeyboardModifiers modifiers;
    // A prefix counts only with a key after it: "Ctrl++" is Ctrl with "+", "^" alone is "^".
    const auto takePrefix = [&rest, &modifiers](QStringView prefix, Qt::KeyboardModifier held) {
        if (rest.size() <= prefix.size() || !rest.startsWith(prefix, Qt::CaseInsensitive))
            return false;
        rest = rest.mid(prefix.size());
        modifiers |= held;
        return true;
    };
    // Each pass tries every prefix, and the loop repeats until a pass takes none. For "alt+ctrl+x"
    // the first pass takes Alt, the second takes Ctrl, and "x" is left, read as Qt::Key_X. The
    // call stands left of || so that it runs even when taken is already true.
    for (bool taken = true; taken;) {
        taken = takePrefix(u"^", Qt::ControlModifier);
        for (const TModifierName& modifier : kModifierNames)
            taken = takePrefix(modifier.Prefix, modifier.Modifier) || taken;
    }
    const Qt::Key key = KeyNamed(rest);
    // Modifiers read before a name that no key has are dropped: "Ctrl+Foo" gives kNoShortCut.
    return key == Qt::Key_unknown ? kNoShortCut : QKeyCombination(modifiers, key);
}
