#include "settings/MainWindowPlacement.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include "settings/EditorFont.h"

TEST(MainWindowPlacement, NormalPlacementRoundTrips) {
    QWidget window;
    PlaceWindow(window, {{40, 50, 500, 300}, false});
    const WindowPlacement back = PlacementOf(window);
    EXPECT_FALSE(back.Maximized);
    EXPECT_EQ(back.Normal, QRect(40, 50, 500, 300));
}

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
    PlaceWindow(window, {{-20000, 30000, 500, 300}, false});
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.intersects(QRect(window.pos(), window.size())));
}

TEST(EditorFont, MissingFamilyFallsBackToAnInstalledMonospace) {
    const QString family = InstalledFontFamily("No Such Family 123");
    EXPECT_TRUE(QFontDatabase::hasFamily(family));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    EXPECT_EQ(InstalledFontFamily("DejaVu Sans"), QString("DejaVu Sans"));
}
