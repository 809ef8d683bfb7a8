#include <map>
#include <string>
#include <vector>

#include <QRect>
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "enemies/EnemyHackTables.h"

using rom::ChoiceKind;
using rom::ChoiceList;
using testing_support::Editor;
using namespace enemies_test;

namespace {

// Bytes the tests set before the image is loaded: offset -> byte.
const Bytes kPresetBytes = {
    {0x1511A, 0x49},  // PlantB: the second of its two entries of one text
    {0x15278, 0x94},  // FFoodT: the game's own walking height
    {0x152DD, 0xFF},  // SpiderR: shows "0"
    {0x156DE, 0x89},  // SpiderIIE: "Pass Through Walls"
    {0x16231, 0x8D},  // TableB: its third entry
    {0x1629A, 0x00},  // TableAA: 0x00 is its "Normal"
    {0x167DA, 0x68},  // SharkN: no entry
    {0x1567A, 0x00},  // RoyceO: no entry
    {0x155B8, 0x80},  // CBoss1X: 128
    {0x14455, 0x07}, {0x14473, 0xFA},  // the student's jump table, first and last step
    {0x160FF, 0x00}, {0x16350, 0xC8}, {0x16AD7, 0x33},
};

const enemies::YAdjustTable* TableOf(std::string_view list) {
    for (const enemies::YAdjustTable& t : enemies::kYAdjustTables)
        if (t.selector == list || t.value == list) return &t;
    return nullptr;
}

class HackLists : public EnemiesPage {
protected:
    Bytes Preset() const override { return kPresetBytes; }
};

}  // namespace

TEST(HackListsEntry, NoListsBeforeAnImageIsLoaded) {
    Editor ed;
    ed.Menu("Enemies1");
    EXPECT_EQ(ed.State().EditMode, -1);
    EXPECT_EQ(ed.Window().findChild<QObject*>("StudentA"), nullptr);
}

