// Runs at each scale factor, in a real X server with no window manager: whenever one of the
// editor's file dialogs or message boxes closes, the window has the keyboard, whether or not it had
// it when the dialog opened, and F10 starts the menu bar's walk at once. The user's input goes
// through the X server, which delivers each key to the window that has the X input focus.
#include <cstdlib>
#include <filesystem>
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

// Long enough for anything the X server and Qt do in answer to a key or a click.
constexpr int kWaitMs = 10000;

// How the user closes a message box.
enum class BoxClose { None, Return, ClickOk };

struct Case {
    const char* name;
    const char* item;  // the entry of Files
    const char* file;  // the name typed into the file dialog, in the case's folder
    BoxClose box;      // a message box comes up after the dialog and is closed so
};

const Case kCases[] = {
    {"Load ROM", "LoadROM2", "image.nes", BoxClose::None},
    {"message box closed by Return", "LoadROM2", "short.nes", BoxClose::Return},
    {"message box closed by a click on OK", "LoadROM2", "short.nes", BoxClose::ClickOk},
    {"Save ROM", "SaveROM1", "saved.nes", BoxClose::None},
};

class KeyboardAfterDialogs : public RealX {
protected:

    // The user's way to the dialog: a click on "Files", then one on the entry in its menu. Once the
    // file dialog has the keyboard in its file-name field, `file` is typed there key by key and
    // Return pressed; a message box that comes up then is closed as the case says. Returns when
    // the entry's command has ended.
    void ThroughTheDialogs(Editor& ed, const Case& c, const std::string& folder) {
        QMenuBar* bar = ed.Window().menuBar();
        QAction* files = bar->actions().front();
        QMenu* menu = files->menu();
        auto* entry = menu->findChild<QAction*>(QString::fromLatin1(c.item));
        ASSERT_NE(entry, nullptr);
        ClickAt(bar, bar->actionGeometry(files).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, kWaitMs)) << "the menu did not open";

        bool typed = false;
        bool closedBox = false;
        bool gaveUp = false;
        const std::string path = folder + "/" + c.file;
        QElapsedTimer clock;
        clock.start();
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (clock.elapsed() > 2 * kWaitMs) {
                // A dialog that never takes the keyboard must not hang the test.
                gaveUp = true;
                if (modal) modal->close();
                return;
            }
            if (!modal || QApplication::activeWindow() != modal) return;
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !typed) {
                auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (!field || !dialog->isAncestorOf(field)) return;
                typed = true;
                watch.stop();
                x.Type(path);
                const bool inField = QTest::qWaitFor([&] { return field->text().toStdString() == path; }, kWaitMs);
                EXPECT_TRUE(inField) << "typed: " << field->text().toStdString();
                if (inField)
                    x.Press(XServer::Key::Return);
                else
                    dialog->reject();
                watch.start();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && typed && !closedBox) {
                closedBox = true;
                if (c.box == BoxClose::Return) {
                    x.Press(XServer::Key::Return);
                } else {
                    QAbstractButton* ok = box->button(QMessageBox::Ok);
                    ASSERT_NE(ok, nullptr);
                    ClickAt(ok, ok->rect().center());
                }
            }
        });
        watch.start(10);
        ClickAt(menu, menu->actionGeometry(entry).center());
        const bool boxWanted = c.box != BoxClose::None;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return gaveUp || (typed && closedBox == boxWanted && !QApplication::activeModalWidget()); }, 4 * kWaitMs));
        ASSERT_FALSE(gaveUp) << "a dialog never had the keyboard";
        EXPECT_EQ(closedBox, boxWanted) << "a message box came up or not, as the case says";
    }

    // F10 starts the walk on "Files", drawn highlighted, as the X server delivers the key; Escape
    // ends it again.
    void F10StartsTheWalk(Editor& ed) {
        QMenuBar* bar = ed.Window().menuBar();
        QAction* files = bar->actions().front();
        x.Press(XServer::Key::F10);
        const bool walking = QTest::qWaitFor([&] { return Walked(bar) == files && bar->hasFocus(); }, kWaitMs);
        EXPECT_TRUE(walking) << "F10 did not start the walk";
        EXPECT_EQ(QApplication::activeWindow(), &ed.Window());
        EXPECT_EQ(x.FocusWindow(), ed.Window().windowHandle()->winId()) << "the window has not the X input focus";
        if (!walking) return;
        const QImage shot = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Lit(shot, bar->actionGeometry(files), bar->palette().color(QPalette::Highlight)));
        x.Press(XServer::Key::Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Walked(bar); }, kWaitMs)) << "Escape did not end the walk";
    }

    void TwiceInANewWindow(const Case& c, const std::string& folder) {
        std::filesystem::create_directories(folder);
        WriteFile(folder + "/image.nes", image_, image_.size());
        WriteFile(folder + "/short.nes", image_, image_.size() - 1);
        Editor ed;
        // Save ROM wants an image: loaded without a dialog.
        const bool save = std::string(c.item) == "SaveROM1";
        if (save) ed.LoadImage(image_);
        ASSERT_EQ(ed.errors.size(), 0u);
        ui::AppServices() = ui::DesktopServices();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ed.Window()));
        // The start gives the window no keyboard.
        EXPECT_EQ(QApplication::activeWindow(), nullptr);
        for (const bool had : {false, true}) {
            SCOPED_TRACE(had ? "the window had the keyboard" : "the window never had the keyboard");
            if (had) {
                // The user's click gives the window the keyboard.
                QWidget* page = ed.Window().centralWidget();
                ClickAt(page, page->rect().center());
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &ed.Window(); }, kWaitMs));
            }
            ThroughTheDialogs(ed, c, folder);
            F10StartsTheWalk(ed);
        }
        // The dialogs did what the user asked of them.
        if (save)
            EXPECT_TRUE(ReadFile(folder + "/saved.nes") == ed.State().RomImage);
        else
            EXPECT_EQ(ed.State().RomLoaded, c.box == BoxClose::None ? 1 : 0);
    }

    const rom::RomImage image_ = MakeSyntheticRom();
};

// Each dialog twice in a window of its own: first while the window has never had the keyboard, as
// without a window manager no window has it after the start, then again once a click in the window
// has given it the keyboard.
TEST_F(KeyboardAfterDialogs, TheWindowHasTheKeyboardWhenADialogCloses) {
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].name);
        TwiceInANewWindow(kCases[i], TempPath("x11-dialogs-" + std::to_string(i)));
    }
}

}  // namespace
