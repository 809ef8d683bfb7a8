// A dialog of the editor's as the user has it up: opened the way the user opens it, looked at while
// it runs its own loop, where no WaitFor can stand, and closed again.
#pragma once
#include <functional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Wait.h"

namespace testing_support {

// `open()` brings up a dialog of kind `Dialog` (and waits in its loop); once the server shows it,
// `act(dialog)` runs in that loop, and the dialog is closed. A dialog that never comes up so is
// closed once that is late, and the result fails.
template <class Dialog>
[[nodiscard]] ::testing::AssertionResult WhileUp(const std::function<void()>& open,
                                                 const std::function<void(Dialog*)>& act) {
    Waiting waiting;
    waiting.For("the dialog to come up on the screen");
    bool begun = false, acted = false;
    return ThroughDialogs(
        waiting, open,
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (begun || !dialog || !dialog->windowHandle() || !dialog->windowHandle()->isExposed()) return;
            begun = true;
            act(dialog);
            acted = true;
            dialog->reject();
        },
        [&] { return acted && !QApplication::activeModalWidget(); },
        [](QWidget* modal) { return modal ? std::string(", a dialog being up") : std::string(", no dialog up"); });
}

}  // namespace testing_support
