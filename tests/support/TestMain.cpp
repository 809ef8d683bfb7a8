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
#include "ui/Style.h"
#include "ui/WindowSize.h"

namespace {

// A program registered for a scale factor is run as "--scale=F"; one registered without runs at
// factor 1. Either way the program sets QT_SCALE_FACTOR itself, whatever the shell set, so that no
// test runs at a factor it is not named for, and takes the argument away from GoogleTest's. The
// factor.
double TakeScaleArgument(int& argc, char** argv) {
    constexpr const char* kFlag = "--scale=";
    std::string value = "1";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) == 0)
            value = argv[i] + std::strlen(kFlag);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    setenv("QT_SCALE_FACTOR", value.c_str(), 1);
    // A factor per screen would multiply the program's own.
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    return std::atof(value.c_str());
}

// The platform the program runs on: the X tests use the X server the test command started for
// them (named in DROVNIK_X11_DISPLAY, or DROVNIK_X11_WM_DISPLAY for the one with a window
// manager); every other program, and the X tests where none was started (they only list and skip
// their tests then), is headless, whatever platform the shell names.
std::string ChoosePlatform() {
#ifdef DROVNIK_X11_DISPLAY_VARIABLE
    if (const char* display = std::getenv(DROVNIK_X11_DISPLAY_VARIABLE); display && *display) {
        setenv("DISPLAY", display, 1);
        return "xcb";
    }
#endif
    return "offscreen";
}

// What the program runs at, as main chose it.
double gFactor = 1;
std::string gPlatform;

// The program runs at the factor it was registered for, on the platform chosen for it, whatever
// the shell sets. The suite leaves this test out: the check of the registered tests runs it in
// each program, from a shell that sets another factor and platform.
TEST(TestProgram, RunsAtItsFactorOnItsPlatform) {
    EXPECT_EQ(QGuiApplication::platformName().toStdString(), gPlatform);
    EXPECT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), gFactor);
}

}  // namespace

int main(int argc, char** argv) {
    gPlatform = ChoosePlatform();
    gFactor = TakeScaleArgument(argc, argv);
    // Settings go to a folder of this run's own, never the user's.
    testing_support::ConfigFolder();
    setenv("QT_QPA_PLATFORM",
           gPlatform == "offscreen" ? testing_support::OffscreenPlatform().c_str() : gPlatform.c_str(), 1);
    ui::PrepareQt();
    QApplication app(argc, argv);
    // A text cursor that blinks makes two pictures of one focused list differ by when each was
    // taken: in the tests it stands still, shown, so that no picture depends on a timer's phase or
    // on how fast the machine is.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    if (std::abs(ratio - gFactor) > 1e-6) {
        std::fprintf(stderr, "These tests are for scale factor %g, but the screen's pixel ratio is %g.\n", gFactor,
                     ratio);
        return 1;
    }
    // Where mouse, wheel and key input goes, in every window, and the looks controls share.
    ui::InstallInputRules();
    // Every device pixel of every window shows the window, whatever size the user or a window
    // manager gives it at a fractional scale factor.
    ui::InstallCoveringSizes();
    ui::InstallStyle();
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
