#include <QApplication>

#include "MainWindow.h"
#include "ui/Application.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::TApplication::Instance().SetTitle("Drovnik 2.0");
    int code = 0;
    ui::Dispatch([&] {
        app::TForm1 window;
        window.show();
        code = application.exec();
    });
    return code == 0 ? 0 : code;
}
