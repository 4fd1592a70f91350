/*
 * Checks the built-in colour schemes. PHP has exactly its eight attributes in a fixed order. Each
 * document type's defaults have unique names that include Comment, String and Symbol, and
 * DefaultAttributeIndex finds a default for each. Every shipped scheme file under data/Syntax
 * gives each default attribute exactly the keys Foreground, Background and Style.
 */
#include "core/syntax/SchemeDefaults.h"
#include "core/settings/IniFile.h"
#include "core/syntax/DocumentTypes.h"

#include <QFileInfo>
#include <gtest/gtest.h>

TEST(SchemeDefaults, PhpHasExactlyItsEightAttributes) {
    QStringList names;
    for (const SchemeAttribute& attribute : DefaultScheme(0))
        names << attribute.Name;
    EXPECT_EQ(names, (QStringList{"Comment", "Identifier", "Reserved Word", "Number", "Space",
                                  "String", "Symbol", "Variable"}));
    // The value is stored in blue-green-red order, so 0x0080FF is red FF, green 80, blue 00.
    EXPECT_EQ(DefaultScheme(0)[0].Foreground, 0x0080FF); // orange comments
}

TEST(SchemeDefaults, EveryTypeHasNamedAttributesAndOneDefault) {
    for (int i = 0; i < DocumentTypeCount; ++i) {
        const Scheme scheme = DefaultScheme(i);
        QStringList names;
        for (const SchemeAttribute& attribute : scheme)
            names << attribute.Name;
        // removeDuplicates returns how many entries it removed, so 0 proves the names are unique.
        EXPECT_EQ(names.removeDuplicates(), 0) << i;
        for (const char* common : {"Comment", "String", "Symbol"})
            EXPECT_TRUE(names.contains(common)) << i << common;
        EXPECT_GE(DefaultAttributeIndex(scheme), 0) << i;
    }
}

// The shipped scheme files give every attribute all three keys.
TEST(SchemeDefaults, ShippedSchemesCoverEveryAttribute) {
    for (int i = 0; i < DocumentTypeCount; ++i) {
        const QString path = QStringLiteral(KESTRUNE_SOURCE_DIR "/data/") + SchemeFilePath(i);
        ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        const IniFile ini(path);
        for (const SchemeAttribute& attribute : DefaultScheme(i)) {
            QStringList keys = ini.ReadSection(attribute.Name);
            // The keys are sorted first so that their order in the file does not matter.
            keys.sort();
            EXPECT_EQ(keys, (QStringList{"Background", "Foreground", "Style"}))
                << path.toStdString() << " " << attribute.Name.toStdString();
        }
    }
}
