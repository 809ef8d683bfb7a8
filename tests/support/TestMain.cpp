#include <cstdlib>

#include <QApplication>
#include <gtest/gtest.h>

#include "ui/Application.h"
#include "ui/Controls.h"

int main(int argc, char** argv) {
    // Headless unless a display platform was asked for.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::PrepareQt();
    QApplication app(argc, argv);
    // Every window's mouse and wheel events reach the control painted under the pointer's device
    // pixel, and a press outside a list being typed in decides the typing first.
    ui::InstallInputFilters();
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
