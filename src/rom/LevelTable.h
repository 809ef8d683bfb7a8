#pragma once
#include <array>

namespace rom {

// The 37 levels of the "Change Levels" menu, in menu order: each round, then the rooms of its
// room set. The rooms of one set share their area (blocks, columns, attribute sets, CHR and
// palette set) and differ only in area code, room place and level data.
struct Level {
    int areaCode;              // the level's own code; chooses door list, room window, picker counts
    int roomIndex;             // 0 for a round, 1..5 for the room's place in its set
    int firstPreset;           // number of the round's first enemy preset; -1 in a room
    int enemyTableOffset;      // the round's 256-byte enemy position table; -1 in a room
    int blockTableOffset;      // 4-byte block records
    int chrSet;                // background CHR set, 0..31
    int paletteSet;            // palette set, 0..64
    int columnTableOffset;     // 24-byte column records
    int attributeTableOffset;  // 6-byte attribute sets
    int columnCount;           // picker images while columns are placed
    int attributeSetCount;     // picker images while attribute sets are placed
    int levelDataOffset;       // 2 bytes a position: column number, attribute-set number

    constexpr bool isRound() const { return roomIndex == 0; }
    // A round has 128 positions, a room 8; the view shows 8 at a time.
    constexpr int scrollMax() const { return isRound() ? 240 : 0; }
    constexpr int tileSetOffset() const { return 0x20010 + 0x1000 * chrSet; }
    constexpr int paletteSetOffset() const { return 0x1AEEA + 25 * paletteSet; }
};

inline constexpr int LevelCount = 37;

inline constexpr std::array<Level, LevelCount> Levels = {{
    {2, 0, 0, 0x1EDB9, 0x10, 23, 21, 0xD0, 0xB00, 98, 70, 0xA00},
    {4, 1, -1, -1, 0x5712, 9, 1, 0x5822, 0x5A42, 20, 13, 0x5A02},
    {5, 2, -1, -1, 0x5712, 9, 1, 0x5822, 0x5A42, 20, 13, 0x5A12},
    {6, 3, -1, -1, 0x5712, 9, 1, 0x5822, 0x5A42, 20, 13, 0x5A22},
    {7, 4, -1, -1, 0x5712, 9, 1, 0x5822, 0x5A42, 20, 13, 0x5A32},
    {9, 0, 43, 0x1EEB9, 0xCA4, 1, 2, 0xD34, 0x17AC, 101, 39, 0x16AC},
    {11, 1, -1, -1, 0x5A90, 11, 3, 0x5B54, 0x5D14, 16, 12, 0x5CD4},
    {12, 2, -1, -1, 0x5A90, 11, 3, 0x5B54, 0x5D14, 16, 12, 0x5CE4},
    {13, 3, -1, -1, 0x5A90, 11, 3, 0x5B54, 0x5D14, 16, 12, 0x5CF4},
    {14, 4, -1, -1, 0x5A90, 11, 3, 0x5B54, 0x5D14, 16, 12, 0x5D04},
    {21, 0, 86, 0x1EFB9, 0x1896, 3, 4, 0x1996, 0x21FE, 79, 23, 0x20FE},
    {24, 1, -1, -1, 0x5D5C, 13, 5, 0x5DE4, 0x5F2C, 11, 11, 0x5EEC},
    {25, 2, -1, -1, 0x5D5C, 13, 5, 0x5DE4, 0x5F2C, 11, 11, 0x5EFC},
    {26, 3, -1, -1, 0x5D5C, 13, 5, 0x5DE4, 0x5F2C, 11, 11, 0x5F0C},
    {27, 4, -1, -1, 0x5D5C, 13, 5, 0x5DE4, 0x5F2C, 11, 11, 0x5F1C},
    {30, 0, 119, 0x1F0B9, 0x2288, 3, 6, 0x2328, 0x2BF0, 83, 36, 0x2AF0},
    {33, 1, -1, -1, 0x5F6E, 15, 7, 0x6036, 0x617E, 11, 12, 0x613E},
    {34, 2, -1, -1, 0x5F6E, 15, 7, 0x6036, 0x617E, 11, 12, 0x614E},
    {35, 3, -1, -1, 0x5F6E, 15, 7, 0x6036, 0x617E, 11, 12, 0x615E},
    {36, 4, -1, -1, 0x5F6E, 15, 7, 0x6036, 0x617E, 11, 12, 0x616E},
    {39, 0, 164, 0x1F1B9, 0x2CC8, 5, 8, 0x2D80, 0x3288, 43, 32, 0x3188},
    {41, 1, -1, -1, 0x61C6, 17, 9, 0x6342, 0x64DA, 15, 19, 0x64AA},
    {42, 2, -1, -1, 0x61C6, 17, 9, 0x6342, 0x64DA, 15, 19, 0x64BA},
    {43, 3, -1, -1, 0x61C6, 17, 9, 0x6342, 0x64DA, 15, 19, 0x64CA},
    {46, 0, 183, 0x1F2B9, 0x3348, 5, 10, 0x33F0, 0x3A00, 54, 26, 0x3900},
    {49, 1, -1, -1, 0x654C, 15, 11, 0x6590, 0x6600, 4, 4, 0x65F0},
    {52, 0, 211, 0x1F3B9, 0x4010, 7, 12, 0x4084, 0x4B14, 102, 87, 0x4A14},
    {55, 1, -1, -1, 0x6618, 19, 13, 0x66C8, 0x6888, 16, 6, 0x6848},
    {56, 2, -1, -1, 0x6618, 19, 13, 0x66C8, 0x6888, 16, 6, 0x6858},
    {57, 3, -1, -1, 0x6618, 19, 13, 0x66C8, 0x6888, 16, 6, 0x6868},
    {58, 4, -1, -1, 0x6618, 19, 13, 0x66C8, 0x6888, 16, 6, 0x6878},
    {61, 0, 271, 0x1F4B9, 0x4D1E, 7, 14, 0x4F3A, 0x55C2, 59, 56, 0x54C2},
    {64, 1, -1, -1, 0x68AC, 21, 15, 0x697C, 0x6AEC, 12, 22, 0x6A9C},
    {65, 2, -1, -1, 0x68AC, 21, 15, 0x697C, 0x6AEC, 12, 22, 0x6AAC},
    {66, 3, -1, -1, 0x68AC, 21, 15, 0x697C, 0x6AEC, 12, 22, 0x6ABC},
    {67, 4, -1, -1, 0x68AC, 21, 15, 0x697C, 0x6AEC, 12, 22, 0x6ACC},
    {68, 5, -1, -1, 0x68AC, 21, 15, 0x697C, 0x6AEC, 12, 22, 0x6ADC},
}};

// The level whose area code is `areaCode`, or nullptr for a code no level page sets.
constexpr const Level* LevelByAreaCode(int areaCode) {
    for (const Level& l : Levels)
        if (l.areaCode == areaCode) return &l;
    return nullptr;
}

// Per round 256 bytes, one per block column: 0 no enemy, v names preset firstPreset + v - 1.
inline constexpr int EnemyPositionTableSize = 256;

}  // namespace rom
