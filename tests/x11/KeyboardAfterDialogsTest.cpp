// Runs at scale factors 1 and 2, in a real X server with no window manager: each of the editor's file
// dialogs and message boxes opens centred over the window and above it, kept whole on the screen
// where the window reaches past the screen's edge, and whenever one closes the window has the
// keyboard, whether the user reached the dialog by clicks or by the menu bar's walk by keys, and
// whether or not the window had the keyboard or was ever clicked: F10 starts the walk at once. The
// user's input goes through the X server, which delivers each key to the window that has the X
// input focus, or to the window under the pointer where none has it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>
#include "ui/FileChooser.h"
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/Highlight.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "ui/Application.h"
#include "x11/XServer.h"

using namespace testing_support;

namespace {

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

// Where the window stands on `screen`, in logical pixels: where the editor puts it; narrower
// windows away from the screen's centre, with room round them for a dialog centred over them on a
// screen of 2880x1800 device pixels at either scale factor; and low windows whose centre lies on the
// screen's bottom edge, and on its bottom right corner, so that a dialog centred over them would
// reach past the screen's edge.
std::vector<QRect> Places(const QRect& screen) {
    const QSize size(500, 450);
    const QPoint low(242, screen.bottom() + 1 - size.height() / 2);
    const QPoint corner(screen.right() + 1 - size.width() / 2, low.y());
    return {{242, 53, 1133, 807}, {242, 53, 500, 450}, {800, 380, 500, 450}, {low, size}, {corner, size}};
}

// Where a dialog of `size` stands over a window at `window` on `screen`: centred over the window,
// moved no more than it takes to lie whole on the screen.
QRect CentredOnTheScreen(const QRect& window, QSize size, const QRect& screen) {
    QRect at({}, size);
    at.moveCenter(window.center());
    at.moveLeft(std::clamp(at.left(), screen.left(), screen.right() + 1 - size.width()));
    at.moveTop(std::clamp(at.top(), screen.top(), screen.bottom() + 1 - size.height()));
    return at;
}

// A point of `w` that the screen shows: the centre of the part of `w` that lies on the screen.
QPoint ShownPart(const QWidget* w) {
    const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
    return w->mapFromGlobal(global.intersected(w->screen()->geometry()).center());
}

class KeyboardAfterDialogs : public RealX {
protected:
    // The dialog or message box stands centred over the window, as the X server shows them, kept
    // whole on the screen, and above the window; whether it lies whole on the screen.
    bool OverTheWindow(Editor& ed, QWidget* dialog, const char* what) {
        const unsigned long window = ed.Window().windowHandle()->winId();
        const unsigned long over = dialog->windowHandle()->winId();
        const QRect w = x.OnScreen(window), d = x.OnScreen(over), screen = x.Screen();
        const auto said = [](const QRect& r) {
            return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                   std::to_string(r.height());
        };
        const QRect wanted = CentredOnTheScreen(w, d.size(), screen);
        EXPECT_LE((d.topLeft() - wanted.topLeft()).manhattanLength(), 4)
            << what << " at " << said(d) << ", not at " << said(wanted) << ", over the window at " << said(w)
            << " on the screen " << said(screen);
        const bool whole = screen.contains(d);
        EXPECT_TRUE(whole) << what << " at " << said(d) << " reaches past the screen " << said(screen);
        EXPECT_TRUE(x.StandsAbove(over, window)) << what << " does not lie above the window";
        return whole;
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
            ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }, "a click on Files to open its menu"));
            ClickAt(menu, menu->actionGeometry(entry).center());
            return;
        }
        x.Press(XServer::Key::F10);
        ASSERT_TRUE(WaitFor([&] { return Walked(bar) == files; }, "F10 to start the walk on Files"));
        x.Press(XServer::Key::Down);
        ASSERT_TRUE(WaitFor([&] { return menu->isVisible() && menu->activeAction() == menu->actions().front(); },
                            "Down to open the menu of Files on its first entry"));
        // Down to the entry, each Down answered before the next, as many times at most as the menu
        // has entries.
        const qsizetype entries = menu->actions().size();
        for (qsizetype i = 0; i < entries && menu->activeAction() != entry; ++i) {
            QAction* from = menu->activeAction();
            x.Press(XServer::Key::Down);
            ASSERT_TRUE(WaitFor([&] { return menu->activeAction() != from; }, "Down to choose the next entry"));
        }
        ASSERT_EQ(menu->activeAction(), entry) << "Down " << entries << " times never chose " << c.item;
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
        QPointer<QLineEdit> field;
        Waiting waiting;
        waiting.For("the file dialog to come up with the keyboard in its file-name field");
        // A dialog that never takes the keyboard or never closes must not hang the test.
        const auto step = [&](QWidget* modal) {
            if (!modal || QApplication::activeWindow() != modal) return;
            if (auto* dialog = qobject_cast<ui::FileChooser*>(modal); dialog && !answered) {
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
                if (!OverTheWindow(ed, box, "the message box")) {
                    // Its OK button may lie past the screen's edge, out of the user's reach.
                    box->close();
                    return;
                }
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
        };
        // The command runs the dialogs in loops of their own; here they have all closed.
        ASSERT_TRUE(ThroughDialogs(
            waiting, [&] { Reach(ed, c, way); }, step, [&] { return answered && !QApplication::activeModalWidget(); },
            [](QWidget*) { return std::string(); }));
        EXPECT_EQ(closedBox, boxWanted) << "a message box came up or not, as the case says";
    }

    // The first F10 after the dialogs starts the walk on "Files", drawn highlighted, as the X server
    // delivers the key; Escape ends it again.
    void F10StartsTheWalk(Editor& ed) {
        QMenuBar* bar = ed.Window().menuBar();
        QAction* files = bar->actions().front();
        x.Press(XServer::Key::F10);
        const ::testing::AssertionResult walking = WaitFor([&] { return Walked(bar) == files && bar->hasFocus(); },
                                                           "the first F10 after the dialog to start the walk on Files");
        EXPECT_EQ(QApplication::activeWindow(), &ed.Window());
        EXPECT_EQ(x.FocusWindow(), ed.Window().windowHandle()->winId()) << "the window has not the X input focus";
        ASSERT_TRUE(walking);
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Lit(shot, bar->actionGeometry(files), bar->palette().color(QPalette::Highlight)));
        x.Press(XServer::Key::Escape);
        ASSERT_TRUE(WaitFor([&] { return !Walked(bar); }, "Escape to end the walk"));
    }

    // The case's dialogs twice in a window of its own standing at `place`, with the pointer resting
    // over the part of it that the screen shows: first while the window has never had the keyboard,
    // as without a window manager no window has it after the start, then again. Reached by clicks,
    // the second time follows a click there; reached by keys, the window is never clicked.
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
        const qreal scale = ed.Window().windowHandle()->devicePixelRatio();
        ASSERT_EQ(x.OnScreen(ed.Window().windowHandle()->winId()),
                  QRect((QPointF(place.topLeft()) * scale).toPoint(), (QSizeF(place.size()) * scale).toSize()))
            << "the window does not stand where it was put";
        QWidget* page = ed.Window().centralWidget();
        const QPoint shown = ShownPart(page);
        const QPoint rest = OnScreen(page, shown);
        x.MoveTo(rest.x(), rest.y());
        // The start gives the window no keyboard, nor does the pointer over it.
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        for (const bool again : {false, true}) {
            SCOPED_TRACE(again ? "again" : "the window never had the keyboard");
            if (again && way == Way::Clicks) {
                // The user's click gives the window the keyboard.
                ClickAt(page, shown);
                ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &ed.Window(); },
                                    "a click in the window to make it the active one"));
            }
            ASSERT_NO_FATAL_FAILURE(ThroughTheDialogs(ed, c, way, folder));
            ASSERT_NO_FATAL_FAILURE(F10StartsTheWalk(ed));
        }
        // The dialogs did what the user asked of them.
        if (save)
            EXPECT_TRUE(ReadFile(folder + "/saved.nes") == ed.State().RomImage);
        else
            EXPECT_EQ(ed.State().RomLoaded, c.file && c.box == BoxClose::None ? 1 : 0);
    }

    const rom::RomImage image_ = MakeSyntheticRom();
};

// Each case reached by keys in windows never clicked, then by clicks, each in a window of its own;
// the places go round one step further for the clicks, so that each low place has a file dialog and
// a message box over it.
TEST_F(KeyboardAfterDialogs, EveryDialogStandsOverTheWindowAndGivesItTheKeyboardBack) {
    const std::vector<QRect> places = Places(QGuiApplication::primaryScreen()->geometry());
    std::size_t n = 0;
    for (const Way way : {Way::Keys, Way::Clicks}) {
        SCOPED_TRACE(way == Way::Keys ? "by keys" : "by clicks");
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.name);
            const QRect& place = places[(n + (way == Way::Clicks ? 1 : 0)) % places.size()];
            SCOPED_TRACE("the window at " + std::to_string(place.x()) + "," + std::to_string(place.y()));
            ASSERT_NO_FATAL_FAILURE(TwiceInANewWindow(c, way, place, TempPath("x11-dialogs-" + std::to_string(n))));
            ++n;
        }
    }
}

}  // namespace
