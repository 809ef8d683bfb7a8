#include <QApplication>

#include "MainWindow.h"
#include "ui/Application.h"
#include "ui/InputRules.h"
#include "ui/Style.h"
#include "ui/WindowSize.h"

int main(int argc, char** argv) {
    ui::PrepareQt();
    QApplication application(argc, argv);
    // Where mouse, wheel and key input goes, in every window, and the looks controls share.
    ui::InstallInputRules();
    // Every device pixel of every window shows the window, whatever size the user or a window
    // manager gives it at a fractional scale factor.
    ui::InstallCoveringSizes();
    ui::InstallStyle();
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    // Whatever happens in the loop, a failure has already been shown; the program ends with 0.
    ui::Dispatch([&] {
        app::TForm1 window;
        window.show();
        application.exec();
    });
    return 0;
}
