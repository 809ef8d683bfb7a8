#pragma once
#include <cstdint>

// Where each block panel stands and which byte each of its four tile images shows. The renderer
// reads by these rules and the cell clicks write by them, so an edit always lands in the cell
// that shows it.
namespace blocks {

inline constexpr int BlockPanelCount = 135;  // Panel00..Panel86
inline constexpr int FullScreenPanels = 128;  // Panel00..Panel7f: 8 rows of 16
inline constexpr int TextScreenPanels = 40;   // Panel00..Panel27: 5 rows of 8
// A full screen shows 16 of its 28 tile rows; the scroll is 16 x the first row shown.
inline constexpr int StaticScreenScrollStep = 16;
inline constexpr int StaticScreenScrollMax = 192;

// The file offset of the byte that quadrant q (0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right) of panel k shows, for the map or block table at `base`.
constexpr int BlockCellOffset(int editMode, int base, int staticScreenScroll, int panel, int quadrant) {
    const int right = quadrant & 1, lower = quadrant / 2;
    if (editMode == 9 && panel < FullScreenPanels)
        return base + 2 * staticScreenScroll + 64 * (panel / 16) + 2 * (panel % 16) + right + 32 * lower;
    if (editMode == 10 && panel < TextScreenPanels)
        return base + 32 * (panel / 8) + 2 * (panel % 8) + right + 16 * lower;
    // A block record: four tile numbers. Panels a screen has no place for fall here too; the
    // pages keep them hidden there.
    return base + 4 * panel + quadrant;
}

// The byte a cell click stores for a pick: a tile number as it is, a block type (1000 + code)
// as its code. Only the low eight bits count, as the picks only ever give 0..255 and
// 1000..1007.
constexpr std::uint8_t PickByte(int pick) { return static_cast<std::uint8_t>(pick >= 1000 ? pick - 1000 : pick); }

struct PanelPlace {
    bool moves;  // false: the mode leaves this panel where it stands
    int left;
    int top;
};

// Where LayoutBlockPanels puts panel k in `editMode`: rows of 11 for blocks, a 16 x 8 grid for a
// full screen (its right half starts at 510), an 8 x 5 grid for a text screen.
constexpr PanelPlace BlockPanelPlace(int editMode, int panel) {
    if (editMode == 1) {
        // The last three of 135 blocks stand at the right end of a thirteenth row.
        if (panel >= 132) return {true, 728 + 88 * (panel - 132), 1066};
        return {true, 24 + 88 * (panel % 11), 8 + 88 * (panel / 11)};
    }
    if (editMode == 9 && panel < FullScreenPanels) {
        const int c = panel % 16;
        return {true, c < 8 ? 64 * c : 510 + 64 * (c - 8), 8 + 64 * (panel / 16)};
    }
    if (editMode == 10 && panel < TextScreenPanels) return {true, 64 * (panel % 8), 8 + 64 * (panel / 8)};
    return {false, 0, 0};
}

}  // namespace blocks
