#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "support/Driver.h"
#include "support/ListPick.h"
#include "support/SyntheticRom.h"
#include "ui/Controls.h"

using namespace testing_support;

namespace {

// Two images that differ wherever a page reads: every byte after the header changed.
const rom::RomImage& ImageA() {
    static const rom::RomImage a = MakeSyntheticRom();
    return a;
}
const rom::RomImage& ImageB() {
    static const rom::RomImage b = [] {
        rom::RomImage image = MakeSyntheticRom();
        for (std::size_t i = 16; i < image.size(); ++i) image[i] ^= 0x5A;
        return image;
    }();
    return b;
}

// What the window shows: its client area's pixels, and the entry and text of every list of the
// page on screen (also those the frames have scrolled out of view).
struct Shown {
    QImage picture;
    // Each list's entry, its text and the text Qt itself draws.
    std::map<std::string, std::tuple<int, std::string, std::string>> lists;
};
std::string Drawn(const ui::TComboBox* box) {
    if (box->isEditable()) return box->currentText().toStdString();
    return (box->currentIndex() < 0 ? box->placeholderText() : box->currentText()).toStdString();
}
Shown WhatIsShown(Editor& ed) {
    QApplication::processEvents();
    Shown s;
    s.picture = ed.Window().centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QObject* o : ed.Window().findChildren<QObject*>())
        if (auto* box = dynamic_cast<ui::TComboBox*>(o); box && box->isVisible())
            s.lists[box->objectName().toStdString()] = {box->ItemIndex(), box->Text(), Drawn(box)};
    return s;
}

// The lists that show otherwise, and how many pixels differ.
void ExpectSame(const Shown& got, const Shown& want, const std::string& when) {
    for (const auto& [name, entry] : want.lists) {
        const auto it = got.lists.find(name);
        if (it == got.lists.end()) {
            ADD_FAILURE() << when << ": " << name << " is not shown";
        } else {
            EXPECT_EQ(it->second, entry) << when << ": " << name;
        }
    }
    EXPECT_EQ(got.lists.size(), want.lists.size()) << when;
    ASSERT_EQ(got.picture.size(), want.picture.size()) << when;
    int differ = 0;
    for (int y = 0; y < want.picture.height(); ++y)
        for (int x = 0; x < want.picture.width(); ++x) differ += got.picture.pixel(x, y) != want.picture.pixel(x, y);
    EXPECT_EQ(differ, 0) << when << ": pixels that differ";
}

