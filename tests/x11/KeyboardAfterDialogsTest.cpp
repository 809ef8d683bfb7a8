// Runs at each scale factor, in a real X server with no window manager: each of the editor's file
// dialogs and message boxes opens centred over the window and above it, and whenever one closes the
// window has the keyboard, whether the user reached the dialog by clicks or by the menu bar's walk
// by keys, and whether or not the window had the keyboard or was ever clicked: F10 starts the walk
// at once. The user's input goes through the X server, which delivers each key to the window that
// has the X input focus, or to the window under the pointer where none has it.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Highlight.h"
#include "support/SyntheticRom.h"
#include "ui/Application.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

// Long enough for anything the X server and Qt do in answer to a key or a click. Every wait has a
// clock of its own: each step through the dialogs starts it again.
constexpr int kWaitMs = 10000;

// How the user reaches an entry of Files: clicks on "Files" and on the entry, or the walk by keys
// (F10, Down opens the menu on its first entry, Down to the entry, Return).
enum class Way { Clicks, Keys };

// How the user closes a message box.
enum class BoxClose { None, Return, ClickOk };

struct Case {
    const char* name;
    const char* item;  // the entry of Files
    const char* file;  // the name typed into the file dialog, in the case's folder; none: Escape cancels it
    BoxClose box;      // a message box comes up after the dialog and is closed so
};

const Case kCases[] = {
    {"Load ROM", "LoadROM2", "image.nes", BoxClose::None},
    {"Load ROM cancelled by Escape", "LoadROM2", nullptr, BoxClose::None},
    {"message box closed by Return", "LoadROM2", "short.nes", BoxClose::Return},
    {"message box closed by a click on OK", "LoadROM2", "short.nes", BoxClose::ClickOk},
    {"Save ROM", "SaveROM1", "saved.nes", BoxClose::None},
};

// Where the window stands, in logical pixels: where the editor puts it, and narrower windows away
// from the screen's centre at either scale factor, with room around them for a dialog centred over
// them on a screen of 2880x1800 device pixels.
const QRect kPlaces[] = {{242, 53, 1133, 807}, {242, 53, 480, 450}, {800, 380, 480, 450}};

// What the test waits for now, on a clock started with it.
class Waiting {
public:
    void For(std::string what) {
        what_ = std::move(what);
        clock_.start();
    }
    bool Late() const { return clock_.elapsed() > kWaitMs; }
    std::string Failure() const { return "waited " + std::to_string(kWaitMs) + " ms for " + what_; }

private:
    std::string what_;
    QElapsedTimer clock_;
};

class KeyboardAfterDialogs : public RealX {
protected:
    // Lets Qt work until `done`, or for kWaitMs; false and a failure naming `what` if it never was.
    static bool Until(const std::function<bool()>& done, const std::string& what) {
        Waiting w;
        w.For(what);
        while (!done()) {
            if (w.Late()) {
                ADD_FAILURE() << w.Failure();
                return false;
            }
            QTest::qWait(10);
        }
        return true;
    }

    // The dialog or message box stands centred over the window, as the X server shows them, and
    // above it.
    void OverTheWindow(Editor& ed, QWidget* dialog, const char* what) {
        const unsigned long window = ed.Window().windowHandle()->winId();
        const unsigned long over = dialog->windowHandle()->winId();
        const QRect w = x.OnScreen(window), d = x.OnScreen(over);
        EXPECT_LE((d.center() - w.center()).manhattanLength(), 4)
            << what << " at " << d.x() << "," << d.y() << " " << d.width() << "x" << d.height()
            << ", the window at " << w.x() << "," << w.y() << " " << w.width() << "x" << w.height();
        EXPECT_TRUE(x.StandsAbove(over, window)) << what << " does not lie above the window";
    }

    // The user's way to the entry of Files, by clicks or by keys: the entry's command starts.
    void Reach(Editor& ed, const Case& c, Way way) {
        QMenuBar* bar = ed.Window().menuBar();
        QAction* files = bar->actions().front();
        QMenu* menu = files->menu();
        auto* entry = menu->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(entry, nullptr);
        if (way == Way::Clicks) {
            ClickAt(bar, bar->actionGeometry(files).center());
            ASSERT_TRUE(Until([&] { return menu->isVisible(); }, "a click on Files to open its menu"));
            ClickAt(menu, menu->actionGeometry(entry).center());
            return;
        }
        x.Press(XServer::Key::F10);
        ASSERT_TRUE(Until([&] { return Walked(bar) == files; }, "F10 to start the walk on Files"));
        x.Press(XServer::Key::Down);
        ASSERT_TRUE(Until([&] { return menu->isVisible() && menu->activeAction() == menu->actions().front(); },
                          "Down to open the menu of Files on its first entry"));
        while (menu->activeAction() != entry) {
            QAction* from = menu->activeAction();
            x.Press(XServer::Key::Down);
            ASSERT_TRUE(Until([&] { return menu->activeAction() != from; }, "Down to choose the next entry"));
        }
        x.Press(XServer::Key::Return);
    }

