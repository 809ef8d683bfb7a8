#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "LevelFixtures.h"
#include "support/ListPick.h"
#include "gfx/EditorState.h"
#include "rom/DoorTable.h"
#include "rom/EnemyNames.h"
#include "levels/LevelRules.h"
#include "rom/LevelTable.h"

using namespace level_fixtures;

namespace {

class Doors : public ::testing::Test, public LevelEditor {
protected:
    void SetByte(int offset, int value) { S().RomImage[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value); }
    ui::TColor Pixel(const std::string& image, int x, int y) { return Image(image)->Picture().Pixel(x, y); }
    // Whether a door marker's outline stands at (left, top) of `image`.
    bool MarkerAt(const std::string& image, int left, int top) {
        for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {31, 0}, {0, 63}, {31, 63}, {1, 1}, {30, 62}, {12, 6}, {12, 38}})
            if (Pixel(image, left + x, top + y) != ui::clWhite) return false;
        // The number stands black on its white cell.
        for (int y = top + 6; y < top + 20; ++y)
            for (int x = left + 12; x < left + 20; ++x)
                if (Pixel(image, x, y) == ui::clBlack) return true;
        return false;
    }
    // Whether the marker at (left, top) of `image` shows door number `n`, and no longer number
    // that begins with it, in both of its blocks: the text cells hold exactly the pixels of that
    // number written on its own in the view's font.
    bool MarkerOf(const std::string& image, int left, int top, int n) {
        if (!MarkerAt(image, left, top) || !NumberCellsAt(image, left, top, n)) return false;
        for (int longer = 10 * n; longer < 10 * n + 10 && longer <= rom::MaxDoors; ++longer)
            if (NumberCellsAt(image, left, top, longer)) return false;
        return true;
    }
    bool NumberCellsAt(const std::string& image, int left, int top, int n) {
        constexpr ui::TColor kUntouched = 0x123456;
        ui::TBitmap alone(32, 64);
        ui::TCanvas& c = alone.Canvas();
        c.BrushColor = kUntouched;
        c.FillRect({0, 0, 32, 64});
        c.BrushColor = ui::clWhite;
        c.Font = S().LabelFont;
        c.TextOut(12, 6, std::to_string(n));
        c.TextOut(12, 38, std::to_string(n));
        int cells = 0, ink = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 32; ++x) {
                const ui::TColor want = alone.Pixel(x, y);
                if (want == kUntouched) continue;
                ++cells;
                ink += want != ui::clWhite;
                if (Pixel(image, left + x, top + y) != want) return false;
            }
        return cells > 0 && ink > 0;
    }
};

