/*
 * Checks the arithmetic behind the block page against worked values: which image byte a cell
 * shows, what byte a pick writes, where a panel stands, and where the tables of areas and screens
 * lie. The functions take plain numbers and the tables are constants, so these tests need no
 * editor and no loaded image. The page tests use the same cell offsets to find some of their
 * expected bytes, so an error in that formula has to be caught by the written-out numbers here.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "blocks/BlockCells.h"
#include "rom/AreaTable.h"
#include "rom/RomImage.h"
#include "rom/StaticScreens.h"

using blocks::BlockCellOffset;
using blocks::BlockPanelPlace;

// In full-screen mode a cell is base + 2 * scroll + 64 * (panel / 16) + 2 * (panel % 16), plus 1
// for the right half and 32 for the lower half. Panel 0x1b at scroll 32 is row 1, column 11: 64 +
// 64 + 22 = base + 150. The text screen has 8 panels and 16 bytes a row, so the same panel is row
// 3, column 3: 96 + 6 = base + 102.
TEST(BlockCells, OffsetOfEachCellByMode) {
    struct Case {
        int mode, base, scroll, panel, quadrant, expected;
    };
    // With a base other than 0, a formula that drops the base fails.
    const int b = 0x1000;
    const Case cases[] = {
        // block records: byte q of record k, whatever the scroll
        {1, 0x10, 0, 0x02, 0, 0x18},
        {1, 0x10, 0, 0x02, 3, 0x1B},
        {1, 0x1896, 48, 0x1b, 2, 0x1896 + 4 * 0x1b + 2},
        {1, b, 0, 0x86, 3, b + 539},
        // full screen, 32 tiles a row, scroll 0
        {9, b, 0, 0x00, 0, b},
        {9, b, 0, 0x00, 1, b + 1},
        {9, b, 0, 0x00, 2, b + 32},
        {9, b, 0, 0x00, 3, b + 33},
        {9, b, 0, 0x01, 0, b + 2},
        {9, b, 0, 0x01, 3, b + 35},
        {9, b, 0, 0x10, 0, b + 64},
        {9, b, 0, 0x10, 3, b + 97},
        {9, b, 0, 0x7f, 3, b + 511},
        // full screen scrolled: one tile row is 32 bytes
        {9, b, 16, 0x00, 0, b + 32},
        {9, b, 32, 0x1b, 0, b + 64 + 86},
        {9, b, 48, 0x10, 2, b + 192},
        {9, b, 192, 0x00, 0, b + 384},
        {9, b, 192, 0x7f, 3, b + 895},
        // text screen, 16 tiles a row; the scroll does not count
        {10, b, 0, 0x07, 0, b + 14},
        {10, b, 0, 0x07, 3, b + 31},
        {10, b, 0, 0x08, 0, b + 32},
        {10, b, 0, 0x08, 3, b + 49},
        {10, b, 0, 0x0b, 1, b + 39},
        {10, b, 48, 0x1b, 0, b + 102},
        {10, b, 0, 0x27, 3, b + 159},
        // panels a screen does not show fall back to block records
        {10, b, 0, 0x28, 0, b + 160},
        {9, b, 0, 0x80, 1, b + 513},
        {3, b, 64, 0x10, 2, b + 66},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockCellOffset(c.mode, c.base, c.scroll, c.panel, c.quadrant), c.expected)
            << "mode " << c.mode << " scroll " << c.scroll << " panel " << c.panel << " q " << c.quadrant;
}

// Every scroll position shows 16 whole rows, each byte once; the text screen covers its record once.
TEST(BlockCells, ScreensCoverTheirMapsExactlyOnce) {
    // 512 different offsets between 2 * scroll and 2 * scroll + 511 leave no room for a gap, so
    // size, first and last together prove that the view is one unbroken run.
    for (int scroll = 0; scroll <= blocks::StaticScreenScrollMax; scroll += blocks::StaticScreenScrollStep) {
        std::set<int> seen;
        for (int k = 0; k < blocks::FullScreenPanels; ++k)
            for (int q = 0; q < 4; ++q) seen.insert(BlockCellOffset(9, 0, scroll, k, q));
        ASSERT_EQ(seen.size(), 512u) << "scroll " << scroll;
        EXPECT_EQ(*seen.begin(), 2 * scroll);
        EXPECT_EQ(*seen.rbegin(), 2 * scroll + 511);
    }
    // At the last scroll step the bottom-right cell must be the map's last byte, 2 * 192 + 511 =
    // 895. A larger maximum would let the page reach beyond the map.
    EXPECT_EQ(BlockCellOffset(9, 0, blocks::StaticScreenScrollMax, 0x7f, 3),
              rom::FullScreenRows * rom::FullScreenRowLength - 1);

    // 40 panels of 4 cells give 160 offsets, 0 to 159, which is one text record.
    std::set<int> text;
    for (int k = 0; k < blocks::TextScreenPanels; ++k)
        for (int q = 0; q < 4; ++q) text.insert(BlockCellOffset(10, 0, 0, k, q));
    ASSERT_EQ(text.size(), static_cast<std::size_t>(rom::TextScreenSize));
    EXPECT_EQ(*text.begin(), 0);
    EXPECT_EQ(*text.rbegin(), rom::TextScreenSize - 1);
}

// Picks below 1000 keep their low byte: 300 gives 300 - 256 = 44 and -5 gives 0xFB. From 1000 on,
// 1000 is taken off before the cut to a byte. The INT_MAX case adds 24 instead, which is the same
// modulo 256 because 1000 + 24 = 1024; the u suffix keeps that sum from overflowing int.
TEST(BlockCells, PickByteKeepsTileNumbersAndTurnsTypesIntoCodes) {
    const struct {
        int pick, byte;
    } cases[] = {{0, 0}, {90, 90}, {255, 0xFF}, {300, 44}, {999, 0xE7}, {-5, 0xFB},
                 {1000, 0}, {1004, 4}, {1007, 7}, {INT_MAX, (INT_MAX + 24u) & 0xFF}};
    for (const auto& c : cases) EXPECT_EQ(blocks::PickByte(c.pick), c.byte) << c.pick;
}

// Block pages put eleven panels in a row, 88 pixels apart from (24, 8), so 0x83 = 131 is row 11,
// column 10: (904, 976). Panels 0x84 to 0x86 break the pattern and stand under the three rightmost
// columns at 1066. Screens step by 64 pixels, but from column 8 on a full screen is shifted left
// by 2: 8 * 64 - 2 = 510.
TEST(BlockCells, PanelPlacesByMode) {
    struct Case {
        int mode, panel;
        bool moves;
        int left, top;
    };
    const Case cases[] = {
        {1, 0x00, true, 24, 8},     {1, 0x0a, true, 904, 8},    {1, 0x0b, true, 24, 96},
        {1, 0x83, true, 904, 976},  {1, 0x84, true, 728, 1066}, {1, 0x85, true, 816, 1066},
        {1, 0x86, true, 904, 1066}, {9, 0x00, true, 0, 8},      {9, 0x07, true, 448, 8},
        {9, 0x08, true, 510, 8},    {9, 0x0f, true, 958, 8},    {9, 0x10, true, 0, 72},
        {9, 0x7f, true, 958, 456},  {9, 0x80, false, 0, 0},     {10, 0x07, true, 448, 8},
        {10, 0x08, true, 0, 72},    {10, 0x27, true, 448, 264}, {10, 0x28, false, 0, 0},
        {-1, 0x00, false, 0, 0},    {2, 0x00, false, 0, 0},     {11, 0x05, false, 0, 0},
    };
    for (const Case& c : cases) {
        const blocks::PanelPlace p = BlockPanelPlace(c.mode, c.panel);
        EXPECT_EQ(p.moves, c.moves) << "mode " << c.mode << " panel " << c.panel;
        // Left and top are compared for moved panels alone; the zeros in the other rows are
        // fillers.
        if (c.moves) {
            EXPECT_EQ(p.left, c.left) << "mode " << c.mode << " panel " << c.panel;
            EXPECT_EQ(p.top, c.top) << "mode " << c.mode << " panel " << c.panel;
        }
    }
}

// Each area's column table starts right after its block table; the block tables never overlap and
// each type table is the area's own 256 bytes.
TEST(AreaConstants, BlockTableEndsWhereTheColumnTableStarts) {
    // Even entries are rounds, odd ones their room sets. The first works out as 0x10 + 4 * 48 =
    // 0xD0.
    constexpr int columnTableOffset[rom::AreaCount] = {0xD0,   0x5822, 0xD34,  0x5B54, 0x1996, 0x5DE4,
                                                       0x2328, 0x6036, 0x2D80, 0x6342, 0x33F0, 0x6590,
                                                       0x4084, 0x66C8, 0x4F3A, 0x697C};
    int records = 0;
    for (int i = 0; i < rom::AreaCount; ++i) {
        const rom::Area& a = rom::Areas[static_cast<std::size_t>(i)];
        SCOPED_TRACE(a.caption);
        EXPECT_EQ(a.blockTableOffset + 4 * a.blockCount, columnTableOffset[i]);
        EXPECT_EQ(a.columnTableOffset(), columnTableOffset[i]);
        EXPECT_GE(a.blockCount, 17);
        EXPECT_LE(a.blockCount, blocks::BlockPanelCount);
        // rounds 1..8 are type tables 0..7, their room sets 8..15
        EXPECT_EQ(a.blockTypeTableOffset, 0x1DD79 + 256 * (i / 2 + 8 * (i % 2)));
        // Taking j below i compares each pair once. Two tables are apart when one ends at or
        // before the start of the other.
        for (int j = 0; j < i; ++j) {
            const rom::Area& o = rom::Areas[static_cast<std::size_t>(j)];
            EXPECT_TRUE(a.columnTableOffset() <= o.blockTableOffset || o.columnTableOffset() <= a.blockTableOffset)
                << "overlaps " << o.caption;
        }
        records += a.blockCount;
    }
    EXPECT_EQ(records, 849);
}

// Text records follow one another in steps of 0xA0 = 160 bytes at indexes 4 to 16; the five full
// screens are at 0 to 3 and 17.
TEST(StaticScreenConstants, MapsAndSets) {
    const struct {
        int tileMap, tileSetOffset, paletteSetOffset;
    } expected[rom::StaticScreenCount] = {
        {0x809F, 0x3D010, 0x1B0AC},  {0x84AA, 0x3F010, 0x1B093},  {0x88B5, 0x3B010, 0x1B0C5},
        {0x8CC0, 0x3F010, 0x1B093},  {0x1A6CA, 0x3B010, 0x1B0C5}, {0x1A76A, 0x3B010, 0x1B0C5},
        {0x1A80A, 0x3B010, 0x1B0C5}, {0x1A8AA, 0x3B010, 0x1B0C5}, {0x1A94A, 0x3B010, 0x1B0C5},
        {0x1A9EA, 0x3B010, 0x1B0C5}, {0x1AA8A, 0x3B010, 0x1B0C5}, {0x1AB2A, 0x3B010, 0x1B0C5},
        {0x1ABCA, 0x3B010, 0x1B0C5}, {0x1AC6A, 0x3B010, 0x1B0C5}, {0x1AD0A, 0x3B010, 0x1B0C5},
        {0x1ADAA, 0x3B010, 0x1B0C5}, {0x1AE4A, 0x3B010, 0x1B0C5}, {0x94D6, 0x3F010, 0x1B093},
    };
    int fullScreens = 0;
    for (int i = 0; i < rom::StaticScreenCount; ++i) {
        const rom::StaticScreen& s = rom::StaticScreens[static_cast<std::size_t>(i)];
        SCOPED_TRACE(s.caption);
        EXPECT_EQ(s.tileMapOffset, expected[i].tileMap);
        EXPECT_EQ(s.tileSetOffset(), expected[i].tileSetOffset);
        EXPECT_EQ(s.paletteSetOffset(), expected[i].paletteSetOffset);
        // The range check needs the size that fits the kind of screen: 896 bytes for a full map,
        // 160 for a text record.
        const int size = s.fullScreen ? rom::FullScreenRows * rom::FullScreenRowLength : rom::TextScreenSize;
        EXPECT_TRUE(rom::InImage(s.tileMapOffset, size));
        fullScreens += s.fullScreen ? 1 : 0;
    }
    EXPECT_EQ(fullScreens, 5);
    // The last text screen ends right before the palette sets.
    EXPECT_EQ(rom::StaticScreens[16].tileMapOffset + rom::TextScreenSize, rom::PaletteSetTableOffset);
}
