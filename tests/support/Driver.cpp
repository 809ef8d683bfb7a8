/*
 * Plays the user towards the editor's window by sending clicks, triggering menu actions and
 * closing popups. File questions and errors pass through hooks in the shared services that read
 * and fill the Editor's own fields, so a test sets an answer before the action that asks for it.
 */
#include "Driver.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include "SyntheticRom.h"
#include "ui/Application.h"

namespace testing_support {

void Click(QWidget* w) {
    // A failed ASSERT returns from this function only; the calling test runs on with the failure
    // recorded.
    ASSERT_NE(w, nullptr);
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
}

bool ClosePopups() {
    return RepeatUntil([] { return !QApplication::activePopupWidget(); },
                       [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); }, 10);
}

Editor::Editor() {
    auto& s = ui::AppServices();
    // The hooks go in before the window is made, so whatever its construction asks or reports
    // through them already lands here.
    s.OpenFileName = [this] { return openAnswer; };
    s.SaveFileName = [this] { return saveAnswer; };
    s.ShowError = [this](const std::string& m) { errors.push_back(m); };
    window_ = std::make_unique<app::TForm1>();
    window_->show();
}

Editor::~Editor() { window_.reset(); }

void Editor::LoadImage(const rom::RomImage& image) {
    // Shared by all Editors of the process, so successive loads write load1.nes, load2.nes and so
    // on, not over one another.
    static int n = 0;
    const std::string path = TempPath("load" + std::to_string(++n) + ".nes");
    WriteFile(path, image, image.size());
    openAnswer = path;
    Menu("LoadROM2");
}

void Editor::Menu(const std::string& itemName) {
    // The items live under the menu bar; searching there, not through every control of the pages,
    // keeps the lookup out of what the benchmarks time.
    QMenuBar* bar = window_->menuBar();
    auto* a = bar ? bar->findChild<QAction*>(QString::fromStdString(itemName)) : nullptr;
    ASSERT_NE(a, nullptr) << "no menu item named " << itemName;
    a->trigger();
}

::testing::AssertionResult Editor::WaitActive() {
    ::testing::AssertionResult active = testing_support::WaitActive(window_.get());
    if (active) QApplication::processEvents();
    return active;
}

void Editor::Reactivate() {
    // Activation changes still pending are handled first, so they cannot undo the call below; the
    // second pass delivers the events that call posts.
    QApplication::processEvents();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
}

void Editor::Click(const std::string& controlName) { testing_support::Click(Control(controlName)); }

}  // namespace testing_support
