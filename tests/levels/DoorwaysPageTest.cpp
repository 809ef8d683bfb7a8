#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "gfx/EditorState.h"
#include "rom/DoorTable.h"
#include "support/ListPick.h"

using namespace level_fixtures;
using testing_support::PickText;

namespace {

class Doorways : public ::testing::Test, public LevelEditor {
protected:
    const rom::DoorList& round1 = rom::DoorLists[0];
    void SetByte(int offset, int value) { S().RomImage[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value); }
    int Byte(int offset) { return S().RomImage[static_cast<std::size_t>(offset)]; }
    int EntryShown(const std::string& list) { return List(list)->ItemIndex(); }
    void SetDoor(int door, int destination0, int destination1, int room0, int room1) {
        SetByte(rom::DoorRecordOffset(round1.destinationTableOffset, door), destination0);
        SetByte(rom::DoorRecordOffset(round1.destinationTableOffset, door) + 1, destination1);
        SetByte(rom::DoorRecordOffset(round1.roomTableOffset, door), room0);
        SetByte(rom::DoorRecordOffset(round1.roomTableOffset, door) + 1, room1);
    }
};

TEST_F(Doorways, OpensOnTheFirstDoorOfRoundOne) {
    SetDoor(1, 0x08, 0x00, 0x93, 0xA5);
    ed.Menu("Round64");
    ed.Menu("AlterDoorways1");
    EXPECT_EQ(S().EditMode, 5);
    EXPECT_EQ(S().AreaCode, 2);
    EXPECT_EQ(S().SelectionText, "-1");
    const auto& f = ed.Window().Frames;
    EXPECT_EQ(f.GroupBox1->Caption(), "Doorways");
    EXPECT_EQ(f.GroupBox2->Caption(), "");
    for (int n : {1, 2, 3, 4, 5, 6, 8, 10, 11}) EXPECT_FALSE(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)])) << n;
    EXPECT_TRUE(ui::Visible(f.ScrollBox[7]));
    EXPECT_EQ(List("RSelect")->Text(), "Round 1");
    EXPECT_EQ(List("DoorS")->Count(), 6);
    EXPECT_EQ(List("DoorSelect")->Count(), 6);  // the level page's list follows the area
    EXPECT_EQ(List("DoorS")->Text(), "1");
    EXPECT_EQ(List("DTSelect")->Text(), "Round 1 Room");
    EXPECT_EQ(List("SSSelect")->Text(), "0");
    EXPECT_EQ(List("SSSelect")->Count(), 256);
    EXPECT_EQ(List("DCSelect")->Text(), "First Boss");
    EXPECT_EQ(List("DLTSelect")->Text(), "Screen 3");
    EXPECT_EQ(List("SXSelect")->Text(), "5");
    EXPECT_EQ(List("SYSelect")->Text(), "10");
    const char* panels[][2] = {{"Panel93", "Select Round:"},      {"Panel94", "Select Door:"},
                               {"Panel92", "Select Destination Type:"}, {"Panel95", "Set Screen At:"},
                               {"Panel96", "Door Contents:"},     {"Panel97", "Door Leads To:"},
                               {"Panel98", "Screen X Cord:"},     {"Panel99", "Screen Y Cord:"}};
    int top = -1;
    for (auto& p : panels) {
        EXPECT_EQ(Caption(p[0]), p[1]);
        EXPECT_EQ(ed.Control(p[0])->width(), 185);
        EXPECT_GT(ed.Control(p[0])->y(), top) << p[0];
        top = ed.Control(p[0])->y();
    }
    EXPECT_TRUE(ui::Visible(ed.Control("Memo1")));

    // Another area: its door list; opening the page again starts at Round 1 and door 1.
    List("RSelect")->UserPick(5);
    EXPECT_EQ(S().AreaCode, 46);
    EXPECT_EQ(List("DoorS")->Count(), 56);
    List("RSelect")->UserPick(12);
    EXPECT_EQ(S().AreaCode, 41);
    EXPECT_EQ(List("DoorS")->Count(), 4);
    EXPECT_EQ(S().DoorDestinationTableOffset, 0x9B7E);
    List("DoorS")->UserPick(3);
    ed.Menu("AlterDoorways1");
    EXPECT_EQ(S().AreaCode, 2);
    EXPECT_EQ(List("DoorS")->ItemIndex(), 0);
}

