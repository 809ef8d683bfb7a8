/*
 * Checks the sprite rules that need no image: pointer arithmetic, data lengths, how record bytes
 * are shown and edited, when adding and removing are offered, which graphics a sprite is drawn
 * with, and the constant tables of sheets and mirrors. The tests are independent of each other and
 * mostly run through rows of inputs with expected results. The edits of whole images build on the
 * same pointer steps, lengths and tables, so a wrong number here would also move or misread data
 * there.
 */
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rom/SpriteData.h"
#include "rom/SpriteSheets.h"
#include "sprites/SpriteRules.h"

namespace {

TEST(SpritePointers, CpuAddressAndFileOffsetOfBanks3And4) {
    struct Row {
        int value, bank, offset;
    };
    // Both banks appear to the CPU at 0x8000 to 0xBFFF, so the same value needs the bank to become
    // a file offset: value + 0x4010 for bank 3 and value + 0x8010 for bank 4. The first and last
    // address of each window are among the rows, and each row is checked in both directions.
    const Row rows[] = {
        {0x9000, 3, 0x9000 + 0x4010}, {0x9000, 4, 0x9000 + 0x8010}, {0x8000, 3, 0xC010},
        {0xBFFF, 3, 0x1000F},         {0x8000, 4, 0x10010},         {0xBFFF, 4, 0x1400F},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(rom::SpritePointerTarget(r.value, r.bank), r.offset) << std::hex << r.value;
        EXPECT_EQ(rom::SpritePointerValue(r.offset, r.bank), r.value) << std::hex << r.value;
    }
    // No value leads outside the image.
    EXPECT_LT(rom::SpritePointerTarget(0xFFFF, 4), rom::RomSize);
    // Both values lie outside the window from 0x8000 to 0xBFFF. The test asks for an offset that
    // can be used as an index, not for a particular one.
    EXPECT_GE(rom::SpritePointerTarget(0x0000, 3), 0);
}

TEST(SpritePointers, StepsOfFourCarryAndWrap) {
    struct Row {
        int value, delta, result;
    };
    // The step applies to the whole 16-bit value: 0xA3FE + 4 carries into the high byte and gives
    // 0xA402, 0xA001 - 4 borrows and gives 0x9FFD. 0xA3FB + 4 = 0xA3FF stays just below the carry.
    // At the ends the value wraps, 0xFFFE + 4 to 0x0002.
    const Row rows[] = {
        {0xA001, -4, 0x9FFD}, {0xA3FE, 4, 0xA402}, {0xA3FB, 4, 0xA3FF}, {0xA004, -4, 0xA000},
        {0xFFFE, 4, 0x0002},  {0x0001, -4, 0xFFFD}, {0xA0FE, 4, 0xA102}, {0xA0FE, -4, 0xA0FA},
    };
    for (const Row& r : rows) EXPECT_EQ(rom::StepPointer(r.value, r.delta), r.result) << std::hex << r.value;
}

TEST(SpriteData, WhereASpriteAndWhatFollowsItEnd) {
    struct Row {
        int count, trailing, length;
    };
    const Row rows[] = {
        {2, 0, 10},              // count byte, two records, trailing byte
        {1, 3, 6 + 4 * 3 + 1},   // a trailing part of three records and its own trailing byte
        {1, 50, 6 + 4 * 50 + 1}, // 50 is still a trailing part
        {1, 51, 6 + 2},          // 51 is an embedded pointer: low byte and one more
        {0, 0, 2},
    };
    // The start of 100 is subtracted again, so the rows hold plain lengths. With one record the
    // sprite itself takes 6 bytes including the trailing byte, which serves as the part's count or
    // the pointer's high byte and is not counted twice.
    for (const Row& r : rows) EXPECT_EQ(rom::SpriteDataEnd(100, r.count, r.trailing) - 100, r.length) << r.trailing;
}

TEST(SpriteRules, RecordBytesAsShown) {
    // The shown offset is the byte plus 128, wrapped at 256, so the byte 0x80 becomes 0 and 0x7F
    // becomes 255. As a signed number 0xF8 is -8, shown as 120, which is 8 below the middle at
    // 128.
    const int offsets[][2] = {{0x00, 128}, {0x7F, 255}, {0x80, 0}, {0xFF, 127}, {0xF8, 120}, {0x08, 136}};
    for (const auto& o : offsets) EXPECT_EQ(sprites::ReadTileOffset(o[0]), o[1]) << o[0];

    struct Attr {
        int attribute, mode, palette;
        bool flipH, flipV;
    };
    // The mode is the top three bits and the palette the lowest two: 0xC0 gives mode 6 and palette
    // 0. In the mode, 2 flips horizontally and 4 vertically, while 1 flips nothing, as 0x23 shows.
    // The bits between are ignored: 0x5D gives the same mode as 0x42 though bits 2 to 4 are set.
    const Attr attrs[] = {
        {0x00, 0, 0, false, false}, {0x42, 2, 2, true, false}, {0xC0, 6, 0, true, true},
        {0x5D, 2, 1, true, false},  {0x23, 1, 3, false, false}, {0x81, 4, 1, false, true},
        {0xE0, 7, 0, true, true},   {0x60, 3, 0, true, false},
    };
    for (const Attr& a : attrs) {
        const int mode = sprites::TileDrawMode(a.attribute);
        EXPECT_EQ(mode, a.mode) << a.attribute;
        EXPECT_EQ(sprites::TilePalette(a.attribute), a.palette) << a.attribute;
        EXPECT_EQ(sprites::ModeFlipsHorizontal(mode), a.flipH) << a.attribute;
        EXPECT_EQ(sprites::ModeFlipsVertical(mode), a.flipV) << a.attribute;
    }
}

TEST(SpriteRules, AttributeFromBothListsAndNothingWithoutAnEntry) {
    // The reverse of the split above, mode * 32 + palette: 2 and 3 give 0x43. An index of -1, a
    // mode of 8 or a palette of 4 has no list entry and gives -1, which cannot be mistaken for an
    // attribute byte.
    const int rows[][3] = {{2, 3, 0x43}, {4, 1, 0x81}, {0, 0, 0x00}, {7, 3, 0xE3},
                           {-1, 0, -1},  {0, -1, -1}, {2, -1, -1}, {8, 0, -1}, {0, 4, -1}};
    for (const auto& r : rows) EXPECT_EQ(sprites::ComposeTileAttribute(r[0], r[1]), r[2]) << r[0] << "," << r[1];
}

TEST(SpriteRules, ShiftStopsWhereItCrossesAnEnd) {
    // The ends are those of the raw byte, not of the shown offset. A step that would pass 0x00 or
    // 0xFF stops at the first byte on the other side: 0x05 - 10 gives 0xFF and 0xFA + 10 gives
    // 0x00, not 0x04. Landing exactly on an end is no crossing, as 0x0A - 10 = 0x00 shows. Between
    // 0x7F and 0x80 a step passes freely, 0x7B + 10 = 0x85, although the shown offset jumps there
    // from 255 to 0.
    const int rows[][3] = {
        {0x00, -1, 0xFF}, {0xFF, 1, 0x00},  {0x7F, 1, 0x80},   {0x80, -1, 0x7F}, {0x05, -10, 0xFF},
        {0x0A, -10, 0x00}, {0x85, -10, 0x7B}, {0xF5, 10, 0xFF}, {0xF6, 10, 0x00}, {0xFA, 10, 0x00},
        {0x7B, 10, 0x85},
    };
    for (const auto& r : rows) EXPECT_EQ(sprites::ShiftTileByte(r[0], r[1]), r[2]) << r[0] << " " << r[1];
}

TEST(SpriteRules, AddAndRemoveAreOffered) {
    // Removing needs at least two records, so that one is left.
    EXPECT_FALSE(sprites::OffersRemove(0));
    EXPECT_FALSE(sprites::OffersRemove(1));
    EXPECT_TRUE(sprites::OffersRemove(2));
    EXPECT_TRUE(sprites::OffersRemove(41));
    // The arguments are the sprite's record count, the tiles the sheet uses and its budget. Adding
    // needs fewer than 40 records and a budget not yet used up; the three refusals each fail one
    // of the two conditions.
    EXPECT_TRUE(sprites::OffersAdd(39, 10, 11));
    EXPECT_FALSE(sprites::OffersAdd(40, 10, 11));
    EXPECT_FALSE(sprites::OffersAdd(3, 11, 11));
    EXPECT_FALSE(sprites::OffersAdd(1, 2, 2));  // sheet 3: two one-record sprites fill its budget
}

TEST(SpriteRules, SetsBySpriteAndWhenTheTileSheetIsRedrawn) {
    struct Row {
        int sheet, item;
        bool known;
        int chrSet, paletteSet;
        bool redraw;
    };
    // The redraw flag is set on both sides of a change of sets, so the tile sheet is redrawn
    // whichever way the selection crosses it: sheet 2 changes between items 13 and 14, and both
    // rows expect true, while 15 expects false. An item can lie beyond the sheet's sprites, like
    // 19 in sheet 2 with its 18 sprites. Sheets 22 and 23 have no known sets, as have indexes out
    // of range.
    const Row rows[] = {
        {0, 30, true, 0, 21, false},  {2, 3, true, 0, 21, false},   {2, 13, true, 0, 21, true},
        {2, 14, true, 16, 1, true},   {2, 15, true, 16, 1, false},  {2, 19, true, 16, 1, false},
        {5, 0, true, 18, 22, true},   {5, 1, true, 16, 1, true},    {5, 2, true, 16, 1, false},
        {8, 0, true, 2, 2, true},     {8, 1, true, 18, 21, true},   {8, 4, true, 18, 21, false},
        {8, 7, true, 18, 21, true},   {8, 8, true, 2, 2, true},     {8, 9, true, 2, 2, false},
        {10, 6, true, 24, 23, true},  {12, 10, true, 12, 7, true},  {12, 14, true, 12, 7, true},
        {12, 15, true, 22, 7, true},  {14, 11, true, 2, 24, true},  {19, 5, true, 20, 13, true},
        {21, 7, true, 28, 15, true},  {21, 8, true, 8, 16, true},   {9, 7, true, 4, 4, true},
        {9, 8, true, 20, 5, true},    {9, 11, true, 20, 5, false},  {10, 5, true, 20, 5, true},
        {12, 9, true, 22, 7, true},   {14, 10, true, 24, 9, true},  {14, 16, true, 2, 24, false},
        {19, 4, true, 26, 11, true},  {19, 6, true, 20, 13, false}, {1, 10, true, 30, 18, false},
        {3, 1, true, 16, 1, false},   {4, 1, true, 18, 22, false},  {6, 1, true, 18, 22, false},
        {7, 11, true, 2, 2, false},   {11, 10, true, 6, 6, false},  {13, 10, true, 8, 8, false},
        {15, 3, true, 10, 10, false}, {16, 3, true, 10, 10, false}, {17, 1, true, 6, 11, false},
        {18, 9, true, 12, 12, false}, {20, 11, true, 14, 14, false}, {22, 0, false, 0, 0, false},
        {23, 5, false, 0, 0, false},  {24, 0, false, 0, 0, false},  {-1, 0, false, 0, 0, false},
        {2, -1, false, 0, 0, false},
    };
    for (const Row& r : rows) {
        sprites::SpriteGraphics g{};
        ASSERT_EQ(sprites::SpriteGraphicsFor(r.sheet, r.item, g), r.known) << r.sheet << "/" << r.item;
        // Without known sets the contents of g are not checked.
        if (!r.known) continue;
        // Tile sets are 0x1000 bytes apart and palette sets 25. Set 16 with palette set 1 gives
        // 0x30010 and 0x1AF03, the sets that sheet 3 has as its own.
        EXPECT_EQ(g.tileSetOffset, 0x20010 + 0x1000 * r.chrSet) << r.sheet << "/" << r.item;
        EXPECT_EQ(g.paletteSetOffset, 0x1AEEA + 25 * r.paletteSet) << r.sheet << "/" << r.item;
        EXPECT_EQ(g.redrawTileSheet, r.redraw) << r.sheet << "/" << r.item;
    }
    // Entry 0 of every sheet is drawn with the sheet's own sets.
    for (int k = 0; k < 22; ++k) {
        sprites::SpriteGraphics g{};
        ASSERT_TRUE(sprites::SpriteGraphicsFor(k, 0, g)) << k;
        EXPECT_EQ(g.tileSetOffset, rom::SpriteSheetTable[static_cast<std::size_t>(k)].tileSetOffset()) << k;
        EXPECT_EQ(g.paletteSetOffset, rom::SpriteSheetTable[static_cast<std::size_t>(k)].paletteSetOffset()) << k;
    }
}

TEST(SpriteSheets, TheTableOfTheSheets) {
    const auto& t = rom::SpriteSheetTable;
    struct Row {
        const char* name;
        int tileSetOffset, paletteSetOffset, pointerTable, count, budget;
    };
    // Row k is compared with sheet k, so the order matters and there must be a row for each sheet.
    // Names are compared character by character, including the space at the end of some.
    const Row rows[] = {
        {"Main Character & Related Sprites", 0x20010, 0x1B0F7, 0xC034, 49, 230},
        {"Title Screen", 0x3E010, 0x1B0AC, 0xC096, 11, 198},
        {"Round 1 & Round 1 Rooms", 0x20010, 0x1B0F7, 0xC7DA, 18, 164},
        {"Round 1 Rooms Flies", 0x30010, 0x1AF03, 0xC802, 2, 2},
        {"Round 1 Rooms Pumpkin", 0x32010, 0x1B110, 0xC806, 2, 30},
        {"Round 1 Rooms more", 0x32010, 0x1B110, 0xC80A, 13, 13},
        {"Round 1 Rooms Pumpkin more", 0x32010, 0x1B110, 0xC824, 2, 18},
        {"Round 2", 0x22010, 0x1AF1C, 0xCC1C, 12, 67},
        {"Round 2 Rooms", 0x22010, 0x1AF1C, 0xCC38, 12, 77},
        {"Round 3 ", 0x24010, 0x1AF4E, 0xCEC0, 12, 170},
        {"Round 3 Rooms", 0x34010, 0x1AF67, 0xCEDC, 9, 54},
        {"Round 4 ", 0x26010, 0x1AF80, 0xD298, 11, 65},
        {"Round 4 Rooms", 0x36010, 0x1AF99, 0xD2B4, 19, 217},
        {"Round 5", 0x28010, 0x1AFB2, 0xD760, 11, 125},
        {"Round 5 Rooms", 0x38010, 0x1AFCB, 0xD77E, 17, 176},
        {"Round 6", 0x2A010, 0x1AFE4, 0xDC8C, 4, 32},
        {"Round 6 more", 0x2A010, 0x1AFE4, 0xDC96, 4, 28},
        {"Round 6 Rooms", 0x26010, 0x1AFFD, 0xDCA8, 2, 22},
        {"Round 7", 0x2C010, 0x1B016, 0xDE08, 10, 80},
        {"Round 7 Rooms", 0x3A010, 0x1AFFD, 0xDE24, 7, 110},
        {"Round 8", 0x2E010, 0x1B048, 0xE154, 12, 97},
        {"Round 8 Rooms", 0x3C010, 0x1B061, 0xE170, 15, 174},
        {"Intro-Ending", 0x39010, 0x1B0C5, 0x11F2F, 30, 397},
        {"Ending", 0x37010, 0x1B0C5, 0x11F6B, 17, 292},
    };
    for (int k = 0; k < rom::SpriteSheetCount; ++k) {
        const rom::SpriteSheet& s = t[static_cast<std::size_t>(k)];
        const Row& r = rows[k];
        EXPECT_EQ(std::string(s.name), r.name) << k;
        EXPECT_EQ(s.tileSetOffset(), r.tileSetOffset) << k;
        EXPECT_EQ(s.paletteSetOffset(), r.paletteSetOffset) << k;
        EXPECT_EQ(s.pointerTableOffset, r.pointerTable) << k;
        EXPECT_EQ(s.spriteCount, r.count) << k;
        EXPECT_EQ(s.tileBudget, r.budget) << k;
        EXPECT_EQ(s.bank, k < 22 ? 3 : 4) << k;
        // Every table lies in its bank, and the bank-3 tables one after another without overlap.
        EXPECT_GE(s.pointerTableOffset, rom::BankStart(s.bank)) << k;
        // The end is exclusive and tables may touch: sheet 22's 30 entries end at 0x11F2F + 60 =
        // 0x11F6B, where sheet 23's table starts.
        EXPECT_LE(s.pointerTableOffset + 2 * s.spriteCount, rom::BankEnd(s.bank)) << k;
        // Sheet 0 has no table before it, and sheet 22 is the first in bank 4, so the table before
        // it lies in another bank.
        if (k > 0 && k != 22) {
            const rom::SpriteSheet& before = t[static_cast<std::size_t>(k - 1)];
            EXPECT_LE(before.pointerTableOffset + 2 * before.spriteCount, s.pointerTableOffset) << k;
        }
    }
    // The repeats of entries between the bank-3 tables, entry by entry.
    struct Mirror {
        int entry;
        std::vector<int> places;
    };
    // Compared by index below, so these rows keep the order of rom::PointerMirrorSlots. Entry
    // addresses are table start + 2 * m: 0xC7F2 is entry 12 of sheet 2.
    const Mirror mirrors[] = {
        {0xC7F2, {0xCC34, 0xCED8, 0xD2B0, 0xD778, 0xDCA4, 0xDE20, 0xE16C}},
        {0xC7F4, {0xCC36, 0xCEDA, 0xD2B2, 0xD77A, 0xDCA6, 0xDE22, 0xE16E}},
        {0xC7FC, {0xC7FE, 0xC800}},
        {0xCEDC, {0xDE32}},
        {0xCEDE, {0xDE34}},
        {0xCEE0, {0xDE36}},
        {0xCEE2, {0xDE38}},
        {0xD298, {0xD2AE}},
        {0xD76A, {0xD776, 0xD77C}},
        {0xDC92, {0xDC94}},
        {0xDC9C, {0xDC9E, 0xDCA0, 0xDCA2}},
        {0xDE08, {0xDE1C}},
        {0xDE0A, {0xDE1E}},
    };
    // A fatal check, because the loop below uses one index for both lists.
    ASSERT_EQ(rom::PointerMirrorSlots.size(), std::size(mirrors));
    for (std::size_t i = 0; i < std::size(mirrors); ++i) {
        const rom::PointerMirror& m = rom::PointerMirrorSlots[i];
        EXPECT_EQ(m.entry, mirrors[i].entry) << i;
        std::vector<int> places;
        // Slots holding 0 are unused and are dropped, so that lists of different lengths can be
        // compared.
        for (int place : m.places)
            if (place) places.push_back(place);
        EXPECT_EQ(places, mirrors[i].places) << std::hex << m.entry;
    }
    // Every mirror place lies in a gap between tables, never on an entry.
    for (const rom::PointerMirror& m : rom::PointerMirrorSlots)
        for (int place : m.places) {
            if (!place) continue;
            // A repeat takes two bytes, so it has to end at or before a table's start or begin at
            // or behind its end. 0xC7FE and 0xC800 just fit between sheet 2's table, which ends at
            // 0xC7FE, and sheet 3's at 0xC802. A repeat on an entry would overwrite that entry
            // when its source is updated.
            for (const rom::SpriteSheet& s : t)
                EXPECT_TRUE(place + 2 <= s.pointerTableOffset || place >= s.pointerTableOffset + 2 * s.spriteCount)
                    << std::hex << place;
        }
}

}  // namespace
