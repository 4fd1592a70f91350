#pragma once

#include <QString>
#include <Qt>

// A command's keyboard shortcut is one key with Shift, Ctrl and Alt; kNoShortCut is none.
inline constexpr QKeyCombination kNoShortCut = QKeyCombination::fromCombined(0);

// The text form of the shortcut file: "Shift+", "Ctrl+", "Alt+" in this order, each only when
// held, then the key's name: a capital letter or digit (also for the keypad's digits), "F1" to
// "F24", "BkSp", "Tab", "Enter", "Esc", "Space", "PgUp", "PgDn", "End", "Home", "Left", "Up",
// "Right", "Down", "Ins", "Del", or the character of a punctuation key. Empty for none and for
// a key that has no name.
QString ShortCutToText(QKeyCombination shortCut);

// Reads the text form with the prefixes in any order and any case ("^" also stands for Ctrl);
// kNoShortCut for a text that names no key.
QKeyCombination TextToShortCut(const QString& text);
