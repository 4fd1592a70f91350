// Widget tests run inside the program's own application object on the offscreen platform, so an
// error escaping an event handler reaches the error report dialog as in the program.
#include <gtest/gtest.h>

#include "app/Application.h"
#include "run/WebEngineSetup.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PrepareWebEngine();
    KestruneApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