// Every level of the Change Levels menu opens the door list of its own round or room set, each
// right after a level of another list, so that none keeps the doors of the level shown before.
TEST_F(Doors, EveryLevelOpensTheDoorListOfItsRoundOrRoomSet) {
    struct Tables { int position, count, destination, room; };
    constexpr Tables round1{0x98DE, 6, 0x9A56, 0x9BBE}, round2{0x98EB, 9, 0x9A62, 0x9BCC},
        round3{0x98FE, 6, 0x9A74, 0x9BDE}, round4{0x990B, 7, 0x9A80, 0x9BEA}, round5{0x991A, 6, 0x9A8E, 0x9BF8},
        round6{0x9927, 56, 0x9A9A, 0x9C04}, round7{0x9998, 36, 0x9B0A, 0x9C74}, round8{0x99E1, 6, 0x9B52, 0x9CBC},
        rooms1{0x99EE, 4, 0x9B5E, 0x9CC8}, rooms2{0x99F7, 4, 0x9B66, 0x9CD0}, rooms3{0x9A00, 4, 0x9B6E, 0x9CD8},
        rooms4{0x9A09, 4, 0x9B76, 0x9CE0}, rooms5{0x9A12, 4, 0x9B7E, 0x9CE8}, rooms6{0x9A1B, 4, 0x9B86, 0x9CF0},
        rooms7{0x9A24, 4, 0x9B8E, 0x9CF8}, rooms8{0x9A2D, 4, 0x9B96, 0x9D00};
    const std::pair<const char*, Tables> levels[] = {
        {"Round12", round1}, {"Round1EmptyRoom1", rooms1}, {"Round1PlantRoom1", rooms1},
        {"Round1DeadThingRoom1", rooms1}, {"Round1PumpkinRoom1", rooms1},
        {"Round22", round2}, {"Round2EmptyRoom1", rooms2}, {"Round2MedusaRoom1", rooms2},
        {"Round2WishingWellRoom1", rooms2}, {"Round2FriedFoodRoom1", rooms2},
        {"Round34", round3}, {"Round3EmptyRoom1", rooms3}, {"Round3MonotaurRoom1", rooms3},
        {"Round3SphinxRoom1", rooms3}, {"Round3SpiderRoom1", rooms3},
        {"Round44", round4}, {"Round4EmptyRoom1", rooms4}, {"Round4CatRoom1", rooms4},
        {"Round4PunkRoom1", rooms4}, {"Round4SlowpokeRoom1", rooms4},
        {"Round54", round5}, {"Round5EmptyRoom1", rooms5}, {"Round5ZombieRoom1", rooms5},
        {"Round5JavelinRoom1", rooms5},
        {"Round64", round6}, {"Round6Room1", rooms6},
        {"Round74", round7}, {"Round7EmptyRoom1", rooms7}, {"Round7RoyceRoom1", rooms7},
        {"Round7ReaperRoom1", rooms7}, {"Round7SpiderRoom1", rooms7},
        {"Round84", round8}, {"Round8EmptyRoom1", rooms8}, {"Round8DragonRoom1", rooms8},
        {"PharoahRoom1", rooms8}, {"Round85", rooms8}, {"FinalRoom1", rooms8},
    };
    ASSERT_EQ(std::size(levels), static_cast<std::size_t>(rom::LevelCount));
    for (int row = 0; row < rom::LevelCount; ++row) {
        const auto& [item, doors] = levels[static_cast<std::size_t>(row)];
        SCOPED_TRACE(item);
        EXPECT_EQ(LevelItem(row), item);
        ed.Menu(doors.position == round6.position ? "Round12" : "Round64");
        ed.Menu(item);
        EXPECT_EQ(S().DoorPositionTableOffset, doors.position);
        EXPECT_EQ(S().DoorCount, doors.count);
        EXPECT_EQ(S().DoorDestinationTableOffset, doors.destination);
        EXPECT_EQ(S().DoorRoomTableOffset, doors.room);
        EXPECT_EQ(List("DoorSelect")->Count(), doors.count);
    }
}

