#pragma once
#include <array>

#include "rom/SpriteSheets.h"

// Rules of the sprite workshop that need no widget: how a record's bytes are shown and
// written, when the add and remove buttons are offered, and which CHR and palette set each
// sprite of a sheet is drawn with.
namespace sprites {

inline constexpr int kTileRows = 40;

// A record's signed Y or X offset as a place on the field's 256 x 256 grid: the signed value
// + 128, so 0x80 (-128) is the top or left edge, 0x00 the middle and 0x7F the far edge.
constexpr int ReadTileOffset(int byte) { return byte >= 128 ? byte - 128 : byte + 128; }

// The attribute's draw mode (bits 7-5, the Mode list's entry) and sprite palette (bits 1-0).
constexpr int TileDrawMode(int attribute) { return (attribute >> 5) & 7; }
constexpr int TilePalette(int attribute) { return attribute & 3; }
// Bit 6 mirrors left-right, bit 7 top-bottom; bit 5 (behind background) changes no pixel.
constexpr bool ModeFlipsHorizontal(int mode) { return (mode & 2) != 0; }
constexpr bool ModeFlipsVertical(int mode) { return (mode & 4) != 0; }

// The attribute byte a row's Mode and Pal lists stand for: bits 4-2 become 0. Either list with
// no entry chosen stands for no byte at all (-1): nothing is written.
constexpr int ComposeTileAttribute(int mode, int palette) {
    if (mode < 0 || mode > 7 || palette < 0 || palette > 3) return -1;
    return 32 * mode + palette;
}

// A shift button's new Y or X byte. Only the crossing of the ends is caught: a step that goes
// below 0 stops at 255 and one that goes above 255 stops at 0, whatever the step.
constexpr int ShiftTileByte(int value, int step) {
    const int v = value + step;
    if (v < 0) return 255;
    if (v > 255) return 0;
    return v;
}

// "Remove a tile" is offered from 2 records on, "Add a tile" up to 39 while the sheet's
// records stay below its budget.
constexpr bool OffersRemove(int count) { return count >= 2; }
constexpr bool OffersAdd(int count, int tilesInUse, int tileBudget) {
    return count <= 39 && tilesInUse < tileBudget;
}

inline constexpr std::array<const char*, 8> kModeItems = {
    "Draw Normal", "Background Priority", "X-Mirror", "X-Mirror & Background Priority",
    "Y-Mirror", "Y-Mirror & Background Priority", "X/Y Mirror", "X/Y-Mirror & Background Priority"};
inline constexpr std::array<const char*, 4> kPaletteItems = {
    "S. Pallette 1", "S. Pallette 2", "S. Pallette 3", "S. Pallette 4"};

// Some sheets draw their sprites with other CHR and palette sets from a list entry on: a
// sheet's segment holds from its entry `from` up to the next segment of the same sheet.
struct GraphicsSegment {
    int sheet;
    int from;
    int chrSet;
    int paletteSet;
};

inline constexpr std::array<GraphicsSegment, 33> kGraphicsSegments = {{
    {0, 0, 0, 21},   {1, 0, 30, 18},  {2, 0, 0, 21},   {2, 14, 16, 1},  {3, 0, 16, 1},
    {4, 0, 18, 22},  {5, 0, 18, 22},  {5, 1, 16, 1},   {6, 0, 18, 22},  {7, 0, 2, 2},
    {8, 0, 2, 2},    {8, 1, 18, 21},  {8, 8, 2, 2},    {9, 0, 4, 4},    {9, 8, 20, 5},
    {10, 0, 20, 5},  {10, 6, 24, 23}, {11, 0, 6, 6},   {12, 0, 22, 7},  {12, 10, 12, 7},
    {12, 15, 22, 7}, {13, 0, 8, 8},   {14, 0, 24, 9},  {14, 11, 2, 24}, {15, 0, 10, 10},
    {16, 0, 10, 10}, {17, 0, 6, 11},  {18, 0, 12, 12}, {19, 0, 26, 11}, {19, 5, 20, 13},
    {20, 0, 14, 14}, {21, 0, 28, 15}, {21, 8, 8, 16},
}};

struct SpriteGraphics {
    int tileSetOffset;
    int paletteSetOffset;
    bool redrawTileSheet;  // the entry lies on either side of a change of set
};

// The sets that list entry `item` (0 on) of sheet `sheet` is drawn with, or nothing (false) for
// the sheets whose sets do not change by sprite (22 and 23) and for anything outside the table.
// The tile sheet is redrawn on both sides of each change, so stepping through the list one entry
// at a time always shows the sets in use.
constexpr bool SpriteGraphicsFor(int sheet, int item, SpriteGraphics& out) {
    const GraphicsSegment* found = nullptr;
    bool redraw = false;
    for (const GraphicsSegment& g : kGraphicsSegments) {
        if (g.sheet != sheet) continue;
        if (g.from <= item) found = &g;
        if (g.from > 0 && (item == g.from || item == g.from - 1)) redraw = true;
    }
    if (!found || item < 0) return false;
    out = {rom::ChrDataOffset + rom::ChrSetSize * found->chrSet,
           rom::PaletteSetTableOffset + rom::PaletteSetSize * found->paletteSet, redraw};
    return true;
}

}  // namespace sprites