// Each entry of "Select Round:" opens the door list of its round or room set, by the area code
// that round's or first room's level page uses.
TEST_F(Doorways, EachRoundEntryOpensItsAreasDoorList) {
    const struct {
        const char* text;
        int areaCode;
    } rounds[] = {
        {"Round 1", 2},        {"Round 2", 9},        {"Round 3", 21},       {"Round 4", 30},
        {"Round 5", 39},       {"Round 6", 46},       {"Round 7", 52},       {"Round 8", 61},
        {"Round 1 Rooms", 4},  {"Round 2 Rooms", 11}, {"Round 3 Rooms", 24}, {"Round 4 Rooms", 33},
        {"Round 5 Rooms", 41}, {"Round 6 Rooms", 49}, {"Round 7 Rooms", 55}, {"Round 8 Rooms", 64},
    };
    ed.Menu("AlterDoorways1");
    ASSERT_EQ(List("RSelect")->Count(), 16);
    for (int k = 0; k < 16; ++k) {
        const auto& r = rounds[k];
        const rom::DoorList& doors = rom::DoorLists[static_cast<std::size_t>(k)];
        SCOPED_TRACE(r.text);
        List("RSelect")->UserPick(k);
        EXPECT_EQ(List("RSelect")->Text(), r.text);
        EXPECT_EQ(S().AreaCode, r.areaCode);
        EXPECT_EQ(S().DoorDestinationTableOffset, doors.destinationTableOffset);
        EXPECT_EQ(List("DoorS")->Count(), doors.doorCount);
    }
}

// "Round 1" chosen after each other entry of "Select Round:" opens Round 1's doors again: the list
// names its six doors, the fields show its first door, and a pick writes that door's byte and
// nothing else. Every other area's first door holds other values.
TEST_F(Doorways, RoundOneChosenAfterAnotherEntryShowsAndWritesItsOwnDoors) {
    for (const rom::DoorList& doors : rom::DoorLists) {
        SetByte(rom::DoorRecordOffset(doors.destinationTableOffset, 1), 0x02);
        SetByte(rom::DoorRecordOffset(doors.destinationTableOffset, 1) + 1, 0x07);
        SetByte(rom::DoorRecordOffset(doors.roomTableOffset, 1), 0xB1);
        SetByte(rom::DoorRecordOffset(doors.roomTableOffset, 1) + 1, 0x4C);
    }
    SetDoor(1, 0x08, 0x2A, 0x93, 0xA5);
    const int screenAt = rom::DoorRecordOffset(round1.destinationTableOffset, 1) + 1;
    ed.Menu("AlterDoorways1");
    ASSERT_EQ(List("RSelect")->Count(), 16);
    rom::RomImage want = S().RomImage;
    for (int k = 1; k < 16; ++k) {
        const std::string other = List("RSelect")->Item(k);
        SCOPED_TRACE("after " + other);
        PickText(List("RSelect"), other);
        ASSERT_EQ(List("DoorS")->Count(), rom::DoorLists[static_cast<std::size_t>(k)].doorCount);
        EXPECT_EQ(List("SSSelect")->Text(), "7");

        PickText(List("RSelect"), "Round 1");
        EXPECT_EQ(List("RSelect")->Text(), "Round 1");
        EXPECT_EQ(S().AreaCode, 2);
        EXPECT_EQ(List("DoorS")->Count(), round1.doorCount);
        for (int d = 0; d < std::min(round1.doorCount, List("DoorS")->Count()); ++d)
            EXPECT_EQ(List("DoorS")->Item(d), std::to_string(d + 1));
        EXPECT_EQ(List("DoorSelect")->Count(), round1.doorCount);  // the level page's list follows
        EXPECT_EQ(List("DoorS")->Text(), "1");
        EXPECT_EQ(List("DTSelect")->Text(), "Round 1 Room");
        EXPECT_EQ(List("SSSelect")->Text(), std::to_string(want[static_cast<std::size_t>(screenAt)]));
        EXPECT_EQ(List("DCSelect")->Text(), "First Boss");
        EXPECT_EQ(List("DLTSelect")->Text(), "Screen 3");
        EXPECT_EQ(List("SXSelect")->Text(), "5");
        EXPECT_EQ(List("SYSelect")->Text(), "10");

        const std::string screen = std::to_string(100 + k);
        PickText(List("SSSelect"), screen);
        want[static_cast<std::size_t>(screenAt)] = static_cast<std::uint8_t>(100 + k);
        ASSERT_EQ(FirstDifference(want, S().RomImage), -1) << "\"Set Screen At:\" " << screen;
    }
}