TEST_F(HackLists, OpeningSetsEveryListFromTheImageAndWritesNothing) {
    QWidget* page = ed.Window().Frames.ScrollBox[11]->Content();
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "second opening");
        EXPECT_TRUE(Changes(ImageWith(kPresetBytes), S().RomImage).empty());
        for (const ChoiceList& l : enemies::EnemyHackLists()) {
            const std::string name(l.name);
            SCOPED_TRACE(name);
            ui::TComboBox* box = Box(name);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->parentWidget(), page);
            EXPECT_EQ(box->geometry(), QRect(l.left, l.top, 161, 21));
            ASSERT_EQ(box->Count(), rom::EntryCount(l));
            EXPECT_EQ(box->Item(box->Count() - 1), rom::EntryText(l, box->Count() - 1));
            EXPECT_EQ(ed.Control<ui::TLabel>(name + "Label")->Caption(), l.label);
            const enemies::YAdjustTable* t = TableOf(l.name);
            if (!t) {
                EXPECT_EQ(box->ItemIndex(), rom::EntryOfByte(l, Byte(l.offset)));
            } else if (l.kind == ChoiceKind::Step) {
                EXPECT_EQ(box->Text(), "0") << "every table pair starts on its first step";
            } else {
                EXPECT_EQ(box->ItemIndex(), Byte(t->base));
            }
        }
        ed.Menu("Enemies1");
    }

    struct Shown { const char* list; int index; const char* text; };
    const Shown shown[] = {
        {"PlantB", 3, "Unpredictable Projectiles If To Left"}, {"FFoodT", 148, "148 pixels below top (normal)"},
        {"SpiderR", 255, "0"}, {"SpiderIIE", 3, "Pass Through Walls"},
        {"TableB", 2, "Chairs Dont Turn, Move Slow, Table's Only Shake, Cant Pass Table"}, {"TableAA", 0, "Normal"},
        {"SharkN", -1, ""}, {"RoyceO", -1, ""}, {"CBoss1X", 128, "128"}, {"SJumpYAdjust", 7, "7"},
        {"FBGJumpYAdjust", 0, "0"}, {"DeadFishS", 200, "200"}, {"SpectreD", 0x33, "51"},
    };
    for (const Shown& s : shown) {
        EXPECT_EQ(Box(s.list)->ItemIndex(), s.index) << s.list;
        EXPECT_EQ(Box(s.list)->Text(), s.text) << s.list;
    }

    struct Memo { const char* name; QRect place; const char* begins; };
    const Memo memos[] = {
        {"Memo23", QRect(0, 1912, 401, 65), "Below are hacks similar to the ones in Brask's Lab section"},
        {"Memo24", QRect(0, 2206, 401, 61), "The possessed student jumps as part of it's movement.  You"},
        {"Memo25", QRect(688, 6739, 401, 33), "The below hack is where to draw the second zombie.  It is"},
        {"Memo29", QRect(0, 3496, 401, 61), "The floating bat ghost moves up and down"},
        {"Memo30", QRect(0, 4448, 401, 72), "The Umbrella has a value which can make it teleport"},
        {"Memo31", QRect(0, 8642, 401, 61), "The dead fish jumps out of the water every so often."},
        {"Memo32", QRect(0, 15139, 641, 52), "The Spectre shifts up & down as it moves."},
    };
    for (const Memo& m : memos) {
        auto* memo = ed.Control<ui::TMemo>(m.name);
        EXPECT_TRUE(memo->isReadOnly()) << m.name;
        EXPECT_EQ(ui::Color(memo), ui::clMaroon) << m.name;
        EXPECT_EQ(memo->geometry(), m.place) << m.name;
        EXPECT_TRUE(memo->Text().toStdString().starts_with(m.begins)) << m.name;
    }
    EXPECT_EQ(ed.Control<ui::TLabel>("EnemyHacksTitle")->Caption(), "Enemy Hacks");

    // No list, caption, memo or heading of the section lies over another.
    std::vector<std::pair<std::string, QRect>> placed;
    for (const ChoiceList& l : enemies::EnemyHackLists()) {
        placed.emplace_back(l.name, Box(std::string(l.name))->geometry());
        placed.emplace_back(std::string(l.name) + "Label", ed.Control(std::string(l.name) + "Label")->geometry());
    }
    for (const Memo& m : memos) placed.emplace_back(m.name, m.place);
    for (const char* heading : {"EnemyHacksTitle", "EnemyHacksRule"}) placed.emplace_back(heading, ed.Control(heading)->geometry());
    for (std::size_t a = 0; a < placed.size(); ++a) {
        EXPECT_GE(placed[a].second.left(), 0) << placed[a].first;
        EXPECT_LE(placed[a].second.right(), 1113) << placed[a].first;
        for (std::size_t b = a + 1; b < placed.size(); ++b)
            EXPECT_FALSE(placed[a].second.intersects(placed[b].second)) << placed[a].first << " and " << placed[b].first;
    }
}

// Every entry of every value list, picked in turn: the list's byte and nothing else changes, and
// the next opening shows the entry last picked. Built lists: their first, last and marked entries.
TEST_F(HackLists, EveryEntryWritesItsByteAndNothingElse) {
    rom::RomImage expected = S().RomImage;
    std::map<std::string_view, int> last;
    for (const ChoiceList& l : enemies::EnemyHackLists()) {
        if (l.kind == ChoiceKind::Step || TableOf(l.name)) continue;
        SCOPED_TRACE(std::string(l.name));
        ui::TComboBox* box = Box(std::string(l.name));
        std::vector<int> picks;
        if (l.kind == ChoiceKind::Option) {
            for (int k = 0; k < rom::EntryCount(l); ++k) picks.push_back(k);
        } else {
            picks = {255, 0};
            for (const rom::Remark& r : l.texts.remarks)
                if (!r.text.empty()) picks.push_back(r.entry);
        }
        for (int k : picks) {
            box->UserPick(k);
            if (const auto b = rom::ByteOfEntry(l, k)) {
                expected[static_cast<std::size_t>(l.offset)] = *b;
                last[l.name] = k;
            }
            EXPECT_TRUE(S().RomImage == expected) << "entry " << k << " " << rom::EntryText(l, k);
        }
    }
    ed.Menu("Enemies1");
    EXPECT_TRUE(S().RomImage == expected);
    for (const auto& [name, k] : last) EXPECT_EQ(Box(std::string(name))->ItemIndex(), k) << name;
}

