// The file dialogs as the user meets them on the X server's screen, for the tests of where they
// open.
#pragma once
#include <functional>
#include <string>

#include "ui/FileChooser.h"
#include <QPushButton>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "support/WhileUp.h"
#include "ui/Application.h"
#include "x11/XServer.h"

namespace testing_support {

// Each file dialog opened from Files, as the user opens it, in an editor of its own that holds an
// image (Save ROM wants one), and `check(dialog)` done once the server shows it. Traced by name.
inline void InEachFileDialog(const std::function<void(ui::FileChooser*)>& check) {
    for (const char* item : {"LoadROM2", "SaveROM1"}) {
        SCOPED_TRACE(item);
        Editor ed;
        ed.LoadImage(MakeSyntheticRom());
        ASSERT_EQ(ed.errors.size(), 0u);
        ui::AppServices() = ui::DesktopServices();
        ASSERT_TRUE(WaitShown(&ed.Window()));
        ASSERT_TRUE(WhileUp<ui::FileChooser>([&] { ed.Menu(item); }, check));
    }
}

// `dialog` is no smaller than its least size (its minimum size, and what its layout needs), and
// every button of it that shows lies within `free`, device pixels of the server's screen.
inline void ExpectEveryButtonWithin(XServer& x, const QWidget* dialog, const QRect& free) {
    const QSize least = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
    EXPECT_GE(dialog->width(), least.width());
    EXPECT_GE(dialog->height(), least.height());
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (!button->isVisible()) continue;
        const QRect at = x.Covers(button, button->rect());
        EXPECT_TRUE(free.contains(at)) << "the button " << button->text().toStdString() << " lies at device pixels "
                                       << at.width() << "x" << at.height() << " at " << at.x() << "," << at.y();
    }
}

}  // namespace testing_support
