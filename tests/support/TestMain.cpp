#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QScreen>
#include <QStyleHints>
#include <gtest/gtest.h>

#include "support/ConfigFolder.h"
#include "ui/Application.h"
#include "ui/InputRules.h"

namespace {

// A program registered for a scale factor is run as "--scale=F": it sets QT_SCALE_FACTOR itself,
// so that no test can be named for a factor it does not run at, and takes the argument away from
// GoogleTest's. The factor, 0 where none was given.
double TakeScaleArgument(int& argc, char** argv) {
    constexpr const char* kFlag = "--scale=";
    double factor = 0;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0) {
            const char* value = argv[i] + std::strlen(kFlag);
            factor = std::atof(value);
            setenv("QT_SCALE_FACTOR", value, 1);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return factor;
}

}  // namespace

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
    const double factor = TakeScaleArgument(argc, argv);
    // Settings go to a folder of this run's own, never the user's.
    testing_support::ConfigFolder();
    ui::PrepareQt();
    QApplication app(argc, argv);
    // A text cursor that blinks makes two pictures of one focused list differ by when each was
    // taken: in the tests it stands still, shown, so that no picture depends on a timer's phase or
    // on how fast the machine is.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    if (factor > 0) {
        const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
        if (std::abs(ratio - factor) > 1e-6) {
            std::fprintf(stderr, "These tests are for scale factor %g, but the screen's pixel ratio is %g.\n",
                         factor, ratio);
            return 1;
        }
    }
    // Where mouse, wheel and key input goes, in every window.
    ui::InstallInputRules();
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
