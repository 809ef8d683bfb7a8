#pragma once
#include <array>
#include <string>

#include "AreaTable.h"
#include "DoorTable.h"
#include "EnemyNames.h"
#include "LevelTable.h"
#include "RomImage.h"
#include "StaticScreens.h"

// Which page edits which bytes of the image: the one table of the regions the pages work on.
// No page writes outside these regions; a page that moves data about (the sprite workshop)
// keeps clear of every region another page edits or reads. No Qt.
namespace rom {

// The pages, as bits: a region may be edited by several.
enum EditingPage : unsigned {
    kBlockPages = 1u << 0,
    kColumnPages = 1u << 1,
    kLevelPages = 1u << 2,
    kPalettePages = 1u << 3,
    kSpriteWorkshop = 1u << 4,
    kBrasksLab = 1u << 5,
    kEnemiesPage = 1u << 6,
};

struct RomRegion {
    const char* contents;
    int first;
    int end;          // one past the last byte
    unsigned pages;   // the pages that edit it; 0 for data every page only reads
    constexpr bool Meets(int begin, int stop) const { return first < stop && begin < end; }
};

namespace regions_detail {
constexpr int AttributesEnd(AreaId a) {
    return Areas[a].attributeTableOffset + 6 * Areas[a].attributeSetCount;
}
// A full static screen as the pages reach it: the tile map, then 64 attribute bytes from 933 on.
constexpr int ScreenEnd(int screen) { return StaticScreens[static_cast<std::size_t>(screen)].tileMapOffset + 933 + 64; }
constexpr int ScreenStart(int screen) { return StaticScreens[static_cast<std::size_t>(screen)].tileMapOffset; }
constexpr int DoorTableEnd(int DoorList::*table) { return DoorLists.back().*table + DoorRecordSize * DoorLists.back().doorCount; }
}  // namespace regions_detail

inline constexpr std::array<RomRegion, 23> RomRegions = {{
    {"the block, column, level and attribute tables of rounds 1 to 6", 0x00010,
     regions_detail::AttributesEnd(Round6), kBlockPages | kColumnPages | kLevelPages},
    {"the block, column, level and attribute tables of rounds 7 and 8 and of all room sets", Areas[Round7].blockTableOffset,
     regions_detail::AttributesEnd(Round8Rooms), kBlockPages | kColumnPages | kLevelPages},
    {"the title screen", regions_detail::ScreenStart(0), regions_detail::ScreenEnd(0), kBlockPages | kColumnPages},
    {"the password screen", regions_detail::ScreenStart(1), regions_detail::ScreenEnd(1), kBlockPages | kColumnPages},
    {"the intro background", regions_detail::ScreenStart(2), regions_detail::ScreenEnd(2), kBlockPages | kColumnPages},
    {"the round start screen", regions_detail::ScreenStart(3), regions_detail::ScreenEnd(3), kBlockPages | kColumnPages},
    {"the game over screen", regions_detail::ScreenStart(17), regions_detail::ScreenEnd(17), kBlockPages | kColumnPages},
    {"the door position tables", DoorLists.front().positionTableOffset,
     regions_detail::DoorTableEnd(&DoorList::positionTableOffset), kLevelPages},
    {"the door destination tables", DoorLists.front().destinationTableOffset,
     regions_detail::DoorTableEnd(&DoorList::destinationTableOffset), kLevelPages},
    {"the door room tables", DoorLists.front().roomTableOffset, regions_detail::DoorTableEnd(&DoorList::roomTableOffset),
     kLevelPages},
    {"the sprite pointer tables of sheets 0 to 21, their repeats and their sprites", 0x0C010, 0x10010,
     kSpriteWorkshop},
    {"the sprites of sheets 22 and 23 before the player's hack bytes", 0x10010, 0x1033B, kSpriteWorkshop},
    {"the player's hack bytes and animation and movement tables", 0x1033B, 0x115C8, kBrasksLab},
    {"the sprite pointer tables of sheets 22 and 23 and their sprites", 0x115C8, 0x14010, kSpriteWorkshop},
    {"the enemies' hack bytes and the enemy, boss and projectile tables", 0x14411, 0x17047, kEnemiesPage},
    {"the first twin-shot Y adjust table", 0x15E8D, 0x15E8D + 25, kBrasksLab},
    {"the second twin-shot Y adjust table", 0x15EA7, 0x15EA7 + 25, kBrasksLab},
    {"the text screens", TextScreenOffset, TextScreenOffset + 13 * TextScreenSize, kBlockPages},
    {"the palette sets", PaletteSetTableOffset, PaletteSetTableOffset + PaletteSetCount * PaletteSetSize,
     kPalettePages},
    {"the block type tables", Areas[Round1].blockTypeTableOffset, Areas[Round1].blockTypeTableOffset + 16 * 256,
     kBlockPages},
    {"the enemy position tables", 0x1EDB9, 0x1EDB9 + 8 * EnemyPositionTableSize, kLevelPages},
    {"the enemy presets", EnemyPresetTableOffset, EnemyPresetTableOffset + EnemyPresetCount * EnemyPresetSize,
     kEnemiesPage},
    {"the character data", ChrDataOffset, RomSize, 0},
}};

// The first region that meets the bytes [begin, end) and that a page other than `own` edits,
// or that every page only reads; nullptr when there is none.
constexpr const RomRegion* OtherPagesRegion(int begin, int end, unsigned own) {
    for (const RomRegion& r : RomRegions)
        if (r.Meets(begin, end) && (r.pages == 0 || (r.pages & ~own) != 0)) return &r;
    return nullptr;
}

// The pages of a region by name: "Brask's Lab", "the block pages, the column pages and the level
// pages"; empty for none.
inline std::string EditingPageNames(unsigned pages) {
    static constexpr std::array<const char*, 7> kNames = {
        "the block pages", "the column pages", "the level pages", "the palette pages",
        "the Sprite Workshop", "Brask's Lab", "the Enemies page"};
    std::string names;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (!(pages & (1u << i))) continue;
        if (!names.empty()) names += pages >> (i + 1) ? ", " : " and ";
        names += kNames[i];
    }
    return names;
}

}  // namespace rom
