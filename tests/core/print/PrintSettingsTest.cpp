// The print preview's settings in section [Print].
#include "core/print/PrintSettings.h"

#include "core/settings/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Files.h"
#include "support/QtPrinters.h"

TEST(PrintSettings, AFirstRunWritesTheDefaults) {
    QTemporaryDir dir;
    IniFile ini(dir.filePath("Settings.ini"));
    // Reading an empty file gives default-constructed settings. Writing them then stores all eight
    // keys, with CRLF line ends, in that order.
    const TPrintSettings settings = ReadPrintSettings(ini);
    EXPECT_EQ(settings, TPrintSettings{});
    WritePrintSettings(ini, settings);
    EXPECT_EQ(ReadBytes(ini.Path()), QByteArray("[Print]\r\nLeft=25\r\nRight=15\r\nTop=15\r\n"
                                                "Bottom=15\r\ncHighlight=1\r\ncColors=1\r\n"
                                                "cSelected=0\r\ncLineNumbers=0\r\n"));
}

TEST(PrintSettings, StoredValuesReadBackAndOtherSectionsStay) {
    QTemporaryDir dir;
    const QString path =
        WriteBytes(dir.filePath("Settings.ini"),
                   "[Options]\r\nTabWidth=4\r\n[print]\r\ntop=40\r\ncColors=7\r\n");
    IniFile ini(path);
    TPrintSettings settings = ReadPrintSettings(ini);
    EXPECT_EQ(settings.Top, 40);
    EXPECT_TRUE(settings.Colors); // any non-zero value
    EXPECT_EQ(settings.Left, 25);
    settings.Left = 10;
    settings.Selected = true;
    WritePrintSettings(ini, settings);
    // Settings written back read back equal, and the [Options] section is kept.
    EXPECT_EQ(ReadPrintSettings(ini), settings);
    EXPECT_EQ(ini.ReadInteger("Options", "TabWidth", 0), 4);
}
