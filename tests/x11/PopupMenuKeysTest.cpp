// Runs at each scale factor, in a real X server with no window manager: F10, or Alt pressed and
// released, with a list's popup open closes the popup without a choice and starts the menu bar's
// walk, as anywhere else; the walk's keys then go to the walk. The keys go through the X server,
// as a user's do, with the modifiers it reports for them.
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "x11/XServer.h"

using namespace testing_support;

using PopupMenuKeys = RealX;

TEST_F(PopupMenuKeys, F10OrAltInAListsPopupStartsTheWalkAndChoosesNothing) {
    struct Row {
        const char* page;
        const char* list;
        XServer::Key key;
        const char* name;
    };
    const Row rows[] = {
        {"BrasksLab1", "CrawLeftA", XServer::Key::F10, "F10"},
        {"BrasksLab1", "CrawLeftA", XServer::Key::Alt, "Alt"},
        {"Round14", "ColorBox1", XServer::Key::F10, "F10"},
        {"Round14", "ColorBox1", XServer::Key::Alt, "Alt"},
    };
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    QMenuBar* bar = window.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> top = bar->actions();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.list) + ", " + row.name);
        ed.Menu(row.page);
        auto* list = ed.Control<QComboBox>(row.list);
        ASSERT_NE(list, nullptr);
        const int index = list->currentIndex();
        const rom::RomImage before = ed.State().RomImage;
        // A click on the list's arrow opens its popup, and the popup has the keyboard.
        ClickAt(list, QPoint(list->width() - 6, list->height() / 2));
        ASSERT_TRUE(WaitFor([&] { return list->view()->isVisible() && QApplication::activePopupWidget(); },
                            "the click on the arrow to open the popup"));
        x.Press(row.key);
        ASSERT_TRUE(WaitFor([&] { return !list->view()->isVisible() && Walked(bar) == top[0]; },
                            std::string(row.name) + " to close the popup and start the walk on Files"));
        x.Press(XServer::Key::Right);
        ASSERT_TRUE(WaitFor([&] { return Walked(bar) == top[1]; }, "Right to walk on to the next item"));
        x.Press(XServer::Key::Return);
        ASSERT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() == top[1]->menu(); },
                            "Return to open the item's menu"));
        EXPECT_TRUE(ed.State().RomImage == before) << "a byte was written";
        EXPECT_EQ(list->currentIndex(), index) << "the list chose an entry";
        x.Press(XServer::Key::Escape);
        x.Press(XServer::Key::Escape);
        ASSERT_TRUE(WaitFor([&] { return !Walked(bar) && !QApplication::activePopupWidget(); },
                            "Escape and Escape to end the walk"));
    }
}
