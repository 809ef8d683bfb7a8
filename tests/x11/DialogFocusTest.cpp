// Runs at each scale factor, in a real X server with no window manager: Tab, pressed through the X
// server, walks every stop of the Load ROM and the Save ROM dialogs, Qt's own file dialogs, round to
// the stop they open on, in a folder that holds images; each stop shows on the screen, as the user
// sees it, a mark where it is that it did not show before the Tab: the ring on the kinds the
// application's style rings, Qt's own sign on the others (the tool buttons, the lists of folders and
// files).
#include <filesystem>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QGuiApplication>
#include <QFileDialog>
#include <QImage>
#include <QStyleHints>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/FocusSign.h"
#include "support/SyntheticRom.h"
#include "ui/Application.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// A dialog and the entry of Files that opens it.
struct Dialog {
    const char* name;
    const char* item;
};

const Dialog kDialogs[] = {{"Load ROM", "LoadROM2"}, {"Save ROM", "SaveROM1"}};

// The images of the folder: the file list shows them.
const char* const kImages[] = {"image.nes", "other.nes"};

// How many stops a walk may pass before it comes round: far more than a file dialog has.
constexpr int kMostStops = 30;

// A stop named for a failure: its name in the dialog, and its kind.
std::string Describe(const QWidget* w) {
    return w->objectName().toStdString() + " (" + w->metaObject()->className() + ")";
}

class DialogFocus : public RealX {
protected:
    // The walk, from the stop the dialog opens on round to it again.
    void Walk(QFileDialog* dialog) {
        const qreal ratio = dialog->windowHandle()->devicePixelRatio();
        QWidget* first = QApplication::focusWidget();
        for (int step = 0; step < kMostStops; ++step) {
            QWidget* was = QApplication::focusWidget();
            const QImage before = Shown(dialog);
            x.Press(XServer::Key::Tab);
            if (!WaitFor([&] { return QApplication::focusWidget() != was; }, "Tab to give the next stop the focus")) {
                ADD_FAILURE() << "Tab left the focus on " << Describe(was);
                return;
            }
            QWidget* stop = QApplication::focusWidget();
            const QImage after = Shown(dialog);
            const QRectF at(stop->mapTo(dialog, QPoint(0, 0)), stop->size());
            const QRect where = QRectF(at.topLeft() * ratio, at.size() * ratio).toAlignedRect();
            EXPECT_GE(SignPixels(after, before, where), kSignPixels)
                << Describe(stop) << " shows nothing where it is once Tab has given it the keyboard";
            if (stop == first) return;
        }
        ADD_FAILURE() << "Tab never came round to " << Describe(first);
    }

    // The dialog the entry opens, once it has the keyboard and its file list shows the folder's
    // images, walked and then closed.
    void WalkTheDialogOf(Editor& ed, const Dialog& d) {
        bool walked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (walked || !dialog || QApplication::activeWindow() != dialog || !QApplication::focusWidget() ||
                !dialog->isAncestorOf(QApplication::focusWidget()))
                return;
            auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            if (!files || files->model()->rowCount(files->rootIndex()) < static_cast<int>(std::size(kImages))) return;
            walked = true;
            watch.stop();
            Walk(dialog);
            dialog->reject();
        });
        watch.start(10);
        ed.Menu(d.item);
        EXPECT_TRUE(walked) << "the dialog never came up with the keyboard and the folder's images";
    }
};

TEST_F(DialogFocus, EveryStopOfTheFileDialogsShowsThatItHasTheKeyboard) {
    const std::string folder = TempPath("x11-dialog-focus");
    std::filesystem::create_directories(folder);
    const rom::RomImage image = MakeSyntheticRom();
    for (const char* name : kImages) WriteFile(folder + "/" + name, image, image.size());
    // A field's caret that stays, so that what the screen shows stays still.
    QStyleHints* hints = QGuiApplication::styleHints();
    const int flash = hints->cursorFlashTime();
    hints->setCursorFlashTime(0);
    for (const Dialog& d : kDialogs) {
        SCOPED_TRACE(d.name);
        Editor ed;
        ed.LoadImage(image);
        ASSERT_EQ(ed.errors.size(), 0u);
        ui::AppServices() = ui::DesktopServices();
        ui::RememberDialogFolder(folder + "/" + kImages[0]);
        // The pointer rests away from the window and the dialog centred over it.
        x.MoveTo(0, 0);
        ASSERT_TRUE(WaitShown(&ed.Window()));
        ASSERT_FALSE(ed.Window().frameGeometry().contains(QPoint(0, 0)));
        WalkTheDialogOf(ed, d);
    }
    hints->setCursorFlashTime(flash);
}

}  // namespace