// Doors stand at Y = 1 + k % 11, X = 3k + 1 in the prepared image.
TEST_F(Doors, MarkersShowTheDoorsOfTheVisibleColumnsByTheirNumbers) {
    ed.Menu("Round12");
    EXPECT_EQ(S().DoorCount, 6);
    EXPECT_EQ(S().DoorX[5], 16);
    EXPECT_EQ(S().DoorY[5], 6);
    const ui::TColor inside = Pixel("Level01", 40, 30);
    ed.Click("ToggleDoorView");
    EXPECT_TRUE(MarkerOf("Level01", 32, 0, 1));   // door 1: X 1, Y 1
    EXPECT_TRUE(MarkerOf("Level07", 32, 128, 5)); // door 5: X 13, Y 5
    EXPECT_EQ(Pixel("Level01", 40, 30), inside);
    EXPECT_FALSE(MarkerAt("Level08", 0, 160));  // door 6 at X 16 lies past the window

    ed.Click("Panel2");  // window 2..17
    EXPECT_TRUE(MarkerOf("Level02", 0, 32, 2));   // door 2: X 4, Y 2
    EXPECT_TRUE(MarkerOf("Level08", 0, 160, 6));  // door 6
    EXPECT_FALSE(MarkerAt("Level01", 32, 0));

    // The switch survives other levels; rooms show their own window of the set's list.
    SetByte(rom::DoorLists[8].positionTableOffset + 5, 20);  // door 3 of Round 1's rooms: X 20
    ed.Menu("Round1PlantRoom1");
    EXPECT_TRUE(MarkerOf("Level03", 0, 64, 3));
    ed.Menu("Round1EmptyRoom1");
    EXPECT_TRUE(MarkerOf("Level01", 32, 0, 1));
    EXPECT_FALSE(MarkerAt("Level03", 0, 64));

    ed.Click("ToggleDoorView");
    EXPECT_FALSE(MarkerAt("Level01", 32, 0));

    ed.Menu("Round64");
    EXPECT_EQ(List("DoorSelect")->Count(), 56);
    EXPECT_EQ(List("DoorSelect")->Item(55), "56");
    EXPECT_EQ(S().DoorX[55], 3 * 55 + 1);

    // Numbers of two digits, up to the last of Round 6's 56 doors.
    SetByte(rom::DoorLists[5].positionTableOffset + 2 * 11 + 1, 8);   // door 12: X 8, Y 1
    SetByte(rom::DoorLists[5].positionTableOffset + 2 * 55 + 1, 15);  // door 56: X 15, Y 1
    ed.Menu("Round64");
    ed.Click("ToggleDoorView");
    EXPECT_TRUE(MarkerOf("Level05", 0, 0, 12));
    EXPECT_TRUE(MarkerOf("Level08", 32, 0, 56));
    EXPECT_TRUE(MarkerOf("Level01", 32, 0, 1));
    EXPECT_FALSE(MarkerOf("Level05", 0, 0, 1));
}

TEST_F(Doors, MovesChangeTheChosenDoorWithinItsBounds) {
    const int table = rom::DoorLists[0].positionTableOffset;
    SetByte(table + 2, 14);   // door 2: Y above the level, as an image may hold
    SetByte(table + 4, 11);   // door 3: lowest row
    SetByte(table + 7, 255);  // door 4: last column
    ed.Menu("Round12");
    const rom::RomImage before = S().RomImage;
    for (const char* panel : {"Panel87", "Panel88", "Panel89", "Panel90"}) ed.Click(panel);
    EXPECT_EQ(FirstDifference(before, S().RomImage), -1);  // no door chosen yet

    ed.Click("ToggleDoorView");
    List("DoorSelect")->UserPick(0);
    ed.Click("Panel90");
    ed.Click("Panel88");
    EXPECT_EQ(S().RomImage[table + 1], 2);
    EXPECT_EQ(S().RomImage[table], 2);
    EXPECT_EQ(S().DoorX[0], 2);
    EXPECT_EQ(S().DoorY[0], 2);
    EXPECT_EQ(Differences(before, S().RomImage), 2);
    EXPECT_TRUE(MarkerOf("Level02", 0, 32, 1));  // the marker follows the door
    for (int k = 0; k < 4; ++k) ed.Click("Panel87");
    for (int k = 0; k < 4; ++k) ed.Click("Panel89");
    EXPECT_EQ(S().RomImage[table], 0);
    EXPECT_EQ(S().RomImage[table + 1], 0);

    List("DoorSelect")->UserPick(1);
    ed.Click("Panel88");
    EXPECT_EQ(S().RomImage[table + 2], 14);
    ed.Click("Panel87");
    EXPECT_EQ(S().RomImage[table + 2], 13);
    List("DoorSelect")->UserPick(2);
    ed.Click("Panel88");
    EXPECT_EQ(S().RomImage[table + 4], 11);
    List("DoorSelect")->UserPick(3);
    ed.Click("Panel90");
    EXPECT_EQ(S().RomImage[table + 7], 255);
    ed.Click("Panel89");
    EXPECT_EQ(S().RomImage[table + 7], 254);

    // A typed number that names no door leaves the door chosen before: the move acts on it alone.
    rom::RomImage want = S().RomImage;
    want[table + 7] = 255;
    List("DoorSelect")->setFocus();
    QTest::keyClick(List("DoorSelect"), Qt::Key_9);
    ed.Click("Panel90");
    EXPECT_EQ(FirstDifference(want, S().RomImage), -1);
    EXPECT_EQ(List("DoorSelect")->ItemIndex(), 3);
}

