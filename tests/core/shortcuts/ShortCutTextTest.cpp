/*
 * Checks the conversion between key combinations and their text form in both directions.
 * ShortCutToText writes modifiers in the order Shift, Ctrl, Alt, followed by a fixed key name, and
 * yields an empty string for a key without a name. TextToShortCut accepts prefixes in any order
 * and case, "^" for Ctrl, and surrounding spaces. It yields kNoShortCut for anything it cannot
 * read.
 */
#include "core/shortcuts/ShortCutText.h"

#include <gtest/gtest.h>

namespace {

QKeyCombination Key(Qt::KeyboardModifiers modifiers, Qt::Key key) {
    return QKeyCombination(modifiers, key);
}

// Default-constructed flags, so no modifier at all.
constexpr Qt::KeyboardModifiers kNone;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;

} // namespace

// Every key name and the order of the prefixes, both ways.
TEST(ShortCutText, WritesAndReadsTheTextForm) {
    const struct {
        QKeyCombination key;
        const char* text;
    } cases[] = {
        {Key(kCtrl, Qt::Key_S), "Ctrl+S"},
        {Key(kShift | kCtrl, Qt::Key_S), "Shift+Ctrl+S"},
        {Key(kCtrl | kAlt, Qt::Key_S), "Ctrl+Alt+S"},
        {Key(kShift | kCtrl | kAlt, Qt::Key_Delete), "Shift+Ctrl+Alt+Del"},
        {Key(kAlt, Qt::Key_0), "Alt+0"},
        {Key(kNone, Qt::Key_9), "9"},
        {Key(kNone, Qt::Key_A), "A"},
        {Key(kShift, Qt::Key_Z), "Shift+Z"},
        {Key(kNone, Qt::Key_F1), "F1"},
        {Key(kShift | kCtrl, Qt::Key_F11), "Shift+Ctrl+F11"},
        {Key(kNone, Qt::Key_F24), "F24"},
        {Key(kAlt, Qt::Key_Backspace), "Alt+BkSp"},
        {Key(kCtrl, Qt::Key_Tab), "Ctrl+Tab"},
        {Key(kCtrl, Qt::Key_Return), "Ctrl+Enter"},
        {Key(kNone, Qt::Key_Escape), "Esc"},
        {Key(kCtrl, Qt::Key_Space), "Ctrl+Space"},
        {Key(kCtrl, Qt::Key_PageUp), "Ctrl+PgUp"},
        {Key(kCtrl, Qt::Key_PageDown), "Ctrl+PgDn"},
        {Key(kCtrl, Qt::Key_End), "Ctrl+End"},
        {Key(kCtrl, Qt::Key_Home), "Ctrl+Home"},
        {Key(kAlt, Qt::Key_Left), "Alt+Left"},
        {Key(kAlt, Qt::Key_Up), "Alt+Up"},
        {Key(kAlt, Qt::Key_Right), "Alt+Right"},
        {Key(kAlt, Qt::Key_Down), "Alt+Down"},
        {Key(kShift, Qt::Key_Insert), "Shift+Ins"},
        {Key(kCtrl, Qt::Key_Plus), "Ctrl++"},
        {Key(kCtrl, Qt::Key_Comma), "Ctrl+,"},
        {kNoShortCut, ""},
    };
    // Each case must hold both ways, so the name listed here is also the one that is written.
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToText(c.key), QString(c.text)) << c.text;
        EXPECT_EQ(TextToShortCut(c.text), c.key) << c.text;
    }
}

// Keys that have the name of another: the keypad's, and Shift+Tab as Qt reports it.
TEST(ShortCutText, KeysSharingANameWriteIt) {
    // These three go only from key to text: the keypad flag is dropped, Key_Enter takes the name
    // that reads back as Key_Return, and Qt's Shift+Backtab is written as Shift+Tab.
    EXPECT_EQ(ShortCutToText(Key(kCtrl | Qt::KeypadModifier, Qt::Key_5)), QString("Ctrl+5"));
    EXPECT_EQ(ShortCutToText(Key(kNone, Qt::Key_Enter)), QString("Enter"));
    EXPECT_EQ(ShortCutToText(Key(kShift, Qt::Key_Backtab)), QString("Shift+Tab"));
}

TEST(ShortCutText, KeysWithoutANameHaveNoText) {
    // Modifier keys alone, keys beyond the named set and letters outside A to Z all write nothing,
    // even with Ctrl held.
    for (const Qt::Key key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Print, Qt::Key_F25,
                              Qt::Key_unknown, Qt::Key_Agrave, Qt::Key(0x0410)})
        EXPECT_EQ(ShortCutToText(Key(kCtrl, key)), QString()) << key;
}

TEST(ShortCutText, ReadsPrefixesInAnyOrderAndCase) {
    const struct {
        const char* text;
        QKeyCombination key;
    } cases[] = {
        {"^s", Key(kCtrl, Qt::Key_S)},
        {"^S", Key(kCtrl, Qt::Key_S)},
        {"ctrl+s", Key(kCtrl, Qt::Key_S)},
        {"CTRL+SHIFT+s", Key(kShift | kCtrl, Qt::Key_S)},
        {"alt+^shift+f12", Key(kShift | kCtrl | kAlt, Qt::Key_F12)},
        {"^pgdn", Key(kCtrl, Qt::Key_PageDown)},
        {"bksp", Key(kNone, Qt::Key_Backspace)},
        {"  Ctrl+S  ", Key(kCtrl, Qt::Key_S)},
        {"f", Key(kNone, Qt::Key_F)},
        {"^", Key(kNone, Qt::Key_AsciiCircum)},
        {"Ctrl+^", Key(kCtrl, Qt::Key_AsciiCircum)},
    };
    // "^" is read as Ctrl only when a key follows it: alone, or after "Ctrl+", it is the caret key
    // itself, and "alt+^shift+f12" mixes both prefix forms.
    for (const auto& c : cases)
        EXPECT_EQ(TextToShortCut(c.text), c.key) << c.text;
}

TEST(ShortCutText, TextNamingNoKeyReadsAsNone) {
    // A prefix with no key, a function number outside 1 to 24, trailing characters, a space or
    // dash as separator, a non-Latin letter and a prefix after the key all read as no shortcut.
    for (const char* text : {"", "Ctrl+", "Ctrl", "Shift+Ctrl+", "F0", "F25", "F1x", "Fx", "F+1",
                             "Ctrl+Foo", "Ctrl S", "Ctrl+SS", "Ctrl-S", "Ctrl+Й", "s+Ctrl"})
        EXPECT_EQ(TextToShortCut(QString::fromUtf8(text)), kNoShortCut) << text;
}
