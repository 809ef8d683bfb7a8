#pragma once
#include <string>

namespace testing_support {

// The user's configuration folder of this test or benchmark program: a fresh, empty temporary
// folder, named in XDG_CONFIG_HOME by the first call and removed when the program ends, so that
// nothing the editor or Qt keeps in settings reaches the real user's. Every test and benchmark
// main calls it before it makes the QApplication: Qt's settings look that folder up once a process.
const std::string& ConfigFolder();

}  // namespace testing_support