class Enemies : public Doors {
protected:
    int PresetAt(int preset) { return rom::EnemyPresetTableOffset + 2 * preset; }
};

TEST_F(Enemies, PlacementShowsAndWritesThePresetOfTheChosenColumn) {
    const int table = rom::Levels[5].enemyTableOffset;  // Round 2
    SetByte(PresetAt(50), 11);
    SetByte(PresetAt(50) + 1, 0x52);
    SetByte(PresetAt(45), 0);
    SetByte(PresetAt(45) + 1, 0x13);
    SetByte(table + 16 + 5, 3);
    ed.Menu("Round22");
    ed.Click("Panel3");
    const rom::RomImage before = S().RomImage;

    List("EnemyPosition")->UserPick(5);
    EXPECT_EQ(List("EnemyPreset")->ItemIndex(), 3);
    EXPECT_EQ(List("EnemyPreset")->Text(), "45");
    EXPECT_EQ(Caption("EnemyName"), "");  // type byte 0 names no enemy
    EXPECT_EQ(Caption("YCoordName"), "1");
    EXPECT_EQ(Caption("ItemName"), "?");
    EXPECT_EQ(FirstDifference(before, S().RomImage), -1);

    List("EnemyPosition")->UserPick(2);
    List("EnemyPreset")->UserPick(8);
    EXPECT_EQ(List("EnemyPreset")->Text(), "50");
    EXPECT_EQ(S().RomImage[table + 16 + 2], 8);
    EXPECT_EQ(Caption("EnemyName"), "Skeleton (Round 3)");
    EXPECT_EQ(Caption("YCoordName"), "5");
    EXPECT_EQ(Caption("ItemName"), "Pill");
    EXPECT_EQ(Differences(before, S().RomImage), 1);

    List("EnemyPreset")->UserPick(0);
    EXPECT_EQ(S().RomImage[table + 16 + 2], 0);
    EXPECT_EQ(Caption("EnemyName"), "No Enemy");
    EXPECT_EQ(Caption("YCoordName"), "Not Here");
    EXPECT_EQ(Caption("ItemName"), "No Item");

    // Typed text that is no entry writes nothing; an entry's text chooses it.
    List("EnemyPreset")->UserType("5O");
    EXPECT_EQ(S().RomImage[table + 16 + 2], 0);
    List("EnemyPreset")->UserType("50");
    EXPECT_EQ(S().RomImage[table + 16 + 2], 8);

    // Scrolling shows the preset at the same letter of the new window.
    SetByte(table + 18 + 2, 1);
    ed.Click("Panel2");
    EXPECT_EQ(List("EnemyPreset")->ItemIndex(), 1);
    EXPECT_EQ(Caption("EnemyName"), rom::EnemyNameOfTypeByte(S().RomImage[PresetAt(43)]));
}

