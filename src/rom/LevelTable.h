#pragma once
#include <array>
#include <cstddef>

#include "AreaTable.h"

namespace rom {

// The 37 levels of the "Change Levels" menu, in menu order: each round, then the rooms of its
// room set. A level names its area, whose constants (blocks, columns, attribute sets, CHR and
// palette set) the rooms of one set share; a level holds only its own code, its place in the
// set and its enemy presets.
struct Level {
    int areaCode;          // the level's own code; chooses door list, room window, picker counts
    AreaId area;           // the row of Areas whose constants it uses
    int roomIndex;         // 0 for a round, 1..5 for the room's place in its set
    int firstPreset;       // number of the round's first enemy preset; -1 in a room
    int enemyTableOffset;  // the round's 256-byte enemy position table; -1 in a room

    constexpr const Area& constants() const { return Areas[static_cast<std::size_t>(area)]; }
    constexpr bool isRound() const { return roomIndex == 0; }
    // A round has 128 positions, a room 8 after the rooms before it in its set; 2 bytes a
    // position: column number, attribute-set number.
    constexpr int levelDataOffset() const {
        return constants().levelDataOffset() + (isRound() ? 0 : 16 * (roomIndex - 1));
    }
    // The view shows 8 positions at a time.
    constexpr int scrollMax() const { return isRound() ? 240 : 0; }
    constexpr int blockTableOffset() const { return constants().blockTableOffset; }
    constexpr int columnTableOffset() const { return constants().columnTableOffset(); }
    constexpr int attributeTableOffset() const { return constants().attributeTableOffset; }
    // Picker images while columns, or attribute sets, are placed.
    constexpr int columnCount() const { return constants().columnCount; }
    constexpr int attributeSetCount() const { return constants().attributeSetCount; }
    constexpr int tileSetOffset() const { return constants().tileSetOffset(); }
    constexpr int paletteSetOffset() const { return constants().paletteSetOffset(); }
};

inline constexpr int LevelCount = 37;

inline constexpr std::array<Level, LevelCount> Levels = {{
    {2, Round1, 0, 0, 0x1EDB9},
    {4, Round1Rooms, 1, -1, -1},
    {5, Round1Rooms, 2, -1, -1},
    {6, Round1Rooms, 3, -1, -1},
    {7, Round1Rooms, 4, -1, -1},
    {9, Round2, 0, 43, 0x1EEB9},
    {11, Round2Rooms, 1, -1, -1},
    {12, Round2Rooms, 2, -1, -1},
    {13, Round2Rooms, 3, -1, -1},
    {14, Round2Rooms, 4, -1, -1},
    {21, Round3, 0, 86, 0x1EFB9},
    {24, Round3Rooms, 1, -1, -1},
    {25, Round3Rooms, 2, -1, -1},
    {26, Round3Rooms, 3, -1, -1},
    {27, Round3Rooms, 4, -1, -1},
    {30, Round4, 0, 119, 0x1F0B9},
    {33, Round4Rooms, 1, -1, -1},
    {34, Round4Rooms, 2, -1, -1},
    {35, Round4Rooms, 3, -1, -1},
    {36, Round4Rooms, 4, -1, -1},
    {39, Round5, 0, 164, 0x1F1B9},
    {41, Round5Rooms, 1, -1, -1},
    {42, Round5Rooms, 2, -1, -1},
    {43, Round5Rooms, 3, -1, -1},
    {46, Round6, 0, 183, 0x1F2B9},
    {49, Round6Rooms, 1, -1, -1},
    {52, Round7, 0, 211, 0x1F3B9},
    {55, Round7Rooms, 1, -1, -1},
    {56, Round7Rooms, 2, -1, -1},
    {57, Round7Rooms, 3, -1, -1},
    {58, Round7Rooms, 4, -1, -1},
    {61, Round8, 0, 271, 0x1F4B9},
    {64, Round8Rooms, 1, -1, -1},
    {65, Round8Rooms, 2, -1, -1},
    {66, Round8Rooms, 3, -1, -1},
    {67, Round8Rooms, 4, -1, -1},
    {68, Round8Rooms, 5, -1, -1},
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