int Differences(const rom::RomImage& a, const rom::RomImage& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

using Action = std::function<void(Editor&)>;
void Nothing(Editor&) {}
Action Clicks(std::initializer_list<const char*> names) {
    std::vector<std::string> all(names.begin(), names.end());
    return [all](Editor& ed) {
        for (const std::string& n : all) ed.Click(n);
    };
}
Action Pick(const char* list, int entry) {
    return [list, entry](Editor& ed) { ed.Control<ui::TComboBox>(list)->UserPick(entry); };
}
Action PickText(const char* list, const char* text) {
    return [list, text](Editor& ed) { testing_support::PickText(ed.Control<ui::TComboBox>(list), text); };
}
// A choice made with the keys, as a user makes it: in the active window, a click on the list's
// text, then Down `steps` times; the list is left with the next menu command.
Action Keys(const char* list, int steps) {
    return [list, steps](Editor& ed) {
        ASSERT_TRUE(ed.WaitActive());
        testing_support::ClickText(ed.Control(list));
        for (int i = 0; i < steps; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    };
}
Action Both(Action a, Action b) {
    return [a, b](Editor& ed) { a(ed); b(ed); };
}

// The lists a load sets back because their choice names something of the image, with the text a
// freshly started editor shows in them, no entry chosen. Checked as such: an editor opened on the
// new image alone has been through a load too, so it would show the same if a load set them back
// wrongly.
const std::map<std::string, std::string> kSetBack = {
    {"PSelect", "Select a pallette"}, {"EnemyPosition", ""}, {"Presets", ""},
    {"PresetsType", ""},              {"PresetsY", ""},      {"PresetsItem", ""},
};

struct PageRow {
    const char* entry;
    Action dropped;  // what the user did on image A that the page's first state does not keep
    Action kept;     // what the user did on image A that the page keeps, as its menu item does
    Action pick;     // a choice on image B that writes one byte
    std::vector<const char*> chosen{};  // the lists of kSetBack that `dropped` leaves on an entry
};

// One row for every page kind, most of them an entry other than the first of their menu.
// The dropped choices are every choice the page offers that names a record of the image: a
// position, a preset, a palette set, a door, a sprite, a pick.
const PageRow kPages[] = {
    {"Round74",
     Both(Both(Clicks({"Panel3", "Column02"}), Pick("DoorSelect", 1)),
          Both(Pick("EnemyPosition", 2), Pick("EnemyPreset", 1))),
     // "Toggle Palettes" is kept too, and its click draws the column picker again after the level
     // view: the picker must look as the entry drew it.
     Clicks({"TogglePView", "ToggleDoorView", "Panel9"}), Clicks({"Column05", "Level03"}), {"EnemyPosition"}},
    {"Round8Rooms3", Both(Clicks({"Next", "PaintBox03"}), PickText("PSelect", "Round Two")), Nothing,
     Clicks({"PaintBox03", "ColPan02_Img05"}), {"PSelect"}},
    {"Round82", Clicks({"Image2a"}), Nothing, Clicks({"Image2a", "Image1b_02"})},
    {"Round71", Both(Clicks({"Pal01Col02", "ColorPanel3"}), Keys("PSelect", 3)), Nothing,
     Clicks({"Pal02Col03", "Image2a"}), {"PSelect"}},
    {"GameOver2", Keys("PSelect", 2), Clicks({"Panel125"}), Clicks({"ColorPanel2", "ColPan01_Img03"}), {"PSelect"}},
    {"Ending81", Clicks({"Image13"}), Nothing, Clicks({"Image13", "Image05_01"})},
    {"TitleScreen1", Nothing, Clicks({"Panel123"}), Clicks({"Image13", "Image22_03"})},
    {"AlterDoorways1", Both(Pick("RSelect", 5), Pick("DoorS", 3)), Nothing, Pick("DCSelect", 3)},
    {"SpriteWorkshop1", Both(Pick("SpriteNumber", 1), Clicks({"Imagec8", "RadioButton2"})), Pick("SpriteSheet", 3),
     Pick("SpriteTile01Mode", 5)},
    {"BrasksLab1", Nothing, Pick("Round", 3), Pick("Bosses", 200)},
    {"Enemies1", Both(Both(PickText("Presets", "5"), PickText("PresetsY", "3")), Pick("PresetsType", 4)),
     Both(PickText("BossSelection", "Pumpkin Boss"), PickText("EnemySelection", "Walking Eyeball (Round 1)")),
     PickText("BossSpeed1", "7"), {"Presets", "PresetsType", "PresetsY", "PresetsItem"}},
};

}  // namespace

// Every page kind of the menu has its row.
TEST(LoadAfresh, EveryPageKindOfTheMenuHasItsRow) {
    for (const app::TopMenu& top : app::TopMenus) {
        bool covered = false;
        for (const PageRow& row : kPages)
            for (const app::MenuEntry& e : app::MenuEntries) covered |= e.kind == top.kind && e.name == std::string(row.entry);
        EXPECT_TRUE(covered) << top.caption;
    }
}

// Files > Load ROM with a page open shows that page afresh from the image loaded, as its menu item
// opens it: what it shows is what it shows when opened on that image alone, and a choice then
// writes the one byte it names, as there. A load that is refused changes nothing on screen. Each
// row is a test of its own, so that each stays short on a busy machine.
class LoadAfreshPage : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LoadAfreshPage, TheOpenPageShowsTheImageJustLoaded) {
    const PageRow& row = kPages[GetParam()];
    // The page opened on image B alone, with what the page keeps, and the choice made there.
    Shown want;
    rom::RomImage written;
    {
        Editor ed;
        ed.LoadImage(ImageB());
        ed.Menu(row.entry);
        row.kept(ed);
        want = WhatIsShown(ed);
        row.pick(ed);
        written = ed.State().RomImage;
        EXPECT_TRUE(ed.errors.empty());
    }
    EXPECT_EQ(Differences(written, ImageB()), 1);

    // The page on screen at the load, and the page left for another before it and entered again
    // after it: neither shows anything of image A.
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left ? "entered again after the load" : "on screen at the load");
        Editor ed;
        ed.LoadImage(ImageA());
        ed.Menu(row.entry);
        row.kept(ed);
        row.dropped(ed);
        if (left) ed.Menu(row.entry == std::string("Enemies1") ? "Round74" : "Enemies1");
        const Shown onA = WhatIsShown(ed);
        // The choices that a load drops were made: each of their lists shows an entry.
        for (const char* name : left ? std::vector<const char*>{} : row.chosen) {
            const auto it = onA.lists.find(name);
            ASSERT_NE(it, onA.lists.end()) << name;
            EXPECT_GE(std::get<0>(it->second), 0) << name << " shows no entry on image A";
            EXPECT_NE(std::get<1>(it->second), kSetBack.at(name)) << name;
        }
        const rom::RomImage editedA = ed.State().RomImage;
        // Refused loads: a short file and a missing one.
        const std::string shortFile = TempPath("short-b.nes");
        WriteFile(shortFile, ImageB(), ImageB().size() - 1);
        for (const std::string& path : {shortFile, TempPath("no-such.nes")}) {
            ed.openAnswer = path;
            ed.Menu("LoadROM2");
            ExpectSame(WhatIsShown(ed), onA, "after a refused load of " + path);
        }
        EXPECT_EQ(ed.errors.size(), 2u);
        ASSERT_TRUE(ed.State().RomImage == editedA);

        ed.LoadImage(ImageB());
        if (left) ed.Menu(row.entry);
        const Shown onB = WhatIsShown(ed);
        ExpectSame(onB, want, "after the load");
        for (const auto& [name, text] : kSetBack) {
            const auto it = onB.lists.find(name);
            if (it != onB.lists.end()) {
                EXPECT_EQ(it->second, std::make_tuple(-1, text, text)) << name << " after the load";
            }
        }
        row.pick(ed);
        EXPECT_EQ(Differences(ed.State().RomImage, ImageB()), 1);
        EXPECT_TRUE(ed.State().RomImage == written);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPageKind, LoadAfreshPage, ::testing::Range<std::size_t>(0, std::size(kPages)),
                         [](const ::testing::TestParamInfo<std::size_t>& info) { return std::string(kPages[info.param].entry); });
