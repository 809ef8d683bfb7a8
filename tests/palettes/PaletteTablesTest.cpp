#include <string>

#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "palettes/PaletteTables.h"
#include "rom/AreaTable.h"
#include "rom/LevelTable.h"
#include "rom/StaticScreens.h"

using palettes::PaletteEntries;
using palettes::PaletteEntry;

namespace {

// The entries stand in the order of their menu, whose rows name them by index.
TEST(PaletteEntries, FollowTheMenu) {
    int k = 0;
    for (const app::MenuEntry& m : app::MenuEntries) {
        if (m.kind != app::PageKind::Palette) continue;
        ASSERT_LT(k, palettes::PaletteEntryCount);
        EXPECT_EQ(m.index, k) << m.name;
        EXPECT_EQ(std::string(m.name), PaletteEntries[static_cast<std::size_t>(k)].item);
        ++k;
    }
    EXPECT_EQ(k, palettes::PaletteEntryCount);
}

// Each area's attribute sets follow its level data (128 positions of a round, 8 for each room),
// which follows its column table, 16 bytes a room; they end before the next area's blocks begin. The area's
// palette set is the one its other pages use; "Round 1 - After Change" takes set 0.
TEST(PaletteEntries, AreaSetsLieBehindTheirAreasLevelData) {
    for (int i = 0; i < 17; ++i) {
        const PaletteEntry& e = PaletteEntries[static_cast<std::size_t>(i)];
        SCOPED_TRACE(e.item);
        const rom::Area& a = rom::Areas[static_cast<std::size_t>(i < 2 ? 0 : i - 1)];
        EXPECT_EQ(e.editMode(), 4);
        const int levelData = e.attributeTable() - (a.columnTableOffset() + 24 * a.columnCount);
        const bool round = i < 2 || (i - 1) % 2 == 0;
        EXPECT_TRUE(round ? levelData == 256 : levelData > 0 && levelData < 256 && levelData % 16 == 0) << levelData;
        // Exactly the area's level data: a round's 128 positions, or 8 for each of its rooms;
        // and the very sets the area's level pages place.
        int levels = 0;
        for (const rom::Level& l : rom::Levels) {
            if (l.columnTableOffset() != a.columnTableOffset()) continue;
            ++levels;
            EXPECT_EQ(e.attributeTable(), l.attributeTableOffset()) << l.areaCode;
            EXPECT_EQ(e.attributeSetCount(), l.attributeSetCount()) << l.areaCode;
        }
        EXPECT_GE(levels, 1);
        if (round) {
            EXPECT_EQ(levels, 1);
        }
        EXPECT_EQ(levelData, round ? 256 : 16 * levels);
        const int end = e.attributeTable() + 6 * e.attributeSetCount();
        for (const rom::Area& next : rom::Areas) {
            if (next.blockTableOffset > e.attributeTable()) {
                EXPECT_LE(end, next.blockTableOffset) << next.caption;
            }
        }
        EXPECT_EQ(e.scrollMax(), e.attributeSetCount() - 3);
        EXPECT_EQ(e.paletteSet(), i == 1 ? 0 : a.paletteSet);
    }
    // Spot checks: Round 1, the smallest and the largest area.
    EXPECT_EQ(PaletteEntries[0].scrollMax(), 67);
    EXPECT_EQ(PaletteEntries[0].paletteSetOffset(), 0x1B0F7);
    EXPECT_EQ(PaletteEntries[12].scrollMax(), 1);
    EXPECT_EQ(PaletteEntries[13].scrollMax(), 84);
    EXPECT_EQ(PaletteEntries[16].paletteSetOffset(), 0x1B061);
}

// A static screen's table lies 933 bytes into its tile map; it keeps its screen's palette set.
TEST(PaletteEntries, ScreenTablesLieInsideTheirScreens) {
    const int screens[] = {0, 1, 2, 3, 17};  // Title, Password, Intro Background, Round Start, Game Over
    for (int i = 17; i < 22; ++i) {
        const PaletteEntry& e = PaletteEntries[static_cast<std::size_t>(i)];
        const rom::StaticScreen& s = rom::StaticScreens[static_cast<std::size_t>(screens[i - 17])];
        SCOPED_TRACE(e.item);
        EXPECT_EQ(e.editMode(), 11);
        EXPECT_EQ(e.attributeTable(), s.tileMapOffset + 933);
        EXPECT_EQ(e.paletteSetOffset(), s.paletteSetOffset());
        EXPECT_EQ(e.scrollMax(), 5);
    }
    EXPECT_EQ(PaletteEntries[17].attributeTable(), 0x8444);
    EXPECT_EQ(PaletteEntries[21].attributeTable(), 0x987B);
}

TEST(PaletteSetChoice, NamesEachSetOfTheTableAndNothingElse) {
    struct Row { int index, offset; };
    const Row rows[] = {{0, 0x1AEEA}, {16, 0x1B07A}, {17, 0x1B093}, {21, 0x1B0F7}, {64, 0x1AEEA + 1600},
                        {-1, -1}, {65, -1}, {-25, -1}};
    for (const Row& r : rows) EXPECT_EQ(palettes::ChosenPaletteSetOffset(r.index), r.offset) << r.index;
    EXPECT_STREQ(palettes::PaletteSetNames[17], "Password Screen / Round Start Splash Screen");
    EXPECT_STREQ(palettes::PaletteSetNames[20], "20");
    EXPECT_STREQ(palettes::PaletteSetNames[49], "49");
    EXPECT_STREQ(palettes::PaletteSetNames[64], "64");
}

TEST(AttributeRowShift, StaysWithinTheTablesEightRows) {
    struct Row { int shift, step, want; };
    const Row rows[] = {{0, -1, 0}, {1, -1, 0}, {2, -1, 1}, {0, 1, 1}, {1, 1, 2}, {2, 1, 2}};
    for (const Row& r : rows) EXPECT_EQ(palettes::ShiftAttributeRows(r.shift, r.step), r.want);
}

}  // namespace
