/*
 * Checks the arithmetic of the column page with plain numbers and no editor: block numbers to
 * record offsets and back, cells to column bytes, and scroll moves. Most tests run a table of
 * inputs and wanted results, and each failure message names the inputs. An input that names no
 * block answers -1, and a scroll move stays between 0 and its maximum.
 */
#include <string>

#include <gtest/gtest.h>

#include "columns/ColumnRules.h"

using namespace columns;

TEST(BlockRecordOffset, AnswersOnlyForRecordsOnLevelAndColumnPages) {
    struct Row { int mode, table, number, want; };
    // The limit is number 134 in any area: 0x10 + 4 * 134 = 0x228, while 135 gives -1. Number 20
    // at 0x654C is accepted although that area has 17 blocks. Modes other than 2 and 3 answer -1.
    const Row rows[] = {
        {3, 0x10, 0x00, 0x10},     {3, 0x10, 0x86, 0x228},      {3, 0x10, 0x87, -1},
        {3, 0x10, 0xFF, -1},       {3, 0x4D1E, 0x86, 0x4F36},   {3, 0x654C, 20, 0x654C + 80},
        {2, 0x10, 0x01, 0x14},     {2, 0x10, 0x87, -1},         {4, 0x10, 0x00, -1},
        {-1, 0x10, 0x05, -1},      {11, 0x10, 0x05, -1},        {3, 0x10, -1, -1},
        {3, 0x10, -128, -1},       {3, 0x10, 256, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BlockRecordOffset(r.mode, r.table, r.number), r.want)
            << "mode " << r.mode << " table " << r.table << " number " << r.number;
}

TEST(SelectedBlockNumber, TurnsARecordOffsetBackIntoItsNumber) {
    struct Row { int mode; const char* text; int table, want; };
    // The text must be a whole decimal number that fits: 120 gives (120 - 16) / 4 = 26. Offset 18
    // falls inside a record, 12 lies before the table and 556 would be block 135, so they give -1.
    // Leading zeros are accepted.
    const Row rows[] = {
        {3, "16", 0x10, 0},      {3, "120", 0x10, 26},     {3, "552", 0x10, 134},
        {3, "20278", 0x4D1E, 134}, {2, "20", 0x10, 1},     {3, "-1", 0x10, -1},
        {3, "18", 0x10, -1},     {3, "12", 0x10, -1},      {3, "556", 0x10, -1},
        {4, "16", 0x10, -1},     {-1, "16", 0x10, -1},     {3, "", 0x10, -1},
        {3, "16 ", 0x10, -1},    {3, "0x10", 0x10, -1},    {3, "99999999999999", 0x10, -1},
        {3, "00", 0, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SelectedBlockNumber(r.mode, r.text, r.table), r.want)
            << "mode " << r.mode << " text '" << r.text << "' table " << r.table;
}

TEST(SelectedBlockNumber, RoundTripsEveryRecordOffset) {
    for (int mode : {2, 3})
        for (int table : {0x10, 0x4D1E, 0x68AC})
            for (int k = 0; k < kBlockNumbers; ++k)
                ASSERT_EQ(SelectedBlockNumber(mode, std::to_string(BlockRecordOffset(mode, table, k)), table), k);
}

TEST(ColumnCells, NameTheBytesOfTheShownColumns) {
    struct Row { int panel, cell, scroll, want; };
    // The scroll is in bytes: panel 2, cell 14 at scroll 72 is 0xD0 + 72 + 24 + 13 = 0x13D.
    const Row rows[] = {
        {1, 1, 0, 0xD0}, {1, 14, 0, 0xD0 + 13}, {2, 14, 72, 0x13D}, {3, 24, 2280, 0x9FF}, {2, 13, 0, 0xD0 + 36},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ColumnCellOffset(0xD0, r.scroll, CellIndex(r.panel, r.cell)), r.want)
            << "panel " << r.panel << " cell " << r.cell << " scroll " << r.scroll;
}

TEST(MovePage, StepsAndStopsOnTheBounds) {
    using M = PageMove;
    struct Row { M move; int scroll, step, max, want; };
    // A step past a bound lands on it: 2232 + 72 = 2304 becomes 2280, and 48 - 72 becomes 0. A
    // maximum smaller than one step, such as 24, is reached in one move.
    const Row rows[] = {
        {M::Next, 0, 72, 2280, 72},        {M::Next, 2232, 72, 2280, 2280}, {M::Next, 2280, 72, 2280, 2280},
        {M::Previous, 2280, 72, 2280, 2208}, {M::Previous, 48, 72, 2280, 0}, {M::Previous, 0, 72, 2280, 0},
        {M::Beginning, 2280, 72, 2280, 0}, {M::End, 0, 72, 24, 24},        {M::Next, 0, 72, 24, 24},
        {M::Next, 66, 3, 67, 67},          {M::Next, 4, 1, 5, 5},            {M::Next, 5, 1, 5, 5},
        {M::Previous, 1, 3, 1, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(MovePage(r.move, r.scroll, r.step, r.max), r.want)
            << "move " << static_cast<int>(r.move) << " from " << r.scroll << " step " << r.step << " max " << r.max;
    EXPECT_EQ(AttributePageStep(4), 3);
    EXPECT_EQ(AttributePageStep(11), 1);
}
