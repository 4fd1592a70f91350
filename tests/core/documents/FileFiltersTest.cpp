/*
 * Tests the document helpers: adding a default extension picked by filter index, turning a flat
 * list of descriptions and masks into open filters and a Qt filter string, the built-in open
 * filter list, and numbering untitled documents.
 */
#include "core/documents/FileFilters.h"
#include "core/documents/UntitledNames.h"

#include <gtest/gtest.h>

TEST(FileFilters, DefaultExtensionOnlyForNamesWithoutOne) {
    EXPECT_EQ(NameWithDefaultExtension("/t/index", 0), QString("/t/index.php"));
    EXPECT_EQ(NameWithDefaultExtension("/t/index.php", 0), QString("/t/index.php"));
    // Filter index 8 adds no extension at all.
    EXPECT_EQ(NameWithDefaultExtension("/t/index", 8), QString("/t/index"));
    EXPECT_EQ(NameWithDefaultExtension("/t/style", 3), QString("/t/style.css"));
    // A dot in the folder name is not an extension, so the name still gets one.
    EXPECT_EQ(NameWithDefaultExtension("/t.d/x", 6), QString("/t.d/x.xml"));
}

TEST(FileFilters, ExtensionsFileAlternatesDescriptionsAndMasks) {
    const auto filters = ParseOpenFilters({"PHP", "*.php;*.inc", "Odd"});
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].masks, QString("*.php;*.inc"));
    // A trailing description with no mask falls back to *.*, which the Qt string shows as *.
    EXPECT_EQ(filters[1].masks, QString("*.*"));
    EXPECT_EQ(QtFilterString(filters), QString("PHP (*.php *.inc);;Odd (*)"));
}

TEST(FileFilters, DefaultOpenFilterStartsWithAllFormats) {
    const auto filters = DefaultOpenFilters();
    ASSERT_EQ(filters.size(), 10);
    EXPECT_EQ(filters[0].description, QString("Все форматы"));
    EXPECT_EQ(filters[9].description, QString("Все файлы (*.*)"));
}

TEST(UntitledNames, LowestFreeNumber) {
    EXPECT_EQ(UntitledCaption({}), QString("Документ 1"));
    EXPECT_EQ(UntitledCaption({"Документ 1", "Документ 3"}), QString("Документ 2"));
    // A caption that is not an untitled name does not occupy a number.
    EXPECT_EQ(UntitledCaption({"/a/b.php", "Документ 1"}), QString("Документ 2"));
}
