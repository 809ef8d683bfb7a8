#include "Wait.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

// The blocking calls that stand now, in the order they began, which is the order they are due in:
// each may stand BusyLimit(). The watch's thread starts with the first call and sleeps until the
// first call standing is due; one that is still standing then ends the program.
class Watch {
public:
    ~Watch() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    unsigned long long Begin(std::string what) {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        standing_.emplace(++last_, Call{Clock::now() + std::chrono::milliseconds(BusyLimit()), std::move(what)});
        changed_.notify_all();
        return last_;
    }

    void Temporary(std::string folder) {
        const std::lock_guard lock(mutex_);
        temporary_.push_back(std::move(folder));
    }

    void End(unsigned long long id) {
        const std::lock_guard lock(mutex_);
        standing_.erase(id);
        changed_.notify_all();
    }

private:
    struct Call {
        Clock::time_point due;
        std::string what;
    };

    void Run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (standing_.empty()) {
                changed_.wait(lock);
                continue;
            }
            const Call& first = standing_.begin()->second;
            // The call may end while the watch sleeps: its time is kept apart from it.
            if (const Clock::time_point due = first.due; Clock::now() < due) {
                changed_.wait_until(lock, due);
                continue;
            }
            // The test's thread is held in the call, so no assertion of its own can fail: the
            // failure is said here, and the program ends without the exit's clean-up, which might
            // wait for the same answer.
            std::cout.flush();
            std::fflush(stdout);
            std::fprintf(stderr, "Failure\nwaited %d ms for %s; the call never returned, so the program ends here\n",
                         BusyLimit(), first.what.c_str());
            std::fflush(stderr);
            // The exit skips the destructors that would take the program's temporary folders away.
            for (const std::string& folder : temporary_) {
                std::error_code ec;
                std::filesystem::remove_all(folder, ec);
            }
            std::_Exit(1);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<unsigned long long, Call> standing_;
    std::vector<std::string> temporary_;
    unsigned long long last_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

}  // namespace

void RemoveIfEndedByTheWatch(std::string folder) { TheWatch().Temporary(std::move(folder)); }

Blocking::Blocking(std::string what) : id_(TheWatch().Begin(std::move(what))) {}

Blocking::~Blocking() { TheWatch().End(id_); }

}  // namespace testing_support
