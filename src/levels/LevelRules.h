#pragma once
#include <array>
#include <optional>
#include <string>

#include "rom/DoorTable.h"
#include "rom/EnemyNames.h"
#include "rom/LevelTable.h"

// Rules of the level pages that need no widget: where a level image's bytes lie, how a
// position is laid out at double size and in the picker, scrolling, door marker places, the
// enemy preset list and which workshop sprite stands for an enemy.
namespace levels {

inline constexpr int kLevelImages = 8;
inline constexpr int kPickerImages = 102;
inline constexpr int kColumnRecordSize = 24;
inline constexpr int kAttributeSetSize = 6;
inline constexpr int kPositionSize = 2;

// ---- level images and level data

constexpr int LevelImageLeft(int image) { return 104 + 65 * (image - 1); }

// Level bytes hold signed numbers: 0x80..0xFF name records before the start of their table.
constexpr int SignedByte(int v) { return v >= 128 ? v - 256 : v; }

// The byte that image 1..8 places into: the column number, or the attribute-set number.
constexpr int PlacementOffset(int levelDataOffset, int levelScroll, int image, bool paletteEditing) {
    return levelDataOffset + levelScroll + kPositionSize * (image - 1) + (paletteEditing ? 1 : 0);
}

// Moves the window by `delta` bytes of level data, stopping at 0 and at `max`.
constexpr int ScrollLevel(int scroll, int delta, int max) {
    if (delta > 0) return scroll >= max || delta > max - scroll ? max : scroll + delta;
    return scroll <= 0 || -delta > scroll ? 0 : scroll + delta;
}

// Quadrants of an attribute byte, in the order of its bit pairs.
enum Quadrant { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// The sub-palette number 1..4 that `attributeByte` gives quadrant `q`.
constexpr int SubPaletteNumber(int attributeByte, int q) { return ((attributeByte >> (2 * q)) & 3) + 1; }

// Block j (0..23) of a column record: which attribute byte colours it and in which quadrant.
constexpr int AttributeByteOfBlock(int block) { return (block % 12) / 2; }
constexpr int QuadrantOfBlock(int block) {
    const bool right = block >= 12, lower = (block % 12) % 2 == 1;
    return (lower ? 2 : 0) + (right ? 1 : 0);
}

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// A block's cell in a picture whose blocks are `pitch` pixels square: blocks 0..11 the left
// half from the top, 12..23 the right half.
constexpr Point BlockCell(int block, int pitch) { return {pitch * (block / 12), pitch * (block % 12)}; }

// Tile q (0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right) of a block whose cell starts
// at `cell`: one pixel short of the tile's pitch, so the seams are never painted.
struct Rect {
    int left, top, right, bottom;
    friend constexpr bool operator==(Rect, Rect) = default;
};
constexpr Rect TileRect(Point cell, int q, int tilePitch) {
    const int left = cell.x + tilePitch * (q % 2), top = cell.y + tilePitch * (q / 2);
    return {left, top, left + tilePitch - 1, top + tilePitch - 1};
}

// The level view's palette marker of quadrant q of attribute byte k: 7 x 7 at the corner.
constexpr Rect MarkerRect(int k, int q) {
    const int left = 32 * (q % 2), top = 64 * k + 32 * (q / 2);
    return {left, top, left + 7, top + 7};
}

// The picker's swatch of quadrant q of attribute byte k: 15 x 15 on a 16-pixel pitch.
constexpr Rect SwatchRect(int k, int q) {
    const int left = 16 * (q % 2), top = 32 * k + 16 * (q / 2);
    return {left, top, left + 15, top + 15};
}

// ---- column picker

// Where the picker's scroll box starts: the bottom of the full layout of 102 images, or as far
// down as the shown images reach.
inline constexpr int kPickerStartPosition = 1066;

constexpr int PickerLeft(int n) { return 48 * (n % 18); }
constexpr int PickerTop(int n) {
    constexpr std::array<int, 6> rowTop = {5, 217, 430, 639, 849, 1059};
    return n >= 98 ? 1061 : rowTop[static_cast<std::size_t>(n / 18)];
}
// A pick as the picker writes it: at least two digits ("07", "100"). Any int fits, so an
// optimised build's check of the longest text it could write finds nothing to cut.
inline std::string PickText(int n) {
    std::string text = std::to_string(n);
    if (n >= 0 && n < 10) text.insert(0, 1, '0');
    return text;
}
inline std::string PickerName(int n) { return "Column" + PickText(n); }

// How many picker images the level page of `areaCode` shows, or -1 for a code of no level.
constexpr int PickerCount(int areaCode, bool paletteEditing) {
    const rom::Level* l = rom::LevelByAreaCode(areaCode);
    if (!l) return -1;
    return paletteEditing ? l->attributeSetCount() : l->columnCount();
}

// ---- doors

// The first block column the view of a level page shows at LevelScroll 0: a room's place in
// its set moves its window by 16 columns.
constexpr int DoorWindowOffset(int areaCode) {
    const rom::Level* l = rom::LevelByAreaCode(areaCode);
    return l && l->roomIndex > 1 ? 16 * (l->roomIndex - 1) : 0;
}

// Where a door's marker stands: level image 1..8 and the marker's top-left corner there.
struct MarkerPlace {
    int image;
    Point corner;
    friend constexpr bool operator==(MarkerPlace, MarkerPlace) = default;
};
constexpr std::optional<MarkerPlace> DoorMarkerPlace(int doorX, int doorY, int windowStart) {
    const int d = doorX - windowStart;
    if (d < 0 || d > 15) return std::nullopt;
    return MarkerPlace{d / 2 + 1, {32 * (d % 2), 32 * (doorY - 1)}};
}

// ---- enemies

// How many preset numbers a round's list offers after "No Enemy": never past the last preset.
constexpr int PresetListLength(int firstPreset) {
    if (firstPreset < 0) return 0;
    return firstPreset + 128 > rom::EnemyPresetCount ? rom::EnemyPresetCount - firstPreset : 128;
}

// The sprite workshop's sheet and sprite that stand for an enemy type or a carried item.
struct WorkshopSprite {
    int sheet;
    int sprite;
    friend constexpr bool operator==(WorkshopSprite, WorkshopSprite) = default;
};
inline constexpr std::array<WorkshopSprite, rom::EnemyTypeCount> kEnemySprites = {{
    {2, 3}, {2, 4}, {2, 0}, {2, 10}, {7, 7}, {7, 0}, {7, 5}, {7, 3}, {9, 5}, {9, 0}, {9, 4}, {9, 7},
    {11, 2}, {11, 7}, {11, 0}, {0, 45}, {13, 4}, {13, 0}, {13, 7}, {15, 2}, {15, 3}, {15, 0}, {16, 0}, {18, 8},
    {18, 4}, {18, 2}, {18, 0}, {20, 0}, {20, 2}, {20, 7}, {20, 9}, {20, 11}, {9, 3}, {11, 8}, {8, 10}, {11, 10},
}};

// The sprite of the enemy whose preset byte 0 is `typeByte`; none when it names no enemy.
constexpr std::optional<WorkshopSprite> EnemySprite(int typeByte) {
    if (typeByte < 1 || typeByte > rom::EnemyTypeCount) return std::nullopt;
    return kEnemySprites[static_cast<std::size_t>(typeByte - 1)];
}
// The carried item's sprite (codes 1..3), all on the main character's sheet.
constexpr std::optional<WorkshopSprite> ItemSprite(int item) {
    switch (item) {
    case 1: return WorkshopSprite{0, 44};
    case 2: return WorkshopSprite{0, 47};
    case 3: return WorkshopSprite{0, 45};
    default: return std::nullopt;
    }
}

// Where the 512 x 512 sprite field goes on a level image so that the sprite's origin lands in
// the middle of the enemy's block (half h of the image, block row `row`), and the item's
// origin 6 pixels right of and above it.
constexpr Point EnemyOverlayAt(int half, int row) { return {-240 + 32 * half, 32 * row - 240}; }
constexpr Point ItemOverlayAt(int half, int row) { return {-234 + 32 * half, 32 * row - 246}; }

}  // namespace levels