TEST_F(HackLists, BuiltListsShowTheNumberTheirShapeGivesTheByte) {
    struct Row { const char* list; const char* text; int offset, byte; };
    const Row rows[] = {
        {"SpiderR", "200", 0x152DD, 0x37},
        {"PhantomP", "255", 0x1532C, 0x00},
        {"MinotaurP", "0", 0x15389, 0xFF},
        {"MinotaurQ", "200", 0x15369, 0xC8},
        {"JavelinL", "224 (normal)", 0x1557B, 0x1F},
        {"ImpO", "0", 0x16896, 0xFF},
        {"ImpL", "200", 0x1688E, 0x37},
        {"FFoodT", "10 pixels below top", 0x15278, 0x0A},
        {"CBoss4Y", "200", 0x155B7, 0xC8},
        {"PodSprite", "200", 0x166DA, 0xC8},
        {"SharkR", "0", 0x167E6, 0x00},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.list) + " " + r.text);
        EXPECT_EQ(ChangesOf([&] { Pick(r.list, r.text); }), (Bytes{{r.offset, r.byte}}));
        EXPECT_EQ(Box(r.list)->Text(), r.text);
        ed.Menu("Enemies1");
        EXPECT_EQ(Box(r.list)->Text(), r.text) << "shown again at the next opening";
    }
}

// Typing the text of an entry chooses it; any other text writes nothing, in a value list as in a
// list of numbers (where the byte 0xFF used to be written).
TEST_F(HackLists, TypedTextWritesOnlyWhenItNamesAnEntry) {
    EXPECT_EQ(ChangesOf([&] { Box("MedusaB")->UserType("Max Snakes"); }), (Bytes{{0x151CA, 0x10}}));
    EXPECT_EQ(ChangesOf([&] { Box("ZombieB")->UserType("24 (normal)"); }), (Bytes{{0x154A7, 0x18}}));
    for (const char* list : {"MedusaB", "ZombieB", "SpiderR", "PodSprite", "SharkR", "SJumpYAdjust", "SpectreD"}) {
        SCOPED_TRACE(list);
        const int index = Box(list)->ItemIndex();
        EXPECT_TRUE(ChangesOf([&] { Box(list)->UserType("Max"); }).empty());
        EXPECT_EQ(Box(list)->ItemIndex(), index);
        EXPECT_TRUE(ChangesOf([&] { Box(list)->UserType(""); }).empty());
        EXPECT_EQ(Box(list)->ItemIndex(), index);
    }
}

// A list whose byte names none of its entries shows none, also after an earlier image showed one.
TEST_F(HackLists, AByteOfNoEntryShowsNoEntryAfterAnotherImage) {
    Pick("TableA", "Fall To Ground & Die");
    ASSERT_EQ(Box("TableA")->Text(), "Fall To Ground & Die");
    Bytes otherBytes = kPresetBytes;
    otherBytes[0x1622F] = 0x55;
    const rom::RomImage other = ImageWith(otherBytes);
    ed.LoadImage(other);
    ed.Menu("Enemies1");
    EXPECT_EQ(Box("TableA")->ItemIndex(), -1);
    EXPECT_EQ(Box("TableA")->Text(), "");
    EXPECT_EQ(Box("PlantB")->ItemIndex(), 3);
    EXPECT_TRUE(Changes(other, S().RomImage).empty());
}

// "Pass Through Walls" of the Spider II boss is written and read back as 0x89; the entry of TableB
// that stands for no byte writes nothing and the list goes back to what its byte shows.
TEST_F(HackLists, SpiderIIPassThroughWallsAndTheByteLessTableEntry) {
    Pick("SpiderIIE", "Normal");
    EXPECT_EQ(ChangesOf([&] { Pick("SpiderIIE", "Pass Through Walls"); }), (Bytes{{0x156DE, 0x89}}));
    ed.Menu("Enemies1");
    EXPECT_EQ(Box("SpiderIIE")->Text(), "Pass Through Walls");
    SetByte(0x156DE, 0x88);
    ed.Menu("Enemies1");
    EXPECT_EQ(Box("SpiderIIE")->ItemIndex(), -1);

    EXPECT_TRUE(ChangesOf([&] { Pick("TableB", "Chairs Are Still, Tables Only Shake"); }).empty());
    EXPECT_EQ(Box("TableB")->ItemIndex(), 2);
    SetByte(0x16231, 0x00);
    EXPECT_TRUE(ChangesOf([&] { Pick("TableB", "Chairs Are Still, Tables Only Shake"); }).empty());
    EXPECT_EQ(Box("TableB")->ItemIndex(), -1);
}

