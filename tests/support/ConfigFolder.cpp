/*
 * Sets up a throwaway settings folder once per process, in function-local statics, and writes the
 * offscreen screen's description into it, so both disappear together at exit.
 */
#include "ConfigFolder.h"
#include "Wait.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace testing_support {

const std::string& ConfigFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/drovnik-config-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();  // never fall back to the real user's folder
        setenv("XDG_CONFIG_HOME", made, 1);
        RemoveIfEndedByTheWatch(made);
        return std::string(made);
    }();
    // Constructed after `folder` and so destroyed before it: the path is still valid during the
    // removal, whose failure goes into `ec` rather than being thrown.
    static struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    } cleanup;
    return folder;
}

std::string OffscreenPlatform() {
    const std::string file = ConfigFolder() + "/screen.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file) << R"({"screens": [{"name": "", "x": 0, "y": 0, "width": 2880, "height": 1800}]})";
    return "offscreen:configfile=" + file;
}

}  // namespace testing_support