    // Reaches the entry as `way` says. Once the file dialog has the keyboard in its file-name field,
    // `file` is typed there key by key and Return pressed, or Escape where the case has none; a
    // message box that comes up then is closed as the case says. Every dialog is seen over the
    // window when it comes up. Returns when the entry's command has ended.
    void ThroughTheDialogs(Editor& ed, const Case& c, Way way, const std::string& folder) {
        const std::string path = c.file ? folder + "/" + c.file : std::string();
        const bool boxWanted = c.box != BoxClose::None;
        bool answered = false;
        bool closedBox = false;
        std::string gaveUp;
        QPointer<QLineEdit> field;
        Waiting waiting;
        waiting.For("the file dialog to come up with the keyboard in its file-name field");
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (waiting.Late()) {
                // A dialog that never takes the keyboard or never closes must not hang the test.
                if (gaveUp.empty()) gaveUp = waiting.Failure();
                if (modal) modal->close();
                return;
            }
            if (!modal || QApplication::activeWindow() != modal) return;
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !answered) {
                if (!field) {
                    auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (!focus || !dialog->isAncestorOf(focus)) return;
                    field = focus;
                    OverTheWindow(ed, dialog, "the file dialog");
                    if (!c.file) {
                        answered = true;
                        x.Press(XServer::Key::Escape);
                        waiting.For("Escape to close the file dialog");
                        return;
                    }
                    x.Type(path);
                    waiting.For("the typed name to show in the file-name field");
                } else if (field->text().toStdString() == path) {
                    answered = true;
                    x.Press(XServer::Key::Return);
                    waiting.For(boxWanted ? "a message box to come up with the keyboard"
                                          : "Return to close the file dialog");
                }
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && answered && !closedBox) {
                closedBox = true;
                OverTheWindow(ed, box, "the message box");
                if (c.box == BoxClose::Return) {
                    x.Press(XServer::Key::Return);
                    waiting.For("Return to close the message box");
                } else {
                    QAbstractButton* ok = box->button(QMessageBox::Ok);
                    ASSERT_NE(ok, nullptr);
                    ClickAt(ok, ok->rect().center());
                    waiting.For("a click on OK to close the message box");
                }
            }
        });
        watch.start(10);
        Reach(ed, c, way);
        // The command runs the dialogs in loops of their own; here they have all closed.
        while (gaveUp.empty() && !(answered && !QApplication::activeModalWidget())) {
            ASSERT_FALSE(waiting.Late()) << waiting.Failure();
            QTest::qWait(10);
        }
        ASSERT_TRUE(gaveUp.empty()) << gaveUp;
        EXPECT_EQ(closedBox, boxWanted) << "a message box came up or not, as the case says";
    }

    // The first F10 after the dialogs starts the walk on "Files", drawn highlighted, as the X server
    // delivers the key; Escape ends it again.
    void F10StartsTheWalk(Editor& ed) {
        QMenuBar* bar = ed.Window().menuBar();
        QAction* files = bar->actions().front();
        x.Press(XServer::Key::F10);
        const bool walking = Until([&] { return Walked(bar) == files && bar->hasFocus(); },
                                   "the first F10 after the dialog to start the walk on Files");
        EXPECT_EQ(QApplication::activeWindow(), &ed.Window());
        EXPECT_EQ(x.FocusWindow(), ed.Window().windowHandle()->winId()) << "the window has not the X input focus";
        if (!walking) return;
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Lit(shot, bar->actionGeometry(files), bar->palette().color(QPalette::Highlight)));
        x.Press(XServer::Key::Escape);
        Until([&] { return !Walked(bar); }, "Escape to end the walk");
    }

    // The case's dialogs twice in a window of its own standing at `place`, with the pointer resting
    // over it: first while the window has never had the keyboard, as without a window manager no
    // window has it after the start, then again. Reached by clicks, the second time follows a click
    // in the window; reached by keys, the window is never clicked.
    void TwiceInANewWindow(const Case& c, Way way, const QRect& place, const std::string& folder) {
        std::filesystem::create_directories(folder);
        WriteFile(folder + "/image.nes", image_, image_.size());
        WriteFile(folder + "/short.nes", image_, image_.size() - 1);
        Editor ed;
        // Save ROM wants an image: loaded without a dialog.
        const bool save = std::string(c.item) == "SaveROM1";
        if (save) ed.LoadImage(image_);
        ASSERT_EQ(ed.errors.size(), 0u);
        ui::AppServices() = ui::DesktopServices();
        ed.Window().setGeometry(place);
        ASSERT_TRUE(WaitShown(&ed.Window()));
        QWidget* page = ed.Window().centralWidget();
        const QPoint rest = OnScreen(page, page->rect().center());
        x.MoveTo(rest.x(), rest.y());
        // The start gives the window no keyboard, nor does the pointer over it.
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        for (const bool again : {false, true}) {
            SCOPED_TRACE(again ? "again" : "the window never had the keyboard");
            if (again && way == Way::Clicks) {
                // The user's click gives the window the keyboard.
                ClickAt(page, page->rect().center());
                ASSERT_TRUE(Until([&] { return QApplication::activeWindow() == &ed.Window(); },
                                  "a click in the window to make it the active one"));
            }
            ThroughTheDialogs(ed, c, way, folder);
            F10StartsTheWalk(ed);
        }
        // The dialogs did what the user asked of them.
        if (save)
            EXPECT_TRUE(ReadFile(folder + "/saved.nes") == ed.State().RomImage);
        else
            EXPECT_EQ(ed.State().RomLoaded, c.file && c.box == BoxClose::None ? 1 : 0);
    }

    const rom::RomImage image_ = MakeSyntheticRom();
};

// Each case reached by keys in windows never clicked, then by clicks, each in a window of its own.
TEST_F(KeyboardAfterDialogs, EveryDialogStandsOverTheWindowAndGivesItTheKeyboardBack) {
    std::size_t n = 0;
    for (const Way way : {Way::Keys, Way::Clicks}) {
        SCOPED_TRACE(way == Way::Keys ? "by keys" : "by clicks");
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            TwiceInANewWindow(c, way, kPlaces[n % std::size(kPlaces)], TempPath("x11-dialogs-" + std::to_string(n)));
            ++n;
        }
    }
}

}  // namespace