// The four Y shift tables: a step shows its byte and writes nothing, a value writes only the byte
// of the step shown, the next opening goes back to the first step, and with no step chosen
// nothing outside the table is shown or written.
TEST_F(HackLists, TablePairsShowAndWriteInsideTheirTables) {
    EXPECT_EQ(S().StudentJumpTableOffset, enemies::kYAdjustTables[0].base);
    for (const enemies::YAdjustTable& t : enemies::kYAdjustTables) {
        SCOPED_TRACE(std::string(t.value));
        ui::TComboBox* step = Box(std::string(t.selector));
        ui::TComboBox* value = Box(std::string(t.value));
        const int lastStep = t.steps - 1;
        EXPECT_TRUE(ChangesOf([&] { step->UserPick(lastStep); }).empty());
        EXPECT_EQ(value->ItemIndex(), Byte(t.base + lastStep));

        step->UserPick(3);
        EXPECT_EQ(ChangesOf([&] { value->UserPick(250); }), (Bytes{{t.base + 3, 250}}));
        step->UserPick(0);
        EXPECT_EQ(value->ItemIndex(), Byte(t.base));
        step->UserPick(3);
        EXPECT_EQ(value->Text(), "250");

        ed.Menu("Enemies1");
        EXPECT_EQ(step->Text(), "0");
        EXPECT_EQ(value->ItemIndex(), Byte(t.base));

        // The step typed over past the table's end names no step: the first step stays chosen
        // and its value list goes on editing its byte, never one outside the table.
        EXPECT_TRUE(ChangesOf([&] { step->UserType(std::to_string(t.steps)); }).empty());
        EXPECT_EQ(step->ItemIndex(), 0);
        EXPECT_EQ(value->ItemIndex(), Byte(t.base));
        EXPECT_EQ(ChangesOf([&] { value->UserPick(9); }), (Bytes{{t.base, 9}}));
        step->UserType(std::to_string(lastStep));
        EXPECT_EQ(value->ItemIndex(), Byte(t.base + lastStep));
    }
    EXPECT_EQ(Byte(0x14473), 0xFA);
    EXPECT_EQ(Box("SJumpTime")->Count(), 31);
}

// Where the page lines up a family's captions in a column of their own, each caption starts at
// that column, on its list's row or a few pixels lower, and ends before its list.
TEST_F(HackLists, CaptionsOfTheAlignedFamiliesStartAtTheirColumn) {
    struct Caption { const char* list; int left, down; };
    const Caption captions[] = {
        {"AlligatorA", 80, 0}, {"AlligatorE", 80, 0}, {"PodA", 96, 0},      {"PodE", 96, 0},
        {"PodSprite", 64, 0},  {"StalagA", 56, 2},    {"StalagL", 56, 2},   {"SeaSerpentA", 8, 0},
        {"SeaSerpentD", 8, 0}, {"SharkA", 32, 0},     {"SharkQ", 32, 0},    {"SharkR", 0, 0},
        {"TableA", 16, 0},     {"TableAE", 16, 0},    {"DynamiteA", 16, 3}, {"DynamiteAA", 16, 3},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.list);
        const QRect box = Box(c.list)->geometry();
        const QRect label = ed.Control(std::string(c.list) + "Label")->geometry();
        EXPECT_EQ(label.topLeft(), QPoint(c.left, box.top() + c.down));
        EXPECT_LT(label.right(), box.left());
    }
    // Other captions still end just before their list.
    const QRect box = Box("UmbrellaA")->geometry();
    EXPECT_EQ(ed.Control("UmbrellaALabel")->geometry().right(), box.left() - 5);
}
