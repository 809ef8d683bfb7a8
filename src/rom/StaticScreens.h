#pragma once
#include <array>

namespace rom {

// The game's static screens, in the order of the "Change Static Screen" menu. A full screen is
// a tile map of 32 tiles a row (its attribute table follows 933 bytes after the map's start); a
// text screen is 10 rows of 16 tiles, thirteen of them back to back from TextScreenOffset.
struct StaticScreen {
    const char* caption;
    bool fullScreen;     // false: a text screen
    int tileMapOffset;   // the first tile number of the map
    int chrSet;          // 0..31
    int paletteSet;      // 0..64

    constexpr int editMode() const { return fullScreen ? 9 : 10; }
    constexpr int tileSetOffset() const { return 0x20010 + 0x1000 * chrSet; }
    constexpr int paletteSetOffset() const { return 0x1AEEA + 25 * paletteSet; }
};

// A full screen's map as far as the editor reaches it: 28 rows of 32 tiles.
inline constexpr int FullScreenRowLength = 32;
inline constexpr int FullScreenRows = 28;
inline constexpr int TextScreenOffset = 0x1A6CA;
inline constexpr int TextScreenRowLength = 16;
inline constexpr int TextScreenSize = 160;

inline constexpr int StaticScreenCount = 18;

inline constexpr std::array<StaticScreen, StaticScreenCount> StaticScreens = {{
    {"Title Screen", true, 0x809F, 29, 18},
    {"Password Screen", true, 0x84AA, 31, 17},
    {"Intro Background", true, 0x88B5, 27, 19},
    {"Round Start", true, 0x8CC0, 31, 17},
    {"Intro 2", false, TextScreenOffset + 0 * TextScreenSize, 27, 19},
    {"Intro 3", false, TextScreenOffset + 1 * TextScreenSize, 27, 19},
    {"Intro 4", false, TextScreenOffset + 2 * TextScreenSize, 27, 19},
    {"Intro 5", false, TextScreenOffset + 3 * TextScreenSize, 27, 19},
    {"Intro 6", false, TextScreenOffset + 4 * TextScreenSize, 27, 19},
    {"Ending 1", false, TextScreenOffset + 5 * TextScreenSize, 27, 19},
    {"Ending 2", false, TextScreenOffset + 6 * TextScreenSize, 27, 19},
    {"Ending 3", false, TextScreenOffset + 7 * TextScreenSize, 27, 19},
    {"Ending 4", false, TextScreenOffset + 8 * TextScreenSize, 27, 19},
    {"Ending 5", false, TextScreenOffset + 9 * TextScreenSize, 27, 19},
    {"Ending 6", false, TextScreenOffset + 10 * TextScreenSize, 27, 19},
    {"Ending 7", false, TextScreenOffset + 11 * TextScreenSize, 27, 19},
    {"Ending 8", false, TextScreenOffset + 12 * TextScreenSize, 27, 19},
    {"Game Over", true, 0x94D6, 31, 17},
}};

}  // namespace rom
