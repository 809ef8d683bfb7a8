#pragma once
#include <array>

namespace app {

enum class PageKind {
    Level, Columns, Blocks, Palette, StaticScreen, Doorways, SpriteWorkshop, PlayerHacks, Enemies
};

struct MenuEntry {
    const char* parent;   // object name of the top-level item; nullptr for a top-level entry
    const char* name;     // object name of the menu item
    const char* caption;
    const char* handler;  // the entry's handler name
    PageKind kind;
    int index;            // row of the page's own table (area, level, screen)
    int areaCode;         // -1: the page's area table gives it
};

inline constexpr int MenuEntryCount = 113;
extern const std::array<MenuEntry, MenuEntryCount> MenuEntries;

// The top-level items of the menu bar after "Files", in their order.
struct TopMenu {
    const char* name;
    const char* caption;
};
inline constexpr std::array<TopMenu, 9> TopMenus = {{
    {"ChangeLevels1", "Change Levels"},
    {"ChangeColumnArrangements1", "Change Column Arrangements"},
    {"ChangeBlockArrangements1", "Change Block Arrangements"},
    {"ChangePalletteArrangements1", "Change Palette Arrangements"},
    {"AlterDoorways1", "Alter Doorways"},
    {"SpriteWorkshop1", "Sprite Workshop"},
    {"BrasksLab1", "Brask's Lab"},
    {"Enemies1", "Enemies"},
    {"ChangeStaticScreen1", "Change Static Screen"},
}};

}  // namespace app