// Every entry of every value list, picked in turn for door 2: its code goes into its part of the
// door's byte, the rest of the byte and of the image kept; going to door 1 and back shows the
// entry again. Door 1 holds codes that no entry of the two code lists stands for.
TEST_F(Doorways, EachListWritesItsFieldOfTheChosenDoor) {
    struct Field {
        const char* list;
        bool room;           // the door's room record, else its destination record
        int byte;            // 0 or 1 of the record
        int shift, width;    // the bits the list edits: value << shift, width bits
        std::vector<int> codes;
        std::vector<std::string> texts;
    };
    const auto numbers = [](int n, const std::string& prefix) {
        std::vector<std::string> t;
        for (int k = 0; k < n; ++k) t.push_back(prefix + std::to_string(k));
        return t;
    };
    const auto upTo = [](int n) {
        std::vector<int> v;
        for (int k = 0; k < n; ++k) v.push_back(k);
        return v;
    };
    std::vector<int> destinationCodes = upTo(16);
    destinationCodes.push_back(0xFF);
    const Field fields[] = {
        {"DTSelect", false, 0, 0, 8, destinationCodes,
         {"Round 1", "Round 2", "Round 3", "Round 4", "Round 5", "Round 6", "Round 7", "Round 8", "Round 1 Room",
          "Round 2 Room", "Round 3 Room", "Round 4 Room", "Round 5 Room", "Round 6 Room", "Round 7 Room",
          "Round 8 Room", "Exiting Room"}},
        {"SSSelect", false, 1, 0, 8, upTo(256), numbers(256, "")},
        {"DCSelect", true, 0, 4, 4, {0, 8, 9, 10, 11, 12},
         {"Not A Room", "Nothing In Room", "First Boss", "Second Boss", "Third Boss", "Fourth Boss"}},
        {"DLTSelect", true, 0, 0, 4, upTo(16), numbers(16, "Screen ")},
        {"SXSelect", true, 1, 0, 4, upTo(16), numbers(16, "")},
        {"SYSelect", true, 1, 4, 4, upTo(16), numbers(16, "")},
    };
    SetDoor(1, 0x10, 0x00, 0x30, 0x00);
    SetDoor(2, 0x03, 0x10, 0x93, 0xA5);
    ed.Menu("AlterDoorways1");
    List("DoorS")->UserPick(1);
    rom::RomImage want = S().RomImage;
    for (const Field& f : fields) {
        SCOPED_TRACE(f.list);
        ASSERT_EQ(List(f.list)->Count(), static_cast<int>(f.codes.size()));
        const int table = f.room ? round1.roomTableOffset : round1.destinationTableOffset;
        const int at = rom::DoorRecordOffset(table, 2) + f.byte;
        const int mask = ((1 << f.width) - 1) << f.shift;
        for (std::size_t k = 0; k < f.codes.size(); ++k) {
            List(f.list)->UserPick(static_cast<int>(k));
            auto& b = want[static_cast<std::size_t>(at)];
            b = static_cast<std::uint8_t>((b & ~mask) | f.codes[k] << f.shift);
            ASSERT_EQ(FirstDifference(want, S().RomImage), -1) << f.texts[k];
            List("DoorS")->UserPick(0);
            List("DoorS")->UserPick(1);
            EXPECT_EQ(EntryShown(f.list), static_cast<int>(k)) << f.texts[k];
            EXPECT_EQ(List(f.list)->Text(), f.texts[k]);
        }
    }

    // The doorway lists take no typing: text typed at them writes nothing, even an entry's.
    List("DTSelect")->UserType("Round 9");
    List("DTSelect")->UserType("Round 3");
    EXPECT_EQ(FirstDifference(want, S().RomImage), -1);
    EXPECT_EQ(List("DTSelect")->Text(), "Exiting Room");
    EXPECT_FALSE(List("DTSelect")->isEditable());
}

