#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "rom/RomImage.h"
#include "support/Wait.h"
#include "ui/Controls.h"
#include "ui/MenuBar.h"

namespace testing_support {

// Finds a widget by object name below `root`; fails the test when there is none.
template <class T = QWidget>
T* Find(QObject* root, const std::string& name) {
    // Controls carry no meta-object of their own: find by name, then check the type.
    T* w = dynamic_cast<T*>(root->findChild<QObject*>(QString::fromStdString(name)));
    EXPECT_NE(w, nullptr) << "no control of that kind named " << name;
    return w;
}

// A left click at the centre of a control, as a user makes it.
void Click(QWidget* w);

// The editor's window with the desktop replaced: dialogs answer with set paths, errors are kept.
class Editor {
public:
    Editor();
    ~Editor();
    app::TForm1& Window() { return *window_; }
    gfx::EditorState& State() { return window_->State; }

    std::optional<std::string> openAnswer;
    std::optional<std::string> saveAnswer;
    std::vector<std::string> errors;

    // Files > Load ROM of a file holding `image` (written to a temporary file first).
    void LoadImage(const rom::RomImage& image);
    void Menu(const std::string& itemName);
    // Waits until the window is the active one, then lets it go idle; a failure where it never is.
    [[nodiscard]] ::testing::AssertionResult WaitActive();
    // The offscreen platform hands activation to a closed popup or dialog late; a desktop gives it
    // back to the window.
    void Reactivate();
    void Click(const std::string& controlName);
    QWidget* Control(const std::string& name) { return Find(window_.get(), name); }
    template <class T>
    T* Control(const std::string& name) { return Find<T>(window_.get(), name); }

private:
    std::unique_ptr<app::TForm1> window_;
};

// Closes the popups open now (a list's, menus) with Escape, one at a time; false where one is
// still open after as many Escapes as popups could stand over one another.
bool ClosePopups();

// The top item the menu bar's walk by keys stands on, none while it is not walked.
inline QAction* Walked(QWidget* bar) {
    auto* menu = dynamic_cast<ui::TMainMenu*>(bar);
    return menu && menu->Walking() ? menu->WalkItem() : nullptr;
}

}  // namespace testing_support
