#pragma once
#include <string>

namespace testing_support {

// The user's configuration folder of this test or benchmark program: a fresh, empty temporary
// folder, named in XDG_CONFIG_HOME by the first call and removed when the program ends, so that
// nothing the editor or Qt keeps in settings reaches the real user's. Every test and benchmark
// main calls it before it makes the QApplication: Qt's settings look that folder up once a process.
const std::string& ConfigFolder();

// The headless platform, its one screen 2880x1800 device pixels as the X tests' server's is: at
// every factor the programs run at (2 at most) it holds the window's first place and size as
// designed, where Qt's own headless screen of 800x800 would make the window shrink to fit. The
// screen's description is a file in ConfigFolder.
std::string OffscreenPlatform();

}  // namespace testing_support
