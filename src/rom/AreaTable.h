#pragma once
#include <array>

namespace rom {

// The per-area constants of the 16 areas (rounds 1..8 and their room sets), in menu order:
// Round 1, Round 1 - Rooms, Round 2, Round 2 - Rooms, ... Round 8 - Rooms.
// The image holds no table of these; they belong to the editor. The level and palette pages
// name an area and take its constants from here.
struct Area {
    const char* caption;         // menu caption under the arrangement menus
    int blockAreaCode;           // AreaCode the block page stores
    int columnAreaCode;          // AreaCode the column page stores
    int blockTableOffset;        // 4-byte block records
    int blockCount;              // 17..135
    int blockTypeTableOffset;    // 256 bytes, one per block
    int columnCount;             // 24-byte column records, right after the block table
    int chrSet;                  // 0..31
    int paletteSet;              // 0..64
    int attributeTableOffset;    // 6-byte attribute sets, after the level data of all its levels
    int attributeSetCount;

    constexpr int columnTableOffset() const { return blockTableOffset + 4 * blockCount; }
    // The level data of the round, or of the set's first room, right after the column table.
    constexpr int levelDataOffset() const { return columnTableOffset() + 24 * columnCount; }
    constexpr int columnScrollMax() const { return 24 * (columnCount - 3); }
    constexpr int tileSetOffset() const { return 0x20010 + 0x1000 * chrSet; }
    constexpr int paletteSetOffset() const { return 0x1AEEA + 25 * paletteSet; }
};

inline constexpr int AreaCount = 16;

// The areas by name, as rows of Areas.
enum AreaId : int {
    Round1, Round1Rooms, Round2, Round2Rooms, Round3, Round3Rooms, Round4, Round4Rooms,
    Round5, Round5Rooms, Round6, Round6Rooms, Round7, Round7Rooms, Round8, Round8Rooms,
};

inline constexpr std::array<Area, AreaCount> Areas = {{
    // caption, block and column page codes, blocks, block count, block types, columns, CHR set,
    // palette set, attribute sets, attribute set count
    {"Round 1", 1, 15, 0x10, 48, 0x1DD79, 98, 23, 21, 0xB00, 70},
    {"Round 1 - Rooms", 3, 16, 0x5712, 68, 0x1E579, 20, 9, 1, 0x5A42, 13},
    {"Round 2", 8, 17, 0xCA4, 36, 0x1DE79, 101, 1, 2, 0x17AC, 39},
    {"Round 2 - Rooms", 10, 18, 0x5A90, 49, 0x1E679, 16, 11, 3, 0x5D14, 12},
    {"Round 3", 19, 20, 0x1896, 64, 0x1DF79, 79, 3, 4, 0x21FE, 23},
    {"Round 3 - Rooms", 22, 23, 0x5D5C, 34, 0x1E779, 11, 13, 5, 0x5F2C, 11},
    {"Round 4", 28, 29, 0x2288, 40, 0x1E079, 83, 3, 6, 0x2BF0, 36},
    {"Round 4 - Rooms", 31, 32, 0x5F6E, 50, 0x1E879, 11, 15, 7, 0x617E, 12},
    {"Round 5", 37, 38, 0x2CC8, 46, 0x1E179, 43, 5, 8, 0x3288, 32},
    {"Round 5 - Rooms", 40, 32, 0x61C6, 95, 0x1E979, 15, 17, 9, 0x64DA, 19},
    {"Round 6", 44, 45, 0x3348, 42, 0x1E279, 54, 5, 10, 0x3A00, 26},
    {"Round 6 - Rooms", 47, 48, 0x654C, 17, 0x1EA79, 4, 15, 11, 0x6600, 4},
    {"Round 7", 50, 51, 0x4010, 29, 0x1E379, 102, 7, 12, 0x4B14, 87},
    {"Round 7 - Rooms", 53, 54, 0x6618, 44, 0x1EB79, 16, 19, 13, 0x6888, 6},
    {"Round 8", 59, 60, 0x4D1E, 135, 0x1E479, 59, 7, 14, 0x55C2, 56},
    {"Round 8 - Rooms", 62, 63, 0x68AC, 52, 0x1EC79, 12, 21, 15, 0x6AEC, 22},
}};

}  // namespace rom
