#pragma once
#include <array>

namespace app {

enum class PageKind {
    Level, Columns, Blocks, Palette, StaticScreen, Doorways, SpriteWorkshop, PlayerHacks, Enemies
};

struct MenuEntry {
    const char* name;  // object name of the menu item
    const char* caption;
    PageKind kind;     // also names the top-level item the entry stands under
    int index;         // row of the page's own table (area, level, screen)
};

inline constexpr int MenuEntryCount = 113;
extern const std::array<MenuEntry, MenuEntryCount> MenuEntries;

// The top-level items of the menu bar after "Files", in their order: each holds the entries of
// one page kind, as a submenu or, for a page with one entry, as that entry itself.
struct TopMenu {
    const char* name;  // object name of the submenu; a direct item takes its entry's name
    const char* caption;
    PageKind kind;
    bool direct;
};
inline constexpr std::array<TopMenu, 9> TopMenus = {{
    {"ChangeLevels1", "Change Levels", PageKind::Level, false},
    {"ChangeColumnArrangements1", "Change Column Arrangements", PageKind::Columns, false},
    {"ChangeBlockArrangements1", "Change Block Arrangements", PageKind::Blocks, false},
    {"ChangePalletteArrangements1", "Change Palette Arrangements", PageKind::Palette, false},
    {"AlterDoorways1", "Alter Doorways", PageKind::Doorways, true},
    {"SpriteWorkshop1", "Sprite Workshop", PageKind::SpriteWorkshop, true},
    {"BrasksLab1", "Brask's Lab", PageKind::PlayerHacks, true},
    {"Enemies1", "Enemies", PageKind::Enemies, true},
    {"ChangeStaticScreen1", "Change Static Screen", PageKind::StaticScreen, false},
}};

}  // namespace app
