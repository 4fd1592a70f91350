/*
 * Checks TDesktopAssociations' static helpers, which normalise an extension and map it to a MIME
 * type. It also checks an instance from the FakeDesktop fixture, whose defaults map, calls log and
 * list path the tests set and read. Default answers are asked once per MIME type and then reused.
 * SetDefault issues a default call naming this program's desktop entry. RemoveDefault edits only
 * this program's entries in the user's list file.
 */
#include "core/settings/DesktopAssociations.h"

#include <gtest/gtest.h>

#include "support/FakeDesktop.h"
#include "support/Files.h"

namespace {

class DesktopAssociationsTest : public ::testing::Test, protected FakeDesktop {};

TEST_F(DesktopAssociationsTest, ExtensionsAreLowerCasedWithTheirDot) {
    EXPECT_EQ(TDesktopAssociations::NormalizedExtension("PHP"), ".php");
    // Spaces are trimmed, the text is lower-cased and a dot is put in front. Empty input stays
    // empty.
    EXPECT_EQ(TDesktopAssociations::NormalizedExtension(" .Html "), ".html");
    EXPECT_EQ(TDesktopAssociations::NormalizedExtension(""), "");
}

TEST_F(DesktopAssociationsTest, AnExtensionStandsForItsMimeType) {
    EXPECT_EQ(TDesktopAssociations::MimeTypeOf(".php"), "application/x-php");
    EXPECT_EQ(TDesktopAssociations::MimeTypeOf("css"), "text/css");
    EXPECT_EQ(TDesktopAssociations::MimeTypeOf(".no-such-extension-here"), "");
}

TEST_F(DesktopAssociationsTest, TheDefaultIsAskedOncePerTypeAndSetThroughXdgMime) {
    defaults["text/css"] = "kestrune.desktop";
    defaults["application/x-php"] = "other.desktop";
    EXPECT_TRUE(associations.IsDefault(".css"));
    EXPECT_FALSE(associations.IsDefault(".php"));
    EXPECT_FALSE(associations.IsDefault(".php"));
    // Three queries make only two calls, because the second .php answer is not asked again.
    EXPECT_EQ(calls.size(), 2);
    EXPECT_TRUE(associations.SetDefault("php"));
    // The call names this program's desktop entry and the MIME type behind php, and IsDefault then
    // answers true.
    EXPECT_EQ(calls.back(), QStringList({"default", "kestrune.desktop", "application/x-php"}));
    EXPECT_TRUE(associations.IsDefault(".php"));
    EXPECT_FALSE(associations.SetDefault(".no-such-extension-here"));
}

TEST_F(DesktopAssociationsTest, RemovingTakesOnlyThisProgramOutOfTheUsersDefaults) {
    WriteBytes(list, "[Added Associations]\n"
                     "application/x-php=kestrune.desktop;\n"
                     "\n"
                     "[Default Applications]\n"
                     "text/css=kestrune.desktop;gedit.desktop;\n"
                     "application/x-php=kestrune.desktop;\n"
                     "text/html=firefox.desktop\n");
    // In Default Applications, this program's entry is taken out of each list, and a line left
    // empty is dropped. Added Associations and other programs' lines stay byte for byte.
    associations.RemoveDefault(".php");
    associations.RemoveDefault(".css");
    EXPECT_EQ(ReadBytes(list), QByteArray("[Added Associations]\n"
                                          "application/x-php=kestrune.desktop;\n"
                                          "\n"
                                          "[Default Applications]\n"
                                          "text/css=gedit.desktop;\n"
                                          "text/html=firefox.desktop\n"));
    EXPECT_FALSE(associations.IsDefault(".php"));
}

TEST_F(DesktopAssociationsTest, RemovingWithoutAUserListWritesNothing) {
    // No user list file exists here, and removing must not create one.
    associations.RemoveDefault(".php");
    EXPECT_FALSE(QFile::exists(list));
}

} // namespace
