// Every wait of the tests, for anything the program, Qt or the X server does in its own time: a
// window shown or made active, a dialog come up, a key or a click answered, a round trip to the X
// server; and every loop that steps until something holds.
#pragma once
#include <string>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace testing_support {

// How long, in milliseconds, the program may take to do what a test waits for on a busy machine:
// the one limit of every wait. A wait that reaches it has met a fault (a dialog that never comes
// up, a key that is never answered); it is not a measure of speed. With every core running four
// loops of its own beside the suite's sanitized programs, a file dialog has taken tens of seconds
// to come up, so the limit is far above that, yet well below a test's own time limit (ctest's),
// so that the test says what it waited for before ctest stops it.
inline int BusyLimit() { return 120000; }

// Lets Qt work until `done()` holds, at most BusyLimit(). Where it never holds, the result fails
// the assertion it is given to, naming `what` the test waited for.
template <class Done>
[[nodiscard]] ::testing::AssertionResult WaitFor(Done done, const std::string& what) {
    if (QTest::qWaitFor(done, BusyLimit())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << BusyLimit() << " ms for " << what;
}

// What a test waits for while Qt runs a loop of its own, as a dialog does, where no WaitFor can
// stand: a watch run in that loop names each step as it begins, which starts its clock again, and
// gives up, closing the dialog, once the step is late.
class Waiting {
public:
    void For(std::string what) {
        what_ = std::move(what);
        clock_.start();
    }
    bool Late() const { return clock_.elapsed() > BusyLimit(); }
    std::string Failure() const { return "waited " + std::to_string(BusyLimit()) + " ms for " + what_; }

private:
    std::string what_;
    QElapsedTimer clock_;
};

// Walks the user through dialogs, which Qt runs in loops of their own where no WaitFor can stand:
// `begin()` opens the first, `step(modal)` runs every few milliseconds in whatever loop runs then,
// with the modal window open (none at times), and names each step it takes in `waiting`, until
// `done()` holds. A step that stays late closes the open dialog, so that its loop ends; the result
// then fails naming what was awaited, and what `said(modal)` tells of that dialog.
template <class Begin, class Step, class Done, class Said>
[[nodiscard]] ::testing::AssertionResult ThroughDialogs(Waiting& waiting, Begin begin, Step step, Done done,
                                                        Said said) {
    std::string gaveUp;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (waiting.Late()) {
            if (gaveUp.empty()) gaveUp = waiting.Failure() + said(modal);
            if (modal) modal->close();
            return;
        }
        step(modal);
    });
    watch.start(10);
    begin();
    if (::testing::Test::HasFatalFailure()) return ::testing::AssertionFailure() << "the way to the dialog failed";
    while (gaveUp.empty() && !done()) {
        if (waiting.Late()) return ::testing::AssertionFailure() << waiting.Failure();
        QTest::qWait(10);
    }
    if (!gaveUp.empty()) return ::testing::AssertionFailure() << gaveUp;
    return ::testing::AssertionSuccess();
}

// Does `step` until `done()` holds, `limit` times at most; whether it holds then. A walk, a popup
// or a search that no longer ends fails the test that waits on it instead of holding the suite.
template <class Done, class Step>
[[nodiscard]] bool RepeatUntil(Done done, Step step, int limit) {
    for (int i = 0; i < limit && !done(); ++i) step();
    return done();
}

// A call that holds the test until another program answers it, as a round trip to the X server
// does: no loop of Qt's runs meanwhile, so no wait's limit can end it. While one stands, a watch
// on a thread of its own ends the program once it has stood BusyLimit(), saying what it waited for;
// before that it flushes what the program has printed and removes the program's temporary folders.
// It bounds only the test's own requests made under a Blocking; a round trip Qt makes to the X
// server itself is bounded by ctest's time limit alone.
class Blocking {
public:
    explicit Blocking(std::string what);
    ~Blocking();
    Blocking(const Blocking&) = delete;
    Blocking& operator=(const Blocking&) = delete;

private:
    unsigned long long id_;
};

// A temporary folder of the program's own, removed by the watch of Blocking calls where it ends the
// program (the program's own clean-up removes it at a normal end).
void RemoveIfEndedByTheWatch(std::string folder);

// The window `w` stands in, by its name or else its kind, for a failure to name.
inline std::string WindowName(const QWidget* w) {
    const QWidget* window = w->window();
    return "the window " + (window->objectName().isEmpty() ? std::string(window->metaObject()->className())
                                                            : window->objectName().toStdString());
}

// The window `w` stands in shown on the screen (exposed).
[[nodiscard]] inline ::testing::AssertionResult WaitShown(QWidget* w) {
    if (QTest::qWaitForWindowExposed(w, BusyLimit())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << BusyLimit() << " ms for " << WindowName(w) << " to be shown";
}

// The window `w` stands in made the active one, which has the keyboard.
[[nodiscard]] inline ::testing::AssertionResult WaitActive(QWidget* w) {
    if (QTest::qWaitForWindowActive(w, BusyLimit())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << BusyLimit() << " ms for " << WindowName(w)
                                         << " to become the active one";
}

}  // namespace testing_support
