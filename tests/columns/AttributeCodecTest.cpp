#include <cstdio>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "columns/AttributeCodec.h"

using columns::QuadrantPalettes;

namespace {

// Each row read left to right is a join, right to left a split.
TEST(AttributeCodec, JoinsAndSplitsTheWorkedValues) {
    struct Row { QuadrantPalettes q; const char* hex; };
    const Row rows[] = {
        {{1, 1, 1, 1}, "00"}, {{2, 1, 1, 1}, "01"}, {{1, 2, 1, 1}, "04"}, {{2, 3, 1, 1}, "09"},
        {{1, 1, 2, 1}, "10"}, {{4, 3, 2, 1}, "1B"}, {{3, 2, 4, 1}, "36"}, {{1, 1, 1, 2}, "40"},
        {{1, 1, 1, 3}, "80"}, {{1, 2, 3, 4}, "E4"}, {{4, 4, 4, 4}, "FF"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(columns::JoinAttributeByteHex(r.q), r.hex);
        QuadrantPalettes split{};
        EXPECT_TRUE(columns::SplitAttributeByte(std::stoi(r.hex, nullptr, 16), split));
        EXPECT_EQ(split, r.q) << r.hex;
    }
}

TEST(AttributeCodec, EveryByteComesBackAsItsOwnTwoDigits) {
    for (int b = 0; b < 256; ++b) {
        QuadrantPalettes q{};
        ASSERT_TRUE(columns::SplitAttributeByte(b, q));
        char want[3];
        std::snprintf(want, sizeof want, "%02X", b);
        ASSERT_EQ(columns::JoinAttributeByteHex(q), want);
        ASSERT_EQ(columns::JoinAttributeByte(q), b);
    }
}

// Values outside 0..255 are not cut to a byte: the numbers keep the last split.
TEST(AttributeCodec, SplitsNothingOutsideAByte) {
    QuadrantPalettes q{};
    ASSERT_TRUE(columns::SplitAttributeByte(0x1B, q));
    for (int v : {256, 511, -1, 0x11B}) {
        EXPECT_FALSE(columns::SplitAttributeByte(v, q)) << v;
        EXPECT_EQ(q, (QuadrantPalettes{4, 3, 2, 1})) << v;
    }
}

// A number outside 1..4 anywhere composes no byte, whatever the other three are.
TEST(AttributeCodec, JoinsNothingFromANumberOutsideOneToFour) {
    const QuadrantPalettes bad[] = {{0, 0, 0, 0}, {0, 1, 1, 1}, {1, 5, 1, 1}, {1, 1, -1, 1}, {4, 4, 4, 5}};
    for (const QuadrantPalettes& q : bad) {
        EXPECT_EQ(columns::JoinAttributeByteHex(q), "");
        EXPECT_EQ(columns::JoinAttributeByte(q), -1);
    }
}

TEST(AttributeCodec, OnlyASingleDigitOneToFourPicksASubPalette) {
    struct Row { const char* pick; int want; };
    const Row rows[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"-1", 0}, {"0", 0}, {"5", 0},
                        {"01", 0}, {"04", 0}, {" 1", 0}, {"1 ", 0}, {"00", 0}, {"24", 0}, {"", 0}};
    for (const Row& r : rows) EXPECT_EQ(columns::PickedSubPalette(r.pick), r.want) << '"' << r.pick << '"';
}

// Cells 1..12 are a panel's left column, 13..24 its right; two cell rows make one byte row.
TEST(AttributeCells, EachCellShowsOneQuadrantOfOneByte) {
    using enum columns::Quadrant;
    struct Row { int row; int topLeft, bottomLeft, topRight, bottomRight; };
    const Row rows[] = {{0, 1, 2, 13, 14}, {1, 3, 4, 15, 16}, {2, 5, 6, 17, 18},
                        {3, 7, 8, 19, 20}, {4, 9, 10, 21, 22}, {5, 11, 12, 23, 24}};
    for (const Row& r : rows) {
        const std::pair<int, columns::Quadrant> cells[] = {
            {r.topLeft, TopLeft}, {r.bottomLeft, BottomLeft}, {r.topRight, TopRight}, {r.bottomRight, BottomRight}};
        for (const auto& [cell, quadrant] : cells) {
            EXPECT_EQ(columns::CellAttributeRow(cell), r.row) << cell;
            EXPECT_EQ(columns::CellQuadrant(cell), quadrant) << cell;
            EXPECT_EQ(columns::QuadrantCell(r.row, quadrant), cell) << cell;
        }
    }
}

TEST(AttributeCells, NameTheBytesOfTheShownSetsOrTableColumns) {
    struct Row { int mode, table, scroll, rowShift, panel, cell, want; };
    const Row rows[] = {
        // An area's sets: six bytes a set, the row shift plays no part.
        {4, 0xB00, 0, 0, 1, 1, 0xB00},
        {4, 0xB00, 0, 0, 2, 3, 0xB07},
        {4, 0xB00, 0, 2, 2, 3, 0xB07},
        {4, 0xB00, 0, 0, 2, 5, 0xB08},
        {4, 0xB00, 0, 0, 3, 24, 0xB11},
        {4, 0xB00, 67, 0, 3, 24, 0xB00 + 419},
        // A static screen's 8 x 8 table: panel = column, cell row + shift = table row.
        {11, 0x8444, 0, 0, 1, 1, 0x8444},
        {11, 0x8444, 5, 2, 3, 24, 0x8444 + 63},
        {11, 0x8444, 5, 2, 1, 1, 0x8444 + 21},
        {11, 0x8444, 2, 1, 2, 5, 0x8444 + 27},
        {11, 0x987B, 0, 0, 1, 14, 0x987B},
    };
    for (const Row& r : rows)
        EXPECT_EQ(columns::AttributeByteOffset(r.mode, r.table, r.scroll, r.rowShift, r.panel,
                                               columns::CellAttributeRow(r.cell)),
                  r.want)
            << r.mode << " panel " << r.panel << " cell " << r.cell;
}

}  // namespace
