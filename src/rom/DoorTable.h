#pragma once
#include <array>

namespace rom {

// Every door has three 2-byte records at the same index of three tables:
//   position:    byte 0 Y (block row of the door's lower block, 0..11), byte 1 X (block column
//                counted from the start of the round's level data, or of the set's first room);
//   destination: byte 0 destination type (0x00..0x07 rounds, 0x08..0x0F room sets, 0xFF
//                exiting a room), byte 1 the screen the camera is set at;
//   room:        byte 0 contents (high nibble) and screen led to (low nibble), byte 1 start
//                row (high nibble) and start column (low nibble).
inline constexpr int DoorRecordSize = 2;
inline constexpr int MaxDoors = 56;

struct DoorList {
    std::array<int, 5> areaCodes;  // the level pages that use the list; 0 pads
    int positionTableOffset;
    int doorCount;
    int destinationTableOffset;
    int roomTableOffset;
};

// Rounds 1..8, then the room sets of rounds 1..8 (all rooms of a set share its list).
inline constexpr std::array<DoorList, 16> DoorLists = {{
    {{2}, 0x98DE, 6, 0x9A56, 0x9BBE},
    {{9}, 0x98EB, 9, 0x9A62, 0x9BCC},
    {{21}, 0x98FE, 6, 0x9A74, 0x9BDE},
    {{30}, 0x990B, 7, 0x9A80, 0x9BEA},
    {{39}, 0x991A, 6, 0x9A8E, 0x9BF8},
    {{46}, 0x9927, 56, 0x9A9A, 0x9C04},
    {{52}, 0x9998, 36, 0x9B0A, 0x9C74},
    {{61}, 0x99E1, 6, 0x9B52, 0x9CBC},
    {{4, 5, 6, 7}, 0x99EE, 4, 0x9B5E, 0x9CC8},
    {{11, 12, 13, 14}, 0x99F7, 4, 0x9B66, 0x9CD0},
    {{24, 25, 26, 27}, 0x9A00, 4, 0x9B6E, 0x9CD8},
    {{33, 34, 35, 36}, 0x9A09, 4, 0x9B76, 0x9CE0},
    {{41, 42, 43}, 0x9A12, 4, 0x9B7E, 0x9CE8},
    {{49}, 0x9A1B, 4, 0x9B86, 0x9CF0},
    {{55, 56, 57, 58}, 0x9A24, 4, 0x9B8E, 0x9CF8},
    {{64, 65, 66, 67, 68}, 0x9A2D, 4, 0x9B96, 0x9D00},
}};

// The door list of a level page's area code, or nullptr for a code no list serves.
constexpr const DoorList* DoorListByAreaCode(int areaCode) {
    if (areaCode <= 0) return nullptr;
    for (const DoorList& l : DoorLists)
        for (int code : l.areaCodes)
            if (code == areaCode) return &l;
    return nullptr;
}

// Where door d (1-based) of a list has its record in a table starting at `tableOffset`.
constexpr int DoorRecordOffset(int tableOffset, int door) { return tableOffset + DoorRecordSize * (door - 1); }

}  // namespace rom
