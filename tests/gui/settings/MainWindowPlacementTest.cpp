/*
 * Tests the window placement helpers and the editor font fallback. PlaceWindow, PlacementOf and
 * the PlacerFor object carry a normal rectangle and a maximised flag to a widget and back.
 * FitToScreen pulls a stored rectangle into an available area, and InstalledFontFamily replaces a
 * missing family with an installed monospace one. The last case reads an out-of-range Settings.ini
 * through TOptions with a placer for a real window and applies its editor values, so both the
 * window and the editor end within usable limits.
 */
#include "settings/MainWindowPlacement.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/settings/Options.h"
#include "settings/EditorFont.h"
#include "settings/EditorOptions.h"

TEST(MainWindowPlacement, NormalPlacementRoundTrips) {
    QWidget window;
    PlaceWindow(window, {{40, 50, 500, 300}, false});
    const WindowPlacement back = PlacementOf(window);
    EXPECT_FALSE(back.Maximized);
    EXPECT_EQ(back.Normal, QRect(40, 50, 500, 300));
}

// The maximised placement still records the normal rectangle, so showNormal brings back 500 by
// 300.
TEST(MainWindowPlacement, MaximisedKeepsTheNormalGeometryForLater) {
    QWidget window;
    PlacerFor(window).Place({{40, 50, 500, 300}, true});
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(PlacerFor(window).Current().Maximized);
    window.showNormal();
    EXPECT_EQ(window.size(), QSize(500, 300));
}

TEST(MainWindowPlacement, LostPositionComesBackOnScreen) {
    QWidget window;
    // A position far outside every screen.
    PlaceWindow(window, {{-20000, 30000, 500, 300}, false});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(QRect(window.pos(), window.size())));
}

TEST(EditorFont, MissingFamilyFallsBackToAnInstalledMonospace) {
    const QString family = InstalledFontFamily("No Such Family 123");
    EXPECT_TRUE(QFontDatabase::hasFamily(family));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    // A family that is installed is returned unchanged.
    EXPECT_EQ(InstalledFontFamily("DejaVu Sans"), QString("DejaVu Sans"));
}

// A rectangle that fits is kept; an oversized one becomes the whole area; a zero size grows to 320
// by 240 in place; one overflowing the bottom right shifts back to 1280 - 800 = 480 and 800 - 600
// = 200; a negative origin or one far beyond moves to 0,0; an area smaller than 320 by 240 is
// returned whole; an area away from the origin that holds the rectangle keeps it.
TEST(MainWindowPlacement, FitsInsideTheAvailableArea) {
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        QRect normal;
        QRect available;
        QRect fitted;
    } cases[] = {
        {{110, 100, 806, 544}, screen, {110, 100, 806, 544}},
        {{0, 0, 100000, 100000}, screen, screen},
        {{-100000, 100000, 100000, 100000}, screen, screen},
        {{10, 20, 0, 0}, screen, {10, 20, 320, 240}},
        {{1000, 700, 800, 600}, screen, {480, 200, 800, 600}},
        {{-50, -40, 600, 400}, screen, {0, 0, 600, 400}},
        {{5000, 5000, 600, 400}, screen, {0, 0, 600, 400}},
        {{100, 100, 600, 400}, {1280, 0, 200, 100}, {1280, 0, 200, 100}},
        {{1500, 50, 600, 400}, {1280, 0, 1024, 768}, {1500, 50, 600, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToScreen(c.normal, c.available), c.fitted)
            << c.normal.x() << "," << c.normal.y() << " " << c.normal.width() << "x"
            << c.normal.height();
}

TEST(MainWindowPlacement, AnOutOfRangeSettingsFileGivesAUsableWindowAndEditor) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Form]\r\nLeft=-2147483648\r\nTop=2147483647\r\nWidth=2147483647\r\n"
               "Height=-2147483648\r\nMaximized=0\r\n"
               "[Options]\r\nGutterWidth=2147483647\r\nFontSize=255\r\nTabWidth=-3\r\n"
               "RightEdge=2147483647\r\n");
    file.close();
    QWidget window;
    // Passing the placer makes reading [Form] place the window.
    const TOptions options(path, PlacerFor(window));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(QRect(window.pos(), window.size())))
        << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
    // At least 320 by 240, or the screen's own size where that is smaller.
    EXPECT_GE(window.width(), std::min(320, screen.width()));
    EXPECT_GE(window.height(), std::min(240, screen.height()));

    QsciScintilla editor;
    ApplyEditorOptions(editor, options);
    // The gutter is the mark glyph's margin and the bookmarks' beside it.
    EXPECT_EQ(editor.marginWidth(kMarkMargin) + editor.marginWidth(kMarkerMargin), 200);
    // The font size 255 is in range and kept, while the gutter comes down to 200, the tab width
    // rises from -3 to 1 and the right edge comes down to 1000.
    EXPECT_EQ(editor.font().pointSize(), 255);
    EXPECT_EQ(editor.tabWidth(), 1);
    EXPECT_EQ(editor.edgeColumn(), 1000);
}