// A door whose destination type or contents code is none of the entries shows no entry, and
// changing the screen it leads to keeps its own contents code.
TEST_F(Doorways, UnknownCodesShowNoEntryAndAreKept) {
    SetDoor(1, 0x08, 0x00, 0x93, 0x00);
    SetDoor(2, 0x10, 0x00, 0x33, 0x00);
    ed.Menu("AlterDoorways1");
    List("DoorS")->UserPick(1);
    EXPECT_EQ(EntryShown("DTSelect"), -1);
    EXPECT_EQ(EntryShown("DCSelect"), -1);
    EXPECT_EQ(List("DLTSelect")->Text(), "Screen 3");
    List("DLTSelect")->UserPick(7);
    EXPECT_EQ(Byte(rom::DoorRecordOffset(round1.roomTableOffset, 2)), 0x37);
    EXPECT_EQ(Byte(rom::DoorRecordOffset(round1.destinationTableOffset, 2)), 0x10);
    List("DoorS")->UserPick(0);
    EXPECT_EQ(List("DCSelect")->Text(), "First Boss");
}

// The last door of a round shows its fields, and a pick writes its record and nothing else: in
// Round 1, and in the rounds of many doors (Round 6 has the most a list may hold).
TEST_F(Doorways, TheLastDoorOfARoundShowsAndWritesItsRecord) {
    struct Case { int round; const char* text; };
    const Case cases[] = {{0, "Round 1"}, {5, "Round 6"}, {6, "Round 7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const rom::DoorList& doors = rom::DoorLists[static_cast<std::size_t>(c.round)];
        const int last = doors.doorCount;
        const int destination = rom::DoorRecordOffset(doors.destinationTableOffset, last);
        const int room = rom::DoorRecordOffset(doors.roomTableOffset, last);
        SetByte(destination, 0x05);
        SetByte(destination + 1, 0x42);
        SetByte(room, 0xA7);
        SetByte(room + 1, 0x3C);
        ed.Menu("AlterDoorways1");
        List("RSelect")->UserPick(c.round);
        ASSERT_EQ(List("DoorS")->Count(), last);
        List("DoorS")->UserPick(last - 1);
        EXPECT_EQ(List("DoorS")->Text(), std::to_string(last));
        EXPECT_EQ(List("DTSelect")->Text(), "Round 6");
        EXPECT_EQ(List("SSSelect")->Text(), "66");
        EXPECT_EQ(List("DCSelect")->Text(), "Second Boss");
        EXPECT_EQ(List("DLTSelect")->Text(), "Screen 7");
        EXPECT_EQ(List("SXSelect")->Text(), "12");
        EXPECT_EQ(List("SYSelect")->Text(), "3");

        rom::RomImage want = S().RomImage;
        List("DTSelect")->UserPick(1);
        want[static_cast<std::size_t>(destination)] = 0x01;
        EXPECT_EQ(FirstDifference(want, S().RomImage), -1);
        List("DLTSelect")->UserPick(9);
        want[static_cast<std::size_t>(room)] = 0xA9;
        EXPECT_EQ(FirstDifference(want, S().RomImage), -1);
        List("SYSelect")->UserPick(11);
        want[static_cast<std::size_t>(room + 1)] = 0xBC;
        EXPECT_EQ(FirstDifference(want, S().RomImage), -1);
    }
}

}  // namespace