// Typing into "Preset" or "Position" is one edit: the presets that "3" and "30" name on the way
// to "300" are never placed, and a letter that names no position keeps the one chosen, its preset
// and its names on screen and in the image alike.
TEST_F(Enemies, TypedTextThatNamesNoEntryKeepsThePositionAndItsPreset) {
    const int table = rom::Levels[0].enemyTableOffset;  // Round 1
    SetByte(table, 8);
    ed.Menu("Round12");
    List("EnemyPosition")->UserPick(0);
    ASSERT_EQ(List("EnemyPosition")->Text(), "A");
    ASSERT_EQ(List("EnemyPreset")->Item(31), "30");
    const int preset = List("EnemyPreset")->ItemIndex();
    const std::vector<std::string> names = {Caption("EnemyName"), Caption("YCoordName"), Caption("ItemName")};
    const rom::RomImage before = S().RomImage;
    for (const auto& [list, typed] : {std::pair{"EnemyPreset", "300"}, std::pair{"EnemyPosition", "b"}}) {
        SCOPED_TRACE(typed);
        testing_support::TypeInto(List(list), typed);
        QTest::keyClick(List(list), Qt::Key_Tab);
        EXPECT_EQ(FirstDifference(before, S().RomImage), -1);
        EXPECT_EQ(List("EnemyPosition")->Text(), "A");
        EXPECT_EQ(List("EnemyPreset")->ItemIndex(), preset);
        EXPECT_EQ((std::vector<std::string>{Caption("EnemyName"), Caption("YCoordName"), Caption("ItemName")}), names);
    }
    // The next preset down is placed at A, and only there.
    List("EnemyPreset")->setFocus();
    QTest::keyClick(List("EnemyPreset"), Qt::Key_Down);
    EXPECT_EQ(List("EnemyPreset")->ItemIndex(), preset + 1);
    EXPECT_EQ(Differences(before, S().RomImage), 1);
    EXPECT_EQ(S().RomImage[table], 9);
}

TEST_F(Enemies, NothingIsReadOrWrittenOutsideTheRoundsTable) {
    // No letter chosen yet: a preset choice shows its names and writes nowhere.
    ed.Menu("Round12");
    const rom::RomImage before = S().RomImage;
    List("EnemyPreset")->UserPick(4);
    EXPECT_EQ(FirstDifference(before, S().RomImage), -1);

    // A byte past the round's list shows no entry and leaves captions and image alone.
    const int table8 = rom::Levels[31].enemyTableOffset;
    SetByte(table8 + 1, 60);
    ed.Menu("Round84");
    List("EnemyPosition")->UserPick(0);
    const std::string name = Caption("EnemyName");
    const rom::RomImage round8 = S().RomImage;
    List("EnemyPosition")->UserPick(1);
    EXPECT_EQ(List("EnemyPreset")->ItemIndex(), -1);
    EXPECT_EQ(Caption("EnemyName"), name);
    EXPECT_EQ(FirstDifference(round8, S().RomImage), -1);

    // Rooms have no table: "No Enemy" alone, shown and never written.
    ed.Menu("Round3SphinxRoom1");
    EXPECT_EQ(List("EnemyPreset")->Count(), 1);
    const rom::RomImage room = S().RomImage;
    List("EnemyPreset")->UserPick(0);
    List("EnemyPosition")->UserPick(3);
    ed.Click("Panel6");
    EXPECT_EQ(List("EnemyPreset")->ItemIndex(), 0);
    EXPECT_EQ(Caption("EnemyName"), "No Enemy");
    EXPECT_EQ(Caption("YCoordName"), "Not Here");
    EXPECT_EQ(FirstDifference(room, S().RomImage), -1);
}

// The sprite workshop stands in as a field with one coloured dot at the sprite's origin.
class Overlay : public Enemies {
protected:
    struct Call { int sheet, sprite, editMode; };
    std::vector<Call> calls;
    ui::TBitmap field{512, 512};
    static ui::TColor Dot(int sheet, int sprite) { return 0x010100u * static_cast<unsigned>(sheet + 1) + static_cast<unsigned>(sprite); }

