// Runs at each scale factor, in a real X server with no window manager: Tab, pressed through the X
// server, walks every stop of the Load ROM and the Save ROM dialogs, Qt's own file dialogs, round to
// the stop they open on, in a folder that holds images and a folder; each stop shows on the screen,
// as the user sees it, a sign plain at a glance where it is that it did not show before the Tab: the
// ring (on a list of places or files, around its current entry), or a field's highlighted frame. A
// folder opened by Return in the file list shows the list's sign at once, and one sign only once Down
// has given the list a current entry.
#include <filesystem>
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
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
#include "support/Wait.h"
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
            const QRect where = SignArea(dialog, stop, ratio);
            EXPECT_GE(SignPixels(after, before, where), RingsWorth(where))
                << Describe(stop) << " shows no plain sign where it is once Tab has given it the keyboard";
            if (stop == first) return;
        }
        ADD_FAILURE() << "Tab never came round to " << Describe(first);
    }

    // Tab pressed until `done` holds of the stop given the keyboard; false, with a failure, if the
    // walk comes round without.
    template <class Done>
    bool TabUntil(Done done, const char* what) {
        for (int step = 0; step < kMostStops; ++step) {
            QWidget* was = QApplication::focusWidget();
            x.Press(XServer::Key::Tab);
            if (!WaitFor([&] { return QApplication::focusWidget() != was; }, "Tab to give the next stop the focus"))
                return false;
            if (done(QApplication::focusWidget())) return true;
        }
        ADD_FAILURE() << "Tab never came to " << what;
        return false;
    }

    // `act` done in the dialog the entry opens, once it has the keyboard and its file list shows the
    // folder's entries, and the dialog closed. The dialog runs a loop of its own until it closes:
    // one that never comes up so is closed once that is late.
    void InTheDialogOf(Editor& ed, const Dialog& d, const std::function<void(QFileDialog*)>& act) {
        bool done = false;
        Waiting waiting;
        waiting.For("the dialog to come up with the keyboard and the folder's entries in its file list");
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (waiting.Late()) {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (done || !dialog || QApplication::activeWindow() != dialog || !QApplication::focusWidget() ||
                !dialog->isAncestorOf(QApplication::focusWidget()))
                return;
            auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            if (!files || files->model()->rowCount(files->rootIndex()) < static_cast<int>(std::size(kImages))) return;
            done = true;
            watch.stop();
            act(dialog);
            dialog->reject();
        });
        watch.start(10);
        ed.Menu(d.item);
        ASSERT_TRUE(done) << (waiting.Late() ? waiting.Failure()
                                             : "the dialog closed, or never came up, before it had the keyboard "
                                               "and the folder's entries");
    }

    // Each dialog opened from an editor in a folder that holds the images and `inside`, a folder
    // that holds them too, the pointer away from it, and `act` done there.
    void InEachDialog(const char* inside, const std::function<void(QFileDialog*)>& act) {
        const std::string folder = TempPath("x11-dialog-focus");
        std::filesystem::create_directories(folder + "/" + inside);
        const rom::RomImage image = MakeSyntheticRom();
        for (const char* name : kImages) {
            WriteFile(folder + "/" + name, image, image.size());
            WriteFile(folder + "/" + inside + "/" + name, image, image.size());
        }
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
            // A dialog that never comes up ends the test: the next would wait as long in vain.
            ASSERT_NO_FATAL_FAILURE(InTheDialogOf(ed, d, act));
        }
        hints->setCursorFlashTime(flash);
    }
};

// The name of the folder inside the dialogs' folder: folders come first in the file list.
constexpr char kInside[] = "a-folder";

TEST_F(DialogFocus, EveryStopOfTheFileDialogsShowsThatItHasTheKeyboard) {
    InEachDialog(kInside, [&](QFileDialog* dialog) { Walk(dialog); });
}

// The file list given the keyboard by Tab, the folder in it made its current entry and opened by
// Return: the list keeps the keyboard, and the folder opened has no current entry, so the ring along
// the list's edge shows it at once, as it shows once the keyboard has gone round and come back. Down
// then gives the list a current entry, whose ring alone shows the keyboard: the edge shows none.
TEST_F(DialogFocus, TheFileListShowsTheKeyboardAtOnceInAFolderOpenedByReturn) {
    InEachDialog(kInside, [&](QFileDialog* dialog) {
        const qreal ratio = dialog->windowHandle()->devicePixelRatio();
        QAbstractItemView* files = nullptr;
        const auto isFileList = [&](QWidget* w) {
            files = qobject_cast<QAbstractItemView*>(w);
            return files && (w->objectName() == QStringLiteral("listView") || w->objectName() == QStringLiteral("treeView"));
        };
        if (!TabUntil(isFileList, "the file list")) return;
        ASSERT_TRUE(WaitFor([&] { return files->currentIndex().data().toString() == QString::fromLatin1(kInside); },
                            "the folder to be the file list's current entry"));
        const QString opened = QDir(dialog->directory().filePath(QString::fromLatin1(kInside))).absolutePath();
        x.Press(XServer::Key::Return);
        ASSERT_TRUE(WaitFor(
            [&] {
                return dialog->directory().absolutePath() == opened && QApplication::focusWidget() == files &&
                       files->model()->rowCount(files->rootIndex()) >= static_cast<int>(std::size(kImages));
            },
            "Return to open the folder in the file list, which keeps the keyboard"));
        ASSERT_FALSE(files->currentIndex().isValid()) << "the folder opened has a current entry";
        const QRect list = SignArea(dialog, files, ratio);
        const QImage atOnce = Shown(dialog).copy(list);
        // The keyboard taken away by Tab and given back by a click where the list shows no entry:
        // Tab would give it a current entry.
        if (!TabUntil([&](QWidget* w) { return w != files; }, "a stop after the file list")) return;
        QWidget* entries = files->viewport();
        ClickAt(entries, QPoint(entries->width() / 2, entries->height() - 4));
        ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == files; }, "the click to give the file list the keyboard"));
        ASSERT_FALSE(files->currentIndex().isValid()) << "the click gave the file list a current entry";
        EXPECT_TRUE(Shown(dialog).copy(list) == atOnce)
            << "the file list showed, right after Return, another picture than once the keyboard came back to it";

        x.Press(XServer::Key::Down);
        ASSERT_TRUE(WaitFor([&] { return files->currentIndex().isValid(); }, "Down to give the file list a current entry"));
        const QImage focused = Shown(dialog);
        if (!TabUntil([&](QWidget* w) { return w != files; }, "a stop after the file list")) return;
        EXPECT_EQ(EdgePixels(focused, Shown(dialog), dialog, files, ratio), 0)
            << "the file list shows the ring along its edge beside its current entry's";
    });
}

}  // namespace
