// Runs at scale factors 1 and 2, as every X test does (tests/CMakeLists.txt runs only some others at
// 1.25, 1.5 and 1.75 too), in a real X server with no window manager: Tab, pressed through the X
// server, walks every stop of the Load ROM and the Save ROM dialogs, Qt's own file dialogs, round to
// the stop they open on, in a folder that holds images and a folder; each stop shows on the screen,
// as the user sees it, a sign plain at a glance where it is that it did not show before the Tab: the
// ring (on a list of places or files, around its current entry), or a field's highlighted frame. A
// folder opened by Return in the file list shows the list's sign at once, and one sign only once Down
// has given the list a current entry. A file list whose current entry the wheel has scrolled out of
// sight shows the keyboard along its edge, and the edge follows the entry scrolled into sight and out.
#include <filesystem>
#include <functional>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include "ui/FileChooser.h"
#include <QImage>
#include <QScrollBar>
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
    void Walk(ui::FileChooser* dialog) {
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
    void InTheDialogOf(Editor& ed, const Dialog& d, const std::function<void(ui::FileChooser*)>& act) {
        bool done = false;
        Waiting waiting;
        waiting.For("the dialog to come up with the keyboard and the folder's entries in its file list");
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (waiting.Late()) {
                if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            auto* dialog = qobject_cast<ui::FileChooser*>(QApplication::activeModalWidget());
            if (done || !dialog || QApplication::activeWindow() != dialog || !QApplication::focusWidget() ||
                !dialog->isAncestorOf(QApplication::focusWidget()))
                return;
            auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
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

    // Each dialog opened from an editor in a folder that holds the images, `more` files of their
    // kind and `inside`, a folder that holds the images too, the pointer away from it, and `act`
    // done there.
    void InEachDialog(const char* inside, const std::function<void(ui::FileChooser*)>& act, int more = 0) {
        const std::string folder = TempPath("x11-dialog-focus-" + std::to_string(more));
        std::filesystem::create_directories(folder + "/" + inside);
        const rom::RomImage image = MakeSyntheticRom();
        for (const char* name : kImages) {
            WriteFile(folder + "/" + name, image, image.size());
            WriteFile(folder + "/" + inside + "/" + name, image, image.size());
        }
        // The file list shows them by their name alone.
        for (int i = 0; i < more; ++i) WriteFile(folder + "/more-" + std::to_string(i) + ".nes", image, 0);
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
    InEachDialog(kInside, [&](ui::FileChooser* dialog) { Walk(dialog); });
}

// The file list given the keyboard by Tab, the folder in it made its current entry, chosen by
// Space and opened by Return: the list keeps the keyboard, and the folder opened has no current entry, so the ring along
// the list's edge shows it at once, as it shows once the keyboard has gone round and come back. Down
// then gives the list a current entry, whose ring alone shows the keyboard: the edge shows none.
TEST_F(DialogFocus, TheFileListShowsTheKeyboardAtOnceInAFolderOpenedByReturn) {
    InEachDialog(kInside, [&](ui::FileChooser* dialog) {
        const qreal ratio = dialog->windowHandle()->devicePixelRatio();
        QAbstractItemView* files = nullptr;
        const auto isFileList = [&](QWidget* w) {
            files = qobject_cast<QAbstractItemView*>(w);
            return files && w->objectName() == QStringLiteral("treeView");
        };
        if (!TabUntil(isFileList, "the file list")) return;
        ASSERT_TRUE(WaitFor([&] { return files->currentIndex().data().toString() == QString::fromLatin1(kInside); },
                            "the folder to be the file list's current entry"));
        const QString opened = QDir(dialog->directory().filePath(QString::fromLatin1(kInside))).absolutePath();
        // Tab made the folder current only; Space chooses it, and Return opens it.
        x.Type(" ");
        ASSERT_TRUE(WaitFor([&] { return files->selectionModel()->isSelected(files->currentIndex()); },
                            "Space to choose the folder"));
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

// Far more files than the file list shows at once: it scrolls.
constexpr int kMoreFiles = 80;
// Far more notches of the wheel than the file list needs to scroll from one end to the other.
constexpr int kTurnsAcross = 100;

// The file list given its first entry as the current one by Tab, and the wheel turned over it
// until that entry is out of sight: given the keyboard again by Tab, the list shows it by the ring
// along its edge, as while it has no current entry. The wheel bringing the entry back into sight
// takes the edge's ring away at once (the entry's own ring shows the keyboard), and taking it out of
// sight again brings the edge's ring back.
TEST_F(DialogFocus, TheFileListShowsTheKeyboardAlongItsEdgeWhileItsCurrentEntryIsOutOfSight) {
    InEachDialog(
        kInside,
        [&](ui::FileChooser* dialog) {
            const qreal ratio = dialog->windowHandle()->devicePixelRatio();
            auto* files = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
            ASSERT_NE(files, nullptr) << "the dialog shows no file list";
            const int entries = 1 + static_cast<int>(std::size(kImages)) + kMoreFiles;
            ASSERT_TRUE(WaitFor([&] { return files->model()->rowCount(files->rootIndex()) >= entries; },
                                "the file list to show every entry of the folder"));
            const auto isFiles = [&](QWidget* w) { return w == files; };
            if (!TabUntil(isFiles, "the file list")) return;
            ASSERT_TRUE(files->currentIndex().isValid()) << "Tab gave the file list no current entry";
            if (!TabUntil([&](QWidget* w) { return w != files; }, "a stop after the file list")) return;
            QAbstractSlider* bar = files->horizontalScrollBar();
            if (bar->maximum() == 0) bar = files->verticalScrollBar();
            ASSERT_GT(bar->maximum(), 0) << "the file list does not scroll";
            const auto inSight = [&] {
                return files->visualRect(files->currentIndex()).intersects(files->viewport()->rect());
            };
            // The wheel turned over the list to its end or its start, and the pointer moved away.
            const auto wheelTo = [&](bool end) {
                const QPoint middle = OnScreen(files->viewport(), files->viewport()->rect().center());
                x.MoveTo(middle.x(), middle.y());
                x.Turn(end ? kTurnsAcross : -kTurnsAcross);
                const bool there = WaitFor([&] { return bar->value() == (end ? bar->maximum() : bar->minimum()); },
                                           end ? "the wheel to scroll the file list to its end"
                                               : "the wheel to scroll the file list to its start");
                x.MoveTo(0, 0);
                return there;
            };
            const QImage atStart = Shown(dialog);
            ASSERT_TRUE(wheelTo(true));
            ASSERT_FALSE(inSight()) << "the current entry is in sight at the list's end";
            const QImage atEnd = Shown(dialog);
            // Where the list shows the keyboard with its current entry out of sight: along its edge.
            const QRect edge = SignArea(dialog, files, ratio);
            if (!TabUntil(isFiles, "the file list")) return;
            ASSERT_FALSE(inSight()) << "Tab brought the current entry into sight";
            EXPECT_GE(EdgePixels(Shown(dialog), atEnd, dialog, files, ratio), RingsWorth(edge))
                << "the file list shows no ring along its edge while its current entry is out of sight";
            ASSERT_TRUE(wheelTo(false));
            EXPECT_EQ(EdgePixels(Shown(dialog), atStart, dialog, files, ratio), 0)
                << "the ring along the file list's edge stays once its current entry is back in sight";
            ASSERT_TRUE(wheelTo(true));
            EXPECT_GE(EdgePixels(Shown(dialog), atEnd, dialog, files, ratio), RingsWorth(edge))
                << "the ring along the file list's edge does not come back once its current entry is out of sight again";
        },
        kMoreFiles);
}

}  // namespace
