// Runs at each scale factor, in a real X server with no window manager: the keys in a list's open
// popup. F10, or Alt pressed and released, closes the popup without a choice and starts the menu
// bar's walk, as anywhere else; the walk's keys then go to the walk. End and Page Down in the popup
// of a list that shows no entry go down the list, as in a plain Qt list. The keys go through the
// X server, as a user's do, with the modifiers it reports for them.
#include <cstdint>
#include <string>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>

#include "palettes/PaletteTables.h"
#include "rom/DoorTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "support/Wait.h"
#include "ui/Controls.h"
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

// A list that shows no entry (its bytes name none) goes on from its first entry in its popup, opened
// by a click on its arrow, as a plain Qt list's popup does: End then Return chooses the last entry,
// and Page Down then Return the entry a page below the first, which in a list shorter than its popup
// is the last. The choice writes its own part of the byte and keeps the rest.
TEST_F(PopupMenuKeys, EndOrPageDownWhereAListShowsNoEntryGoesDownTheList) {
    const rom::DoorList& round1 = rom::DoorLists[0];
    const int destination = rom::DoorRecordOffset(round1.destinationTableOffset, 1);
    const int room = rom::DoorRecordOffset(round1.roomTableOffset, 1);
    const int lastSet = static_cast<int>(palettes::PaletteSetNames.size()) - 1;
    struct Row {
        const char* page;
        const char* list;
        XServer::Key key;
        const char* keyName;
        const char* chosen;  // the text the list then shows
        int at;              // the byte it writes, -1 for none
        int byte;            // what the byte then holds
    };
    const Row rows[] = {
        // Destination type 0x10 names none; the last entry is "Exiting Room", 0xFF.
        {"AlterDoorways1", "DTSelect", XServer::Key::End, "End", "Exiting Room", destination, 0xFF},
        // Contents code 3 names none; the last entry, "Fourth Boss", writes 0xC into the high nibble
        // and the screen the door leads to, 7, stays.
        {"AlterDoorways1", "DCSelect", XServer::Key::PageDown, "Page Down", "Fourth Boss", room, 0xC7},
        // "Select a pallette", no set chosen; End chooses the last set.
        {"Round14", "PSelect", XServer::Key::End, "End", palettes::PaletteSetNames.back(), -1, 0},
    };
    rom::RomImage image = MakeSyntheticRom();
    image[static_cast<std::size_t>(destination)] = 0x10;
    image[static_cast<std::size_t>(room)] = 0x37;
    Editor ed;
    ed.LoadImage(image);
    ASSERT_EQ(ed.errors.size(), 0u);
    QWidget& window = ed.Window();
    ASSERT_TRUE(WaitShown(&window));
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.list) + ", " + row.keyName);
        ed.Menu(row.page);
        auto* list = ed.Control<ui::TComboBox>(row.list);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->ItemIndex(), -1) << "the list shows an entry";
        rom::RomImage want = ed.State().RomImage;
        if (row.at >= 0) want[static_cast<std::size_t>(row.at)] = static_cast<std::uint8_t>(row.byte);
        ClickAt(list, QPoint(list->width() - 6, list->height() / 2));
        ASSERT_TRUE(WaitFor([&] { return list->view()->isVisible() && QApplication::activePopupWidget(); },
                            "the click on the arrow to open the popup"));
        x.Press(row.key);
        x.Press(XServer::Key::Return);
        ASSERT_TRUE(WaitFor([&] { return !list->view()->isVisible(); },
                            std::string(row.keyName) + " and Return to close the popup with a choice"));
        EXPECT_EQ(list->ItemIndex(), list->Count() - 1);
        EXPECT_EQ(list->Text(), row.chosen);
        EXPECT_TRUE(ed.State().RomImage == want) << "the bytes written";
        // A set chosen writes no byte: the page's colours go into it from then on.
        if (row.at < 0) {
            EXPECT_EQ(ed.State().PaletteSetOffset, palettes::ChosenPaletteSetOffset(lastSet));
        }
    }
}
