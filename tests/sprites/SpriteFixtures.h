#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rom/RomImage.h"
#include "rom/SpriteSheets.h"
#include "ui/Graphics.h"

// Synthetic sprite data: every sheet's pointer table leads to well-formed sprites laid out one
// behind another in table order, each sheet in a region of its own followed by padding.
namespace sprite_fixtures {

struct Record {
    std::uint8_t y, x, tile, attribute;
};

struct SpritePlan {
    std::vector<Record> records{};
    // A trailing part (its records) or an embedded pointer (high byte >= 51, low byte); at most
    // one of the two.
    std::vector<Record> part{};
    int pointerHigh = 0;
    int pointerLow = 0;
    int pointerExtra = 0x5A;  // the byte that belongs to an embedded pointer after its low byte
};
using SheetPlan = std::vector<SpritePlan>;

inline constexpr std::uint8_t kPadding = 0xEE;
// The first byte of Brask's Lab in bank 4, which also holds sheets 22 and 23.
inline constexpr int kLabFirstByte = 0x1033B;

// Where sheet k's data starts; the region up to the next sheet's start is padding after it.
int DataStart(int sheet);

struct SpriteRom {
    SpriteRom();
    // Every sheet its own count of sprites; sprite m of sheet k has one record, tile 7k + m.
    std::array<SheetPlan, rom::SpriteSheetCount> sheets;
    // The synthetic image with all sheets written, mirror places equal to their entries.
    rom::RomImage Build() const;
};

// Writes one sheet: table entries, mirror places, data from `start` (DataStart(sheet) when -1)
// and, when that lies in the sheet's own region, padding after it up to the next sheet's region.
void WriteSheet(rom::RomImage& image, int sheet, const SheetPlan& plan, int start = -1);
// The same, the data placed so that it ends just before `end`; nothing else is written.
void WriteSheetEndingAt(rom::RomImage& image, int sheet, const SheetPlan& plan, int end);
// One past the last byte of the sheet's data as WriteSheet lays it out.
int DataEnd(const SheetPlan& plan, int start);

// Sprite m's count byte as the image's pointer table gives it.
int SpriteAt(const rom::RomImage& image, int sheet, int m);
int PointerEntry(const rom::RomImage& image, int sheet, int m);

// The colour the workshop gives pixel (x, y) of `tile` drawn with sprite palette `palette` of
// the palette set at `paletteSetOffset`, or clMaroon for colour 0; mirrored as `mode` says.
ui::TColor SpritePixel(const rom::RomImage& image, int tileSetOffset, int paletteSetOffset, int tile, int palette,
                       int mode, int x, int y);

}  // namespace sprite_fixtures
