#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "support/ConfigFolder.h"
#include "ui/Application.h"
#include "ui/InputRules.h"

int main(int argc, char** argv) {
#ifdef DROVNIK_X11_TESTS
    // The X tests use the X server the test command started for them, whatever platform the other
    // programs are given; without one they only list and skip their tests.
    if (const char* display = std::getenv("DROVNIK_X11_DISPLAY"); display && *display) {
        setenv("DISPLAY", display, 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
#endif
    // Headless unless a display platform was asked for.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Settings go to a folder of this run's own, never the user's.
    testing_support::ConfigFolder();
    ui::PrepareQt();
    QApplication app(argc, argv);
    // Where mouse, wheel and key input goes, in every window.
    ui::InstallInputRules();
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
