#include <QApplication>

#include "MainWindow.h"
#include "ui/Application.h"
#include "ui/InputRules.h"
#include "ui/Style.h"

int main(int argc, char** argv) {
    ui::PrepareQt();
    QApplication application(argc, argv);
    // Where mouse, wheel and key input goes, in every window, and the looks controls share.
    ui::InstallInputRules();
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
