#pragma once

#include <QCoreApplication>
#include <gtest/gtest.h>

// The fixture of core tests whose work needs an event loop (processes, timers, file watches):
// the suite gets an application object when the test program has none of its own.
class EventLoopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QCoreApplication::instance())
            s_app = new QCoreApplication(s_argc, s_argv);
    }
    static void TearDownTestSuite() {
        delete s_app;
        s_app = nullptr;
    }

private:
    static inline int s_argc = 1;
    static inline char s_name[] = "core_tests";
    static inline char* s_argv[] = {s_name, nullptr};
    static inline QCoreApplication* s_app = nullptr;
};