    void UseStandIn(bool throws = false) {
        ed.Window().Levels->Links().DrawWorkshopSprite = [this, throws](int sheet, int sprite) -> const ui::TBitmap* {
            calls.push_back({sheet, sprite, S().EditMode});
            // The workshop moves to the sheet's own CHR and palette sets.
            S().TileSetOffset = 0x20010;
            S().PaletteSetOffset = 0x1AEEA;
            if (throws) throw std::runtime_error("no sprite");
            field.Canvas().BrushColor = ui::clMaroon;
            field.Canvas().FillRect({0, 0, 512, 512});
            field.Canvas().BrushColor = Dot(sheet, sprite);
            field.Canvas().FillRect({256, 256, 258, 258});
            return &field;
        };
    }
    // Puts two enemies in the view of `round` at scroll 0, from the round's first two presets;
    // every other preset names another enemy, so that a preset read from another round's range
    // draws a sprite of its own.
    void PlaceEnemies(const rom::Level& round = rom::Levels[0]) {
        for (int preset = 0; preset < rom::EnemyPresetCount; ++preset) {
            SetByte(PresetAt(preset), 5);  // an alligator in row 3 carrying a pill
            SetByte(PresetAt(preset) + 1, 0x32);
        }
        const int table = round.enemyTableOffset;
        for (int k = 0; k < 256; ++k) SetByte(table + k, 0);
        SetByte(table + 0, 1);  // the round's first preset: a dog in row 0 carrying a heart
        SetByte(PresetAt(round.firstPreset), 1);
        SetByte(PresetAt(round.firstPreset) + 1, 0x01);
        SetByte(table + 3, 2);  // its second: a type of no enemy in row 2 carrying "?"
        SetByte(PresetAt(round.firstPreset + 1), 0);
        SetByte(PresetAt(round.firstPreset + 1) + 1, 0x27);
    }
};

// Every round draws the enemies of its own presets, its first preset being named by 1.
TEST_F(Overlay, DrawsEachEnemyAndItemOfTheRoundsPresetsWhereItStands) {
    UseStandIn();
    for (int row = 0; row < rom::LevelCount; ++row) {
        const rom::Level& round = rom::Levels[static_cast<std::size_t>(row)];
        if (!round.isRound()) continue;
        SCOPED_TRACE(LevelItem(row));
        PlaceEnemies(round);
        ed.Menu(LevelItem(row));
        const ui::TColor untouched = Pixel("Level01", 40, 200);
        const rom::RomImage before = S().RomImage;
        calls.clear();
        ed.Click("ToggleEnemyView");
        EXPECT_EQ(Pixel("Level01", 16, 16), Dot(2, 3));
        EXPECT_EQ(Pixel("Level01", 22, 10), Dot(0, 44));
        EXPECT_EQ(Pixel("Level02", 54, 74), Dot(0, 45));
        EXPECT_EQ(Pixel("Level01", 40, 200), untouched);  // the maroon ground lets the level show
        ASSERT_EQ(calls.size(), 3u);
        EXPECT_EQ(calls[0].sheet, 2);
        EXPECT_EQ(calls[0].sprite, 3);
        EXPECT_EQ(calls[1].sprite, 44);
        EXPECT_EQ(calls[2].sprite, 45);  // the "?" of the type that names no enemy; no sprite for the enemy
        for (const Call& c : calls) EXPECT_EQ(c.editMode, 6);
        EXPECT_EQ(S().EditMode, 2);
        EXPECT_EQ(S().TileSetOffset, round.tileSetOffset());
        EXPECT_EQ(S().PaletteSetOffset, round.paletteSetOffset());
        EXPECT_EQ(S().ColumnEnemyRow, 2);
        EXPECT_EQ(FirstDifference(before, S().RomImage), -1);

        // Scrolled on, the enemies leave the window; rooms have none.
        calls.clear();
        ed.Click("Panel3");
        EXPECT_TRUE(calls.empty());
        ed.Menu(LevelItem(row + 1));
        EXPECT_TRUE(calls.empty());
        ed.Click("ToggleEnemyView");
        ed.Menu(LevelItem(row));
        EXPECT_TRUE(calls.empty());
    }
}

