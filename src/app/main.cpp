#include <QApplication>

#include "MainWindow.h"
#include "ui/Application.h"
#include "ui/Controls.h"

int main(int argc, char** argv) {
    ui::PrepareQt();
    QApplication application(argc, argv);
    // Every window's mouse and wheel events reach the control painted under the pointer's device
    // pixel, and a press outside a list being typed in decides the typing first.
    ui::InstallInputFilters();
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    // Whatever happens in the loop, a failure has already been shown; the program ends with 0.
    ui::Dispatch([&] {
        app::TForm1 window;
        window.show();
        application.exec();
    });
    return 0;
}
