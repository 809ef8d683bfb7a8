/*
 * Checks the arithmetic that turns level data into places on screen and places in the level back
 * into ROM offsets. Most tests are a table of inputs with hand-written results and a loop that
 * calls the function on each row, so a new case is a new row. The ROM tables are checked in two
 * ways: by relations between neighbouring entries, and by literal constants for each level. The
 * two support each other, since a relation can hold while all its members are shifted together,
 * and a literal can be mistyped. Nothing is carried from one test to the next.
 */
#include <array>
#include <iterator>

#include <gtest/gtest.h>

#include "levels/DoorwayLists.h"
#include "levels/LevelRules.h"
#include "rom/AreaTable.h"
#include "rom/DoorTable.h"
#include "rom/EnemyNames.h"
#include "rom/LevelTable.h"

using namespace levels;

namespace {

// The sum of scroll and delta is clamped to 0..max: 8 - 16 gives 0 and 232 + 16 gives 240. Deltas
// of 10000 either way show that a step far past an end lands on that end. With a maximum of 0, as
// single-screen rooms have, no delta moves the level.
TEST(LevelRules, ScrollStopsAtBothEnds) {
    struct Row { int scroll, delta, max, want; };
    const Row rows[] = {
        {0, 2, 240, 2},      {0, -2, 240, 0},       {8, -16, 240, 0},   {232, 16, 240, 240}, {240, 2, 240, 240},
        {100, 10000, 240, 240}, {100, -10000, 240, 0}, {16, -2, 240, 14}, {0, 16, 0, 0},       {0, -10000, 0, 0},
        {0, 10000, 0, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(ScrollLevel(r.scroll, r.delta, r.max), r.want) << r.scroll << " " << r.delta;
}

// Images are numbered from 1 and each takes two bytes, column first and attribute second. The
// offset is data + scroll + 2 * (image - 1), plus 1 for the attribute. Image 8 at scroll 16 gives
// 0xA00 + 0x10 + 14 = 0xA1E. At scroll 240 its attribute byte is 0xAFF, the last of the 256 bytes
// that start at 0xA00.
TEST(LevelRules, PlacementWritesTheColumnOrTheAttributeByteOfTheImagesPosition) {
    struct Row { int data, scroll, image; bool attributes; int want; };
    const Row rows[] = {
        {0xA00, 0, 3, false, 0xA04}, {0xA00, 0, 3, true, 0xA05}, {0xA00, 16, 1, false, 0xA10},
        {0xA00, 16, 8, false, 0xA1E}, {0xA00, 240, 8, true, 0xAFF},
    };
    for (const Row& r : rows) EXPECT_EQ(PlacementOffset(r.data, r.scroll, r.image, r.attributes), r.want);
}

TEST(LevelRules, AttributeBytesGiveEachBlockItsQuadrantsSubPalette) {
    struct Row { int byte; std::array<int, 4> want; };  // TL, TR, BL, BR
    // Two bits per quadrant, lowest pair first, with 1 added because sub-palettes count from 1.
    // 0xE4 is 11 10 01 00 in binary, so the top left reads 0 and gives 1, and the bottom right
    // reads 3 and gives 4. 0x1B holds the same pairs reversed, which catches a wrong bit order
    // that 0x00 and 0xFF would let through.
    const Row rows[] = {{0xE4, {1, 2, 3, 4}}, {0x1B, {4, 3, 2, 1}}, {0x00, {1, 1, 1, 1}}, {0xFF, {4, 4, 4, 4}}};
    for (const Row& r : rows)
        for (int q = 0; q < 4; ++q) EXPECT_EQ(SubPaletteNumber(r.byte, q), r.want[static_cast<std::size_t>(q)]) << r.byte;

    // Blocks run down the left column, 0 to 11, then down the right, 12 to 23, while one attribute
    // byte covers a square of two by two blocks. Block 23 is row 11 of the right column: 11 / 2
    // gives byte 5, the odd row makes it a bottom quadrant, and its cell at 32 pixels a block is
    // (32, 352).
    struct Block { int block, byte, quadrant; Point cell; };
    const Block blocks[] = {
        {0, 0, TopLeft, {0, 0}},         {1, 0, BottomLeft, {0, 32}},   {12, 0, TopRight, {32, 0}},
        {13, 0, BottomRight, {32, 32}},  {10, 5, TopLeft, {0, 320}},    {23, 5, BottomRight, {32, 352}},
    };
    for (const Block& b : blocks) {
        EXPECT_EQ(AttributeByteOfBlock(b.block), b.byte) << b.block;
        EXPECT_EQ(QuadrantOfBlock(b.block), b.quadrant) << b.block;
        EXPECT_EQ(BlockCell(b.block, 32), b.cell) << b.block;
    }
}

// Right and bottom edges are exclusive and fall one pixel short of the pitch, which leaves the
// seam between neighbours. Block 23 starts at (32, 352), so its tile 3 at size 16 starts at (48,
// 368) and ends at 63 and 383, not 64 and 384. Markers are 7 pixels wide in 32-pixel blocks,
// swatches 15 on a 16-pixel pitch.
TEST(LevelRules, TilesSwatchesAndMarkersLeaveTheirSeams) {
    struct Row { Rect got, want; };
    const Row rows[] = {
        {TileRect(BlockCell(23, 32), 3, 16), {48, 368, 63, 383}},  // last tile of a level position
        {TileRect(BlockCell(0, 16), 0, 8), {0, 0, 7, 7}},          // picker: 7 x 7 on an 8-pixel pitch
        {TileRect(BlockCell(12, 16), 0, 8), {16, 0, 23, 7}},
        {TileRect(BlockCell(23, 16), 3, 8), {24, 184, 31, 191}},
        {MarkerRect(5, TopLeft), {0, 320, 7, 327}},    {MarkerRect(5, TopRight), {32, 320, 39, 327}},
        {MarkerRect(5, BottomLeft), {0, 352, 7, 359}}, {MarkerRect(5, BottomRight), {32, 352, 39, 359}},
        {SwatchRect(0, TopLeft), {0, 0, 15, 15}},      {SwatchRect(5, BottomRight), {16, 176, 31, 191}},
    };
    for (const Row& r : rows) EXPECT_EQ(r.got, r.want);
}

// The left edge is n % 18 * 48, so 101, the twelfth image of its row, stands at 11 * 48 = 528. The
// tops follow no single pitch: the steps between rows are 212, 213, 209, 210 and 210. The last row
// even has two tops, 1059 up to image 97 and 1061 from 98 on, so a formula of row times height
// would not pass. Numbers below 10 are padded to two digits, and 101 keeps its three.
TEST(LevelRules, PickerImagesStandInRowsOfEighteen) {
    struct Row { int n; int left, top; const char* name; const char* pick; };
    const Row rows[] = {
        {0, 0, 5, "Column00", "00"},       {17, 816, 5, "Column17", "17"},   {18, 0, 217, "Column18", "18"},
        {53, 816, 430, "Column53", "53"},  {54, 0, 639, "Column54", "54"},   {89, 816, 849, "Column89", "89"},
        {97, 336, 1059, "Column97", "97"}, {98, 384, 1061, "Column98", "98"}, {101, 528, 1061, "Column101", "101"},
        {7, 336, 5, "Column07", "07"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(PickerLeft(r.n), r.left) << r.n;
        EXPECT_EQ(PickerTop(r.n), r.top) << r.n;
        EXPECT_EQ(PickerName(r.n), r.name);
        EXPECT_EQ(PickText(r.n), r.pick);
    }
}

// Rooms share their area's pictures, so a room's code such as 5 or 27 gives the counts of its
// whole area. Codes that belong to no level, among them 3, 15 and -1, give -1 for both counts,
// which keeps them apart from a real count.
TEST(LevelRules, PickerCountsByAreaCode) {
    struct Row { int code, columns, sets; };
    const Row rows[] = {{2, 98, 70},  {5, 20, 13},  {9, 101, 39}, {27, 11, 11}, {36, 11, 12}, {43, 15, 19},
                        {49, 4, 4},   {52, 102, 87}, {58, 16, 6},  {61, 59, 56}, {68, 12, 22}, {3, -1, -1},
                        {-1, -1, -1}, {15, -1, -1}};
    for (const Row& r : rows) {
        EXPECT_EQ(PickerCount(r.code, false), r.columns) << r.code;
        EXPECT_EQ(PickerCount(r.code, true), r.sets) << r.code;
    }
}

// Counts the rounds listed before l, which for a round is its index from 0. The entry is
// recognised by address, so l has to be a reference into rom::Levels: a copy would never match and
// would return the total number of rounds.
int RoundOf(const rom::Level& l) {
    int round = 0;
    for (const rom::Level& other : rom::Levels) {
        if (&other == &l) return round;
        // isRound() adds 1 for a round and 0 for a room, so rooms in between do not move the
        // index.
        round += other.isRound();
    }
    return round;
}

// Each level's tables lie where its area's do, back to back: columns right after the blocks,
// level data right after the columns, attribute sets after the last room's level data.
TEST(LevelRules, LevelTableAgreesWithTheAreaTable) {
    for (const rom::Level& l : rom::Levels) {
        // Reset for each level, so that an area found for the previous one can't stand in for a
        // missing match.
        const rom::Area* area = nullptr;
        for (const rom::Area& a : rom::Areas)
            if (a.blockTableOffset == l.blockTableOffset()) area = &a;
        // An ASSERT rather than an EXPECT, because the lines below dereference area and the test
        // has to end here if none was found.
        ASSERT_NE(area, nullptr) << l.areaCode;
        EXPECT_EQ(area->columnTableOffset(), l.columnTableOffset()) << l.areaCode;
        EXPECT_EQ(area->columnCount, l.columnCount()) << l.areaCode;
        EXPECT_EQ(area->tileSetOffset(), l.tileSetOffset()) << l.areaCode;
        EXPECT_EQ(area->paletteSetOffset(), l.paletteSetOffset()) << l.areaCode;
        // Steps back from a room's own 16 bytes to those of the first room in its area. Code 7 is
        // room 4, so 0x5A32 - 3 * 16 gives 0x5A02. A round has room index 0 and its offset stays
        // as it is.
        const int firstRoomData = l.levelDataOffset() - 16 * (l.roomIndex > 0 ? l.roomIndex - 1 : 0);
        // A column takes 24 bytes. For code 2, 0xD0 + 24 * 98 = 0xA00, just where its level data
        // begins.
        EXPECT_EQ(l.columnTableOffset() + 24 * l.columnCount(), firstRoomData) << l.areaCode;
        int rooms = 0;
        // Rooms of one area are known by their shared column table, and the level counts itself.
        // For a round the sum stays 0 and is not used.
        for (const rom::Level& other : rom::Levels) rooms += !l.isRound() && other.columnTableOffset() == l.columnTableOffset();
        // A round's level data fills 0x100 bytes, a room's 16. The four rooms from code 4 to 7 put
        // the attribute sets at 0x5A02 + 64 = 0x5A42.
        EXPECT_EQ(l.attributeTableOffset(), firstRoomData + (l.isRound() ? 0x100 : 16 * rooms)) << l.areaCode;
        EXPECT_EQ(l.scrollMax(), l.isRound() ? 240 : 0);
        // Rounds have enemy tables 0x100 apart in menu order, so code 21, round index 2, gives
        // 0x1EFB9. Rooms have none and hold -1.
        EXPECT_EQ(l.enemyTableOffset, l.isRound() ? 0x1EDB9 + 0x100 * (l.firstPreset < 0 ? 0 : RoundOf(l)) : -1);
        // One entry per round, indexed by RoundOf, so the list has to grow along with the rounds
        // in rom::Levels. Rooms don't index it, as the condition below takes -1 for them first.
        constexpr int firstPresets[] = {0, 43, 86, 119, 164, 183, 211, 271};
        EXPECT_EQ(l.firstPreset, l.isRound() ? firstPresets[RoundOf(l)] : -1) << l.areaCode;
    }
}

// Every level's constants, written out entry by entry in menu order: a row that takes the
// wrong area, room place or preset fails here.
TEST(LevelRules, EveryLevelGivesTheConstantsOfItsEntry) {
    // Area code, room place, first preset, enemy table, block table, tile set, palette set,
    // column table, attribute table, columns, attribute sets, level data, scroll maximum.
    using Row = std::array<int, 13>;
    // Rows of one area differ only in area code, room place and level data, the last rising by 16
    // from room to room. The order has to be that of rom::Levels, since rows are matched by index
    // and not by code.
    const Row rows[] = {
        {2, 0, 0, 0x1EDB9, 0x10, 0x37010, 0x1B0F7, 0xD0, 0xB00, 98, 70, 0xA00, 240},
        {4, 1, -1, -1, 0x5712, 0x29010, 0x1AF03, 0x5822, 0x5A42, 20, 13, 0x5A02, 0},
        {5, 2, -1, -1, 0x5712, 0x29010, 0x1AF03, 0x5822, 0x5A42, 20, 13, 0x5A12, 0},
        {6, 3, -1, -1, 0x5712, 0x29010, 0x1AF03, 0x5822, 0x5A42, 20, 13, 0x5A22, 0},
        {7, 4, -1, -1, 0x5712, 0x29010, 0x1AF03, 0x5822, 0x5A42, 20, 13, 0x5A32, 0},
        {9, 0, 43, 0x1EEB9, 0xCA4, 0x21010, 0x1AF1C, 0xD34, 0x17AC, 101, 39, 0x16AC, 240},
        {11, 1, -1, -1, 0x5A90, 0x2B010, 0x1AF35, 0x5B54, 0x5D14, 16, 12, 0x5CD4, 0},
        {12, 2, -1, -1, 0x5A90, 0x2B010, 0x1AF35, 0x5B54, 0x5D14, 16, 12, 0x5CE4, 0},
        {13, 3, -1, -1, 0x5A90, 0x2B010, 0x1AF35, 0x5B54, 0x5D14, 16, 12, 0x5CF4, 0},
        {14, 4, -1, -1, 0x5A90, 0x2B010, 0x1AF35, 0x5B54, 0x5D14, 16, 12, 0x5D04, 0},
        {21, 0, 86, 0x1EFB9, 0x1896, 0x23010, 0x1AF4E, 0x1996, 0x21FE, 79, 23, 0x20FE, 240},
        {24, 1, -1, -1, 0x5D5C, 0x2D010, 0x1AF67, 0x5DE4, 0x5F2C, 11, 11, 0x5EEC, 0},
        {25, 2, -1, -1, 0x5D5C, 0x2D010, 0x1AF67, 0x5DE4, 0x5F2C, 11, 11, 0x5EFC, 0},
        {26, 3, -1, -1, 0x5D5C, 0x2D010, 0x1AF67, 0x5DE4, 0x5F2C, 11, 11, 0x5F0C, 0},
        {27, 4, -1, -1, 0x5D5C, 0x2D010, 0x1AF67, 0x5DE4, 0x5F2C, 11, 11, 0x5F1C, 0},
        {30, 0, 119, 0x1F0B9, 0x2288, 0x23010, 0x1AF80, 0x2328, 0x2BF0, 83, 36, 0x2AF0, 240},
        {33, 1, -1, -1, 0x5F6E, 0x2F010, 0x1AF99, 0x6036, 0x617E, 11, 12, 0x613E, 0},
        {34, 2, -1, -1, 0x5F6E, 0x2F010, 0x1AF99, 0x6036, 0x617E, 11, 12, 0x614E, 0},
        {35, 3, -1, -1, 0x5F6E, 0x2F010, 0x1AF99, 0x6036, 0x617E, 11, 12, 0x615E, 0},
        {36, 4, -1, -1, 0x5F6E, 0x2F010, 0x1AF99, 0x6036, 0x617E, 11, 12, 0x616E, 0},
        {39, 0, 164, 0x1F1B9, 0x2CC8, 0x25010, 0x1AFB2, 0x2D80, 0x3288, 43, 32, 0x3188, 240},
        {41, 1, -1, -1, 0x61C6, 0x31010, 0x1AFCB, 0x6342, 0x64DA, 15, 19, 0x64AA, 0},
        {42, 2, -1, -1, 0x61C6, 0x31010, 0x1AFCB, 0x6342, 0x64DA, 15, 19, 0x64BA, 0},
        {43, 3, -1, -1, 0x61C6, 0x31010, 0x1AFCB, 0x6342, 0x64DA, 15, 19, 0x64CA, 0},
        {46, 0, 183, 0x1F2B9, 0x3348, 0x25010, 0x1AFE4, 0x33F0, 0x3A00, 54, 26, 0x3900, 240},
        {49, 1, -1, -1, 0x654C, 0x2F010, 0x1AFFD, 0x6590, 0x6600, 4, 4, 0x65F0, 0},
        {52, 0, 211, 0x1F3B9, 0x4010, 0x27010, 0x1B016, 0x4084, 0x4B14, 102, 87, 0x4A14, 240},
        {55, 1, -1, -1, 0x6618, 0x33010, 0x1B02F, 0x66C8, 0x6888, 16, 6, 0x6848, 0},
        {56, 2, -1, -1, 0x6618, 0x33010, 0x1B02F, 0x66C8, 0x6888, 16, 6, 0x6858, 0},
        {57, 3, -1, -1, 0x6618, 0x33010, 0x1B02F, 0x66C8, 0x6888, 16, 6, 0x6868, 0},
        {58, 4, -1, -1, 0x6618, 0x33010, 0x1B02F, 0x66C8, 0x6888, 16, 6, 0x6878, 0},
        {61, 0, 271, 0x1F4B9, 0x4D1E, 0x27010, 0x1B048, 0x4F3A, 0x55C2, 59, 56, 0x54C2, 240},
        {64, 1, -1, -1, 0x68AC, 0x35010, 0x1B061, 0x697C, 0x6AEC, 12, 22, 0x6A9C, 0},
        {65, 2, -1, -1, 0x68AC, 0x35010, 0x1B061, 0x697C, 0x6AEC, 12, 22, 0x6AAC, 0},
        {66, 3, -1, -1, 0x68AC, 0x35010, 0x1B061, 0x697C, 0x6AEC, 12, 22, 0x6ABC, 0},
        {67, 4, -1, -1, 0x68AC, 0x35010, 0x1B061, 0x697C, 0x6AEC, 12, 22, 0x6ACC, 0},
        {68, 5, -1, -1, 0x68AC, 0x35010, 0x1B061, 0x697C, 0x6AEC, 12, 22, 0x6ADC, 0},
    };
    // Has to stop the test on a mismatch, because the loop takes its bound from rom::Levels and
    // would read past the end of rows if that table were longer.
    ASSERT_EQ(std::size(rows), rom::Levels.size());
    for (std::size_t i = 0; i < rom::Levels.size(); ++i) {
        const rom::Level& l = rom::Levels[i];
        // The values stand in the order named above Row. All are plain ints, so two swapped here
        // would still compile and show only as a failed comparison.
        const Row got{l.areaCode, l.roomIndex, l.firstPreset, l.enemyTableOffset, l.blockTableOffset(),
                      l.tileSetOffset(), l.paletteSetOffset(), l.columnTableOffset(), l.attributeTableOffset(),
                      l.columnCount(), l.attributeSetCount(), l.levelDataOffset(), l.scrollMax()};
        EXPECT_EQ(got, rows[i]) << "row " << i;
    }
}

// The door list of every level's own code is walked through the level pages; a code of no level
// finds none.
TEST(LevelRules, DoorListsByAreaCodeAndTheirPlaceInTheTables) {
    for (int code : {0, 3, 15, 44, 69}) EXPECT_EQ(rom::DoorListByAreaCode(code), nullptr) << code;
    // Position lists each end in a byte of no list; destination lists are back to back; room
    // lists too, except two loose bytes after Round 1's.
    int doors = 0;
    // Compares each list with its successor, hence the bound of i + 1. The last list has no
    // successor, so its doors are added after the loop.
    for (std::size_t i = 0; i + 1 < rom::DoorLists.size(); ++i) {
        const rom::DoorList& a = rom::DoorLists[i];
        const rom::DoorList& b = rom::DoorLists[i + 1];
        // A door takes two bytes in each of the three tables. Only the position table has the
        // extra closing byte, so the + 1 belongs on this line alone.
        EXPECT_EQ(b.positionTableOffset, a.positionTableOffset + 2 * a.doorCount + 1) << i;
        EXPECT_EQ(b.destinationTableOffset, a.destinationTableOffset + 2 * a.doorCount) << i;
        EXPECT_EQ(b.roomTableOffset, a.roomTableOffset + 2 * a.doorCount + (i == 0 ? 2 : 0)) << i;
        doors += a.doorCount;
    }
    EXPECT_EQ(doors + rom::DoorLists.back().doorCount, 164);
    EXPECT_EQ(rom::DoorLists.back().roomTableOffset + 8, 0x9D08);
}

TEST(LevelRules, DoorMarkersStandInTheWindowOfTheirRoom) {
    struct Window { int code, offset; };
    // A room's window starts at 16 * (room place - 1): code 68 is room 5 and gives 64. Rounds give
    // 0, and so does 999, a code of no level.
    const Window windows[] = {{2, 0},  {4, 0},   {5, 16},  {6, 32},  {7, 48},  {12, 16}, {43, 32},
                              {49, 0}, {58, 48}, {64, 0},  {67, 48}, {68, 64}, {61, 0},  {999, 0}};
    for (const Window& w : windows) EXPECT_EQ(DoorWindowOffset(w.code), w.offset) << w.code;

    // A window is 16 columns wide and a position outside it has no marker: with start 16, x 15 and
    // x 32 give none while 16 and 31 do. Inside, each image holds two columns and y counts from 1.
    // For x 31 and y 11, the distance 15 gives image 15 / 2 + 1 = 8, an odd column at 32, and a
    // top of 10 * 32 = 320. A y of 0 is not rejected but gives -32, above the image.
    struct Door { int x, y, start; std::optional<MarkerPlace> want; };
    const Door doors[] = {
        {16, 1, 16, MarkerPlace{1, {0, 0}}},    {31, 11, 16, MarkerPlace{8, {32, 320}}}, {15, 1, 16, std::nullopt},
        {32, 1, 16, std::nullopt},              {255, 3, 240, MarkerPlace{8, {32, 64}}}, {5, 0, 0, MarkerPlace{3, {32, -32}}},
        {4, 12, 0, MarkerPlace{3, {0, 352}}},
    };
    for (const Door& d : doors) EXPECT_EQ(DoorMarkerPlace(d.x, d.y, d.start), d.want) << d.x << " " << d.y;
}

TEST(LevelRules, EnemyPresetsNamesAndSprites) {
    struct Length { int first, length; };
    // A list runs for 128 presets but is cut at preset 322: from 211 it has 111 left, and from 271
    // it has 51. A first preset of -1, which rooms carry, gives an empty list.
    const Length lengths[] = {{0, 128}, {43, 128}, {164, 128}, {183, 128}, {211, 111}, {271, 51}, {-1, 0}};
    for (const Length& l : lengths) EXPECT_EQ(PresetListLength(l.first), l.length) << l.first;

    struct Type { int typeByte; const char* name; std::optional<WorkshopSprite> sprite; };
    // Every enemy type, by its type byte, then bytes that name no enemy.
    const Type types[] = {
        {1, "Human-Headed Dog (Round 1)", WorkshopSprite{2, 3}},
        {2, "Possessed Student (Round 1)", WorkshopSprite{2, 4}},
        {3, "Dangling Legs (Round 1)", WorkshopSprite{2, 0}},
        {4, "Walking Eyeball (Round 1)", WorkshopSprite{2, 10}},
        {5, "Alligator (Round 2)", WorkshopSprite{7, 7}},
        {6, "Pod (Round 2)", WorkshopSprite{7, 0}},
        {7, "Puke Mouth (Round 2)", WorkshopSprite{7, 5}},
        {8, "Fish Person (Round 2)", WorkshopSprite{7, 3}},
        {9, "Floating Bat Ghost (Round 3)", WorkshopSprite{9, 5}},
        {10, "Umbrella (Round 3)", WorkshopSprite{9, 0}},
        {11, "Skeleton (Round 3)", WorkshopSprite{9, 4}},
        {12, "Stalagtite (Round 3)", WorkshopSprite{9, 7}},
        {13, "Snake (Round 4)", WorkshopSprite{11, 2}},
        {14, "Walking Scorpion (Round 4)", WorkshopSprite{11, 7}},
        {15, "Crocodile(Round 4)", WorkshopSprite{11, 0}},
        {16, "? (Round ?)", WorkshopSprite{0, 45}},
        {17, "Shark (Round 5)", WorkshopSprite{13, 4}},
        {18, "Sea Serpent (Round 5)", WorkshopSprite{13, 0}},
        {19, "Dead Fish (Round 5)", WorkshopSprite{13, 7}},
        {20, "Table (Round 6)", WorkshopSprite{15, 2}},
        {21, "Chair (Round 6)", WorkshopSprite{15, 3}},
        {22, "Rain (Round 6)", WorkshopSprite{15, 0}},
        {23, "Pants (Round 6)", WorkshopSprite{16, 0}},
        {24, "Spectre (Round 7)", WorkshopSprite{18, 8}},
        {25, "Head-Changer (Round 7)", WorkshopSprite{18, 4}},
        {26, "Fencer (Round 7)", WorkshopSprite{18, 2}},
        {27, "Imp (Round 7)", WorkshopSprite{18, 0}},
        {28, "Firecracker (Round 8)", WorkshopSprite{20, 0}},
        {29, "Witch (Round 8)", WorkshopSprite{20, 2}},
        {30, "Constellation(A) (Round 8)", WorkshopSprite{20, 7}},
        {31, "Constellation(B) (Round 8)", WorkshopSprite{20, 9}},
        {32, "Constellation(C) (Round 8)", WorkshopSprite{20, 11}},
        {33, "Teleporting Skeleton (Round 3)", WorkshopSprite{9, 3}},
        {34, "Stationary Scorpion (Round 4)", WorkshopSprite{11, 8}},
        {35, "Drip (Round 2)", WorkshopSprite{8, 10}},
        {36, "Moving Block (Round 4)", WorkshopSprite{11, 10}},
        {0, "", std::nullopt},
        {37, "", std::nullopt},
        {255, "", std::nullopt},
    };
    // Bytes that name no enemy give an empty name and no sprite together, so 0, 37 and 255 test
    // both sides of the range 1 to 36.
    for (const Type& t : types) {
        EXPECT_EQ(rom::EnemyNameOfTypeByte(t.typeByte), t.name) << t.typeByte;
        EXPECT_EQ(EnemySprite(t.typeByte), t.sprite) << t.typeByte;
    }

    struct Preset { int byte1, row, item; std::optional<WorkshopSprite> sprite; const char* name; };
    // The high four bits are the row and the low two the item, so 0x31 is row 3 with item 1. Bits
    // 2 and 3 belong to neither: 0x0C and 0x04 both read as item 0 of row 0, and 0x0D differs from
    // 0x0C only in its item. Item 0 has a name but no sprite.
    const Preset presets[] = {
        {0x31, 3, 1, WorkshopSprite{0, 44}, "Heart"}, {0x02, 0, 2, WorkshopSprite{0, 47}, "Pill"},
        {0xF3, 15, 3, WorkshopSprite{0, 45}, "?"},    {0x0C, 0, 0, std::nullopt, "No Item"},
        {0x0D, 0, 1, WorkshopSprite{0, 44}, "Heart"}, {0x04, 0, 0, std::nullopt, "No Item"},
    };
    for (const Preset& p : presets) {
        EXPECT_EQ(rom::PresetRow(p.byte1), p.row) << p.byte1;
        EXPECT_EQ(rom::PresetItem(p.byte1), p.item) << p.byte1;
        EXPECT_EQ(ItemSprite(rom::PresetItem(p.byte1)), p.sprite) << p.byte1;
        EXPECT_EQ(rom::ItemNames[static_cast<std::size_t>(rom::PresetItem(p.byte1))], p.name) << p.byte1;
    }
    EXPECT_EQ(rom::PresetOffset(525) + 1, 0x1FA28);

    // The sprite field's origin (256, 256) lands in the middle of the enemy's block.
    struct Place { int half, row; Point enemy, item; };
    // A half is 32 pixels wide and a row 32 high, so row 11 puts the enemy at 16 + 11 * 32 = 368.
    // The item stands 6 pixels right of the enemy and 6 above it.
    const Place places[] = {{0, 0, {16, 16}, {22, 10}}, {1, 0, {48, 16}, {54, 10}}, {0, 11, {16, 368}, {22, 362}}};
    for (const Place& p : places) {
        const Point e = EnemyOverlayAt(p.half, p.row), i = ItemOverlayAt(p.half, p.row);
        // The functions return the place of the sprite field's corner, which is negative near the
        // top left: (-240, -240) for the first block. Adding the origin back gives the point that
        // is seen.
        EXPECT_EQ((Point{e.x + 256, e.y + 256}), p.enemy);
        EXPECT_EQ((Point{i.x + 256, i.y + 256}), p.item);
    }
}

// What no entry stands for: a code of none of the entries loads as no entry, and no entry (or
// one past the last) writes nothing. Every entry's own code is walked through the page.
TEST(DoorwayLists, CodesAndChoicesOfNoEntry) {
    // The return type is spelled out so that the lambda hands back the list itself, since a
    // deduced type would copy it. Names are compared as text, and an unknown one throws, so a
    // mistyped name in the tables below fails the test instead of checking some other list.
    const auto list = [](const char* name) -> const DoorChoiceList& {
        for (const DoorChoiceList& l : kDoorChoiceLists)
            if (std::string(l.name) == name) return l;
        throw std::runtime_error(name);
    };
    struct Load { const char* list; int byte; };
    const Load loads[] = {{"DTSelect", 0x10}, {"DTSelect", 0xFE}, {"DCSelect", 0x33}, {"DCSelect", 0xD0},
                          {"DCSelect", 0x13}};
    // -1 can't be mistaken for an entry, as entries count from 0.
    for (const Load& l : loads) EXPECT_EQ(EntryOfByte(list(l.list), l.byte), -1) << l.list << " " << l.byte;

    struct Write { const char* list; int byte, entry; };
    // The entries are one below the first and one past the last of their lists. The result has to
    // be -1 and not the old byte, because 0x03 or 0x00 would look like a value to write.
    const Write writes[] = {{"DCSelect", 0x03, -1}, {"SYSelect", 0x05, 16}, {"DTSelect", 0x00, 17},
                            {"SSSelect", 0x00, 256}};
    for (const Write& w : writes)
        EXPECT_EQ(ByteWithEntry(list(w.list), w.byte, w.entry), -1) << w.list << " " << w.entry;
}

}  // namespace
