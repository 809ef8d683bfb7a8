#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace bench_support {

// The time that followed the handlers of a benchmark (what they posted, and the paint), reported
// as the counter "paint_ms" per iteration once the benchmark ends.
class PaintTotal {
public:
    explicit PaintTotal(benchmark::State& st) : st_(st) {}
    ~PaintTotal() {
        st_.counters["paint_ms"] = benchmark::Counter(
            std::chrono::duration<double, std::milli>(total).count(), benchmark::Counter::kAvgIterations);
    }
    std::chrono::steady_clock::duration total{};

private:
    benchmark::State& st_;
};

// A user waits for the picture, not for the handler: an action is timed together with the repaint
// it causes. `Show` delivers what the action posted and then has the window paint what is dirty,
// as the event loop does once the handler returns and before the screen shows anything; its time
// is added to a PaintTotal.
class Frame {
public:
    Frame(QWidget& window, PaintTotal& total) : window_(window), total_(total) {}

    // Everything the action posted, then the paint of what it made dirty.
    void Show() { Timed(true); }
    // The paint alone, before anything posted is delivered: after a load the window paints
    // before its first idle pass.
    void Paint() { Timed(false); }

private:
    using Clock = std::chrono::steady_clock;
    void Timed(bool deliverPosted) {
        const auto start = Clock::now();
        if (deliverPosted) QCoreApplication::sendPostedEvents();
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window_, &request);
        total_.total += Clock::now() - start;
    }
    QWidget& window_;
    PaintTotal& total_;
};

// What a window does with all it has to deliver: what was posted, what that posted in turn, and
// the paint. The event loop goes on while it has anything to deliver.
inline void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); }

// All an idle window does before a user's next click: it delivers all it has, then waits for more,
// and on the way to waiting does its idle work.
inline void Idle() {
    Settle();
    QEventLoop loop;
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window on the screen, as a user has it before acting. Before a load, so that showing it
// runs none of the work the load leaves for later.
inline bool OnScreen(QWidget& window) { return QTest::qWaitForWindowExposed(&window); }

// Repeats `action` on a window already set up and painted, each time with the frame it causes.
// `before`, when given, runs ahead of each action untimed, with its own frame.
inline void EachWithFrame(benchmark::State& st, QWidget& window, const std::function<void()>& action,
                          const std::function<void()>& before = {}) {
    if (!OnScreen(window)) st.SkipWithError("the window was never shown");
    PaintTotal paint(st);
    Frame frame(window, paint);
    frame.Show();
    paint.total = {};
    for (auto _ : st) {
        if (before) {
            st.PauseTiming();
            const auto kept = paint.total;
            before();
            frame.Show();
            paint.total = kept;
            st.ResumeTiming();
        }
        action();
        frame.Show();
    }
}

// How every user's action is reported: in milliseconds, with the best of the repetitions
// beside their mean and median.
inline void UserAction(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->ComputeStatistics("min", [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    });
}

}  // namespace bench_support
