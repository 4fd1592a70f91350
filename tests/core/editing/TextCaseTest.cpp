/*
 * Tests the case changes, which touch only Latin letters.
 */
#include "core/editing/TextCase.h"

#include <gtest/gtest.h>

// Capitalize upper-cases the first character and lower-cases the rest, later words included; a
// leading space, Cyrillic and accented Latin letters are left as they are.
TEST(TextCase, ChangesLatinLettersOnly) {
    struct Case {
        QString text;
        CaseChange change;
        QString expected;
    } cases[] = {
        {"hELLO", CaseChange::Capitalize, "Hello"},
        {"Hello", CaseChange::Capitalize, "Hello"},
        {"hello World", CaseChange::Capitalize, "Hello world"},
        {" x", CaseChange::Capitalize, " x"},
        {"Привет", CaseChange::Capitalize, "Привет"},
        {"привет", CaseChange::Capitalize, "привет"},
        {"abc Где 1_z", CaseChange::Upper, "ABC Где 1_Z"},
        {"ABC ГДЕ $Z", CaseChange::Lower, "abc ГДЕ $z"},
        {"aBc Жж", CaseChange::Invert, "AbC Жж"},
        {"", CaseChange::Invert, ""},
        {"äÄ", CaseChange::Upper, "äÄ"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChangeCase(c.text, c.change), c.expected) << c.text.toStdString();
}