// A sprite met again in one pass is drawn from its first drawing, and the workshop still ends
// on the sprite drawn last.
TEST_F(Overlay, ASpriteMetAgainIsDrawnOnceAndTheWorkshopEndsOnTheLast) {
    PlaceEnemies();
    SetByte(rom::Levels[0].enemyTableOffset + 3, 0);
    SetByte(rom::Levels[0].enemyTableOffset + 2, 3);  // preset 2: another dog, in row 1, no item
    SetByte(PresetAt(2), 1);
    SetByte(PresetAt(2) + 1, 0x10);
    UseStandIn();
    ed.Menu("Round12");
    ed.Click("ToggleEnemyView");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ((std::pair{calls[0].sheet, calls[0].sprite}), (std::pair{2, 3}));
    EXPECT_EQ((std::pair{calls[1].sheet, calls[1].sprite}), (std::pair{0, 44}));
    EXPECT_EQ((std::pair{calls[2].sheet, calls[2].sprite}), (std::pair{2, 3}));  // back to the dog
    EXPECT_EQ(calls[2].editMode, 6);
    EXPECT_EQ(Pixel("Level01", 16, 16), Dot(2, 3));
    EXPECT_EQ(Pixel("Level01", 22, 10), Dot(0, 44));
    EXPECT_EQ(Pixel("Level02", 16, 48), Dot(2, 3));
    EXPECT_EQ(S().EditMode, 2);
    EXPECT_EQ(S().TileSetOffset, rom::Levels[0].tileSetOffset());
}

TEST_F(Overlay, LevelStateComesBackWhenTheWorkshopFails) {
    PlaceEnemies();
    UseStandIn(true);
    ed.Menu("Round12");
    ed.Click("ToggleEnemyView");
    EXPECT_EQ(ed.errors.size(), 1u);
    EXPECT_EQ(S().EditMode, 2);
    EXPECT_EQ(S().DrawingLevelView, 0);
    EXPECT_EQ(S().TileSetOffset, rom::Levels[0].tileSetOffset());
    EXPECT_EQ(S().PaletteSetOffset, rom::Levels[0].paletteSetOffset());

    // Without a workshop to draw with, the view still draws and nothing is left changed.
    ed.Window().Levels->Links().DrawWorkshopSprite = nullptr;
    ed.Click("Panel2");
    EXPECT_EQ(ed.errors.size(), 1u);
    EXPECT_EQ(S().EditMode, 2);
}

}  // namespace

namespace {

// With the sprite workshop itself: the item drawn last lies over the level where its sprite
// has pixels, and the workshop stays on the sheet and sprite drawn last.
TEST_F(Overlay, TheWorkshopDrawsTheSprites) {
    PlaceEnemies();
    ed.Menu("Round12");
    ed.Click("ToggleEnemyView");
    EXPECT_EQ(S().EditMode, 2);
    EXPECT_EQ(S().TileSetOffset, rom::Levels[0].tileSetOffset());
    EXPECT_EQ(S().PaletteSetOffset, rom::Levels[0].paletteSetOffset());
    EXPECT_EQ(List("SpriteSheet")->ItemIndex(), 0);
    EXPECT_EQ(List("SpriteNumber")->Text(), "45");  // the "?" in Level02, the last sprite drawn

    const ui::TBitmap& field = Image("SpriteField")->Picture();
    const levels::Point at = levels::ItemOverlayAt(1, 2);
    int drawn = 0, wrong = 0;
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 64; ++x) {
            const int fx = x - at.x, fy = y - at.y;
            if (fx < 0 || fy < 0 || fx > 510 || fy > 510 || field.Pixel(fx, fy) == ui::clMaroon) continue;
            ++drawn;
            wrong += Pixel("Level02", x, y) != field.Pixel(fx, fy);
        }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
