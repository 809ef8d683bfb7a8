/*
 * Turns sheet plans into bytes of a synthetic ROM image and works out where those bytes lie. The
 * SpriteRom constructor fills in a plan for each sheet, a test may change them, and Build writes
 * them through WriteSheet into regions set by DataStart. WriteSheet and DataEnd describe the same
 * layout, one in bytes and one in lengths, so a change to one needs the same change in the other.
 * PointerEntry and SpriteAt read back from the image and so also follow data that an edit has
 * moved.
 */
#include "SpriteFixtures.h"

#include "gfx/NesColors.h"
#include "support/SyntheticRom.h"

namespace sprite_fixtures {

namespace {

// Bank 3 from just past sheet 21's table, 352 bytes a sheet; bank 4 sheets further on.
constexpr int kBank3Data = 0xE190;
// The 22 regions of bank 3 end at 0xE190 + 22 * 352 = 0xFFD0, short of the bank's end at 0x10010.
// Sheet 15, for example, starts at 0xF630.
constexpr int kRegion = 352;
constexpr int kBank4Data = 0x12000;
constexpr int kBank4Region = 0x400;

// Sheet 21 is the last in bank 3, and its region takes the rest of the bank; sheet 22 starts in
// bank 4, so its start is no use as an end here.
int RegionEnd(int sheet) {
    if (sheet < 21) return DataStart(sheet + 1);
    if (sheet == 21) return rom::BankEnd(3);
    return DataStart(sheet) + kBank4Region;
}

void Put(rom::RomImage& image, int at, int value) { image[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value); }

// Returns the offset behind the last record, where the caller puts the trailing byte.
int PutRecords(rom::RomImage& image, int at, const std::vector<Record>& records) {
    for (const Record& r : records) {
        Put(image, at++, r.y);
        Put(image, at++, r.x);
        Put(image, at++, r.tile);
        Put(image, at++, r.attribute);
    }
    return at;
}

}  // namespace

int DataStart(int sheet) {
    return sheet < 22 ? kBank3Data + kRegion * sheet : kBank4Data + kBank4Region * (sheet - 22);
}

// The tile numbers fit a byte: the highest is 7 * 22 + 29 = 183.
SpriteRom::SpriteRom() {
    for (int k = 0; k < rom::SpriteSheetCount; ++k)
        for (int m = 0; m < rom::SpriteSheetTable[static_cast<std::size_t>(k)].spriteCount; ++m)
            sheets[static_cast<std::size_t>(k)].push_back(
                {{{0xF8, 0xF8, static_cast<std::uint8_t>(7 * k + m), static_cast<std::uint8_t>(m & 3)}}});
}

rom::RomImage SpriteRom::Build() const {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    for (int k = 0; k < rom::SpriteSheetCount; ++k) WriteSheet(image, k, sheets[static_cast<std::size_t>(k)]);
    return image;
}

int DataEnd(const SheetPlan& plan, int start) {
    int at = start;
    for (const SpritePlan& sprite : plan) {
        // The count byte and the trailing byte make the 2. That trailing byte is also a part's
        // count byte or a pointer's high byte, so a part adds its records and one more byte, and a
        // pointer adds two.
        at += 2 + 4 * static_cast<int>(sprite.records.size());
        if (!sprite.part.empty()) at += 1 + 4 * static_cast<int>(sprite.part.size());
        else if (sprite.pointerHigh) at += 2;
    }
    return at;
}

void WriteSheet(rom::RomImage& image, int sheet, const SheetPlan& plan, int start) {
    const rom::SpriteSheet& s = rom::SpriteSheetTable[static_cast<std::size_t>(sheet)];
    if (start < 0) start = DataStart(sheet);
    // Padding comes first and the data is written over it. A start below the sheet's own region
    // skips this, so bytes the caller placed around the data stay.
    if (start >= DataStart(sheet))
        for (int at = start; at < RegionEnd(sheet); ++at) Put(image, at, kPadding);
    int at = start;
    for (std::size_t m = 0; m < plan.size(); ++m) {
        const SpritePlan& sprite = plan[m];
        const int entry = s.pointerTableOffset + 2 * static_cast<int>(m);
        const int value = rom::SpritePointerValue(at, s.bank);
        Put(image, entry, value & 0xFF);
        Put(image, entry + 1, value >> 8);
        for (const rom::PointerMirror& mirror : rom::PointerMirrorSlots)
            if (mirror.entry == entry)
                for (int place : mirror.places)
                    if (place) {
                        Put(image, place, value & 0xFF);
                        Put(image, place + 1, value >> 8);
                    }
        Put(image, at++, static_cast<int>(sprite.records.size()));
        at = PutRecords(image, at, sprite.records);
        if (!sprite.part.empty()) {
            Put(image, at++, static_cast<int>(sprite.part.size()));
            at = PutRecords(image, at, sprite.part);
            Put(image, at++, 0);  // the part's own trailing byte
        } else if (sprite.pointerHigh) {
            Put(image, at++, sprite.pointerHigh);
            Put(image, at++, sprite.pointerLow);
            Put(image, at++, sprite.pointerExtra);
        } else {
            Put(image, at++, 0);
        }
    }
}

void WriteSheetEndingAt(rom::RomImage& image, int sheet, const SheetPlan& plan, int end) {
    // Two sprites of one record take 12 bytes, so an end of 0xCC1C gives the start 0xCC10.
    WriteSheet(image, sheet, plan, end - DataEnd(plan, 0));
}

int PointerEntry(const rom::RomImage& image, int sheet, int m) {
    const int entry = rom::SpriteSheetTable[static_cast<std::size_t>(sheet)].pointerTableOffset + 2 * m;
    return image[static_cast<std::size_t>(entry)] | image[static_cast<std::size_t>(entry) + 1] << 8;
}

int SpriteAt(const rom::RomImage& image, int sheet, int m) {
    return rom::SpritePointerTarget(PointerEntry(image, sheet, m),
                                    rom::SpriteSheetTable[static_cast<std::size_t>(sheet)].bank);
}

ui::TColor SpritePixel(const rom::RomImage& image, int tileSetOffset, int paletteSetOffset, int tile, int palette,
                       int mode, int x, int y) {
    // Mirroring is done by reading the opposite pixel: with bit 2 set, x = 0 reads column 7.
    const int px = (mode & 2) ? 7 - x : x;
    const int py = (mode & 4) ? 7 - y : y;
    const int v = testing_support::TilePixelValue(image, tileSetOffset + 16 * tile, px, py);
    if (v == 0) return ui::clMaroon;
    // Sprite palettes start 13 bytes into the set with 3 colours each, as value 0 is not stored.
    // Palette 3 with value 3 reads byte 13 + 9 + 2 = 24.
    return gfx::NesColorToColor(image[static_cast<std::size_t>(paletteSetOffset + 13 + 3 * palette + v - 1)]);
}

}  // namespace sprite_fixtures
