#pragma once
#include <array>

#include "rom/AreaTable.h"
#include "rom/RomImage.h"
#include "rom/StaticScreens.h"

// The palette pages' own constants: the 22 entries of "Change Palette Arrangements", the names
// of the 65 palette sets in "Select a pallette", and the rules of the row shift.
namespace palettes {

// The rows of rom::StaticScreens that have a palette page.
enum PaletteScreen : int { kTitleScreen = 0, kPasswordScreen = 1, kIntroBackground = 2, kRoundStart = 3, kGameOver = 17 };

struct PaletteEntry {
    const char* item;   // the menu item's object name
    int area;           // the rom::AreaId of an area's page; -1 for a static screen's
    int screen;         // the rom::StaticScreens row of a static screen's page; -1 for an area's
    int ownPaletteSet;  // a set other than that of its area or screen; -1 for none

    constexpr bool isScreen() const { return area < 0; }
    // 4: an area's attribute sets; 11: a static screen's attribute table.
    constexpr int editMode() const { return isScreen() ? 11 : 4; }
    // The first attribute set (6 bytes a set), or the screen's 8 x 8 table, which lies 933 bytes
    // after the start of the screen's tile map.
    constexpr int attributeTable() const {
        return isScreen() ? screenRow().tileMapOffset + 933 : areaRow().attributeTableOffset;
    }
    // Sets of an area; 0 for a static screen.
    constexpr int attributeSetCount() const { return isScreen() ? 0 : areaRow().attributeSetCount; }
    // 0..64, the set the page edits first: its area's or screen's, unless it has its own.
    constexpr int paletteSet() const {
        return ownPaletteSet >= 0 ? ownPaletteSet : isScreen() ? screenRow().paletteSet : areaRow().paletteSet;
    }
    // The first unit of the last page of three: sets of an area, or of the table's 8 columns.
    constexpr int scrollMax() const { return isScreen() ? 8 - 3 : attributeSetCount() - 3; }
    constexpr int paletteSetOffset() const { return rom::PaletteSetTableOffset + rom::PaletteSetSize * paletteSet(); }

private:
    constexpr const rom::Area& areaRow() const { return rom::Areas[static_cast<std::size_t>(area)]; }
    constexpr const rom::StaticScreen& screenRow() const { return rom::StaticScreens[static_cast<std::size_t>(screen)]; }
};

inline constexpr int PaletteEntryCount = 22;

// In menu order: the 17 area entries, then the 5 static screens, which take the palette set of
// their screen page. "Round 1 - After Change" shows Round 1's sets in the set of the round after
// the transformation.
inline constexpr std::array<PaletteEntry, PaletteEntryCount> PaletteEntries = {{
    {"Round14", rom::Round1, -1, -1},
    {"Round1AfterChange1", rom::Round1, -1, 0},
    {"Round1Rooms3", rom::Round1Rooms, -1, -1},
    {"Round24", rom::Round2, -1, -1},
    {"Round2Rooms2", rom::Round2Rooms, -1, -1},
    {"Round33", rom::Round3, -1, -1},
    {"Round3Rooms3", rom::Round3Rooms, -1, -1},
    {"Round43", rom::Round4, -1, -1},
    {"Round4Rooms3", rom::Round4Rooms, -1, -1},
    {"Round51", rom::Round5, -1, -1},
    {"Round5Rooms1", rom::Round5Rooms, -1, -1},
    {"Round61", rom::Round6, -1, -1},
    {"Round6Rooms1", rom::Round6Rooms, -1, -1},
    {"Round71", rom::Round7, -1, -1},
    {"Round7Rooms1", rom::Round7Rooms, -1, -1},
    {"Round81", rom::Round8, -1, -1},
    {"Round8Rooms1", rom::Round8Rooms, -1, -1},
    {"TitleScreen2", -1, kTitleScreen, -1},
    {"PasswordScreen2", -1, kPasswordScreen, -1},
    {"IntroBackground2", -1, kIntroBackground, -1},
    {"RoundStart2", -1, kRoundStart, -1},
    {"GameOver2", -1, kGameOver, -1},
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
