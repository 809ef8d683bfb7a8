#pragma once
#include <array>

#include "rom/RomImage.h"

// The palette pages' own constants: the 22 entries of "Change Palette Arrangements", the names
// of the 65 palette sets in "Select a pallette", and the rules of the row shift.
namespace palettes {

struct PaletteEntry {
    const char* item;        // the menu item's object name
    int editMode;            // 4: an area's attribute sets; 11: a static screen's attribute table
    int attributeTable;      // first attribute set (6 bytes a set), or the screen's 8 x 8 table
    int attributeSetCount;   // sets of an area; 0 for a static screen
    int paletteSet;          // 0..64, the set the page edits first

    // The first unit of the last page of three: sets of an area, or of the table's 8 columns.
    constexpr int scrollMax() const { return editMode == 11 ? 8 - 3 : attributeSetCount - 3; }
    constexpr int paletteSetOffset() const { return rom::PaletteSetTableOffset + rom::PaletteSetSize * paletteSet; }
};

inline constexpr int PaletteEntryCount = 22;

// In menu order: the 17 area entries, then the 5 static screens. A static screen's table lies
// 933 bytes after the start of its tile map; it takes the same palette set as its screen page.
inline constexpr std::array<PaletteEntry, PaletteEntryCount> PaletteEntries = {{
    {"Round14", 4, 0xB00, 70, 21},
    {"Round1AfterChange1", 4, 0xB00, 70, 0},
    {"Round1Rooms3", 4, 0x5A42, 13, 1},
    {"Round24", 4, 0x17AC, 39, 2},
    {"Round2Rooms2", 4, 0x5D14, 12, 3},
    {"Round33", 4, 0x21FE, 23, 4},
    {"Round3Rooms3", 4, 0x5F2C, 11, 5},
    {"Round43", 4, 0x2BF0, 36, 6},
    {"Round4Rooms3", 4, 0x617E, 12, 7},
    {"Round51", 4, 0x3288, 32, 8},
    {"Round5Rooms1", 4, 0x64DA, 19, 9},
    {"Round61", 4, 0x3A00, 26, 10},
    {"Round6Rooms1", 4, 0x6600, 4, 11},
    {"Round71", 4, 0x4B14, 87, 12},
    {"Round7Rooms1", 4, 0x6888, 6, 13},
    {"Round81", 4, 0x55C2, 56, 14},
    {"Round8Rooms1", 4, 0x6AEC, 22, 15},
    {"TitleScreen2", 11, 0x8444, 0, 18},
    {"PasswordScreen2", 11, 0x884F, 0, 17},
    {"IntroBackground2", 11, 0x8C5A, 0, 19},
    {"RoundStart2", 11, 0x9065, 0, 17},
    {"GameOver2", 11, 0x987B, 0, 17},
}};

// Item k of "Select a pallette" names palette set k, exactly as the list shows it.
inline constexpr std::array<const char*, rom::PaletteSetCount> PaletteSetNames = {
    "Round One After Transformation",
    "Most Round One Rooms",
    "Round Two",
    "Round Two Rooms",
    "Round Three",
    "Round Three Rooms",
    "Round Four",
    "Round Four Rooms",
    "Round Five",
    "Round Five Rooms",
    "Round Six",
    "Round Six Room",
    "Round Seven",
    "Round Seven Rooms",
    "Round Eight",
    "Round Eight Rooms",
    "Final Boss Room",
    "Password Screen / Round Start Splash Screen",
    "Title Screen",
    "Intro",
    "20",
    "Round One",
    "Pumpkin Boss Room",
    "Phantom Boss Room",
    "Javelin Man Boss Room",
    "Plant Boss/Dead Boss Defeated Pallette",
    "Pumpkin Boss Defeated Pallette",
    "Medusa Boss/Fried Food Boss/Wishing Well Boss Defeated Pallette",
    "Minotaur Boss/Spider Boss Defeated Pallette",
    "Phantom Boss Defeated Pallette",
    "Slowpoke Boss/Cat Boss/Punk Boss Defeated Pallette",
    "Zombie Boss Defeated Pallette",
    "Javelin Man Boss Defeated Pallette",
    "Chameleon Boss Defeated Pallette",
    "Royce Boss/Reaper Boss/Spider II Boss Defeated Pallette",
    "Dragon Boss/Meditating Boss/Pharoah Boss Defeated Pallette",
    "Final Boss Defeated Pallette",
    "Plant Boss/Dead Boss Injury Pallette",
    "Pumpkin Boss Injury Pallette",
    "Medusa Boss/Fried Food Boss/Wishing Well Boss Injury Pallette",
    "Minotaur Boss/Spider Boss Injury Pallette",
    "Phantom Boss Injury Pallette",
    "Slowpoke Boss/Cat Boss/Punk Boss Injury Pallette",
    "Zombie Boss Injury Pallette",
    "Javelin Boss Injury Pallette",
    "Chameleon Boss Injury Pallette",
    "Royce Boss/Reaper Boss/Spider II Boss Injury Pallette",
    "Dragon Boss/Meditating Boss/Pharoah Boss Injury Pallette",
    "Final Boss Injury Pallette",
    "49", "50", "51", "52", "53", "54", "55", "56",
    "57", "58", "59", "60", "61", "62", "63", "64",
};

// The palette set that item `index` of "Select a pallette" names, or -1 for no item (typed
// text that names none): such a choice must leave the set in use where it is.
constexpr int ChosenPaletteSetOffset(int index) {
    if (index < 0 || index >= rom::PaletteSetCount) return -1;
    return rom::PaletteSetTableOffset + rom::PaletteSetSize * index;
}

// "Shift Up" (-1) and "Shift Down" (+1) move the first of the six table rows shown, 0..2.
inline constexpr int MaxAttributeRowShift = 8 - 6;
constexpr int ShiftAttributeRows(int shift, int step) {
    const int next = shift + step;
    return next < 0 ? 0 : next > MaxAttributeRowShift ? MaxAttributeRowShift : next;
}

}  // namespace palettes
