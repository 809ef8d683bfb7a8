#include <benchmark/benchmark.h>

#include "rom/SpriteSheets.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// The synthetic image with sprite 0 of sheet 23 given all 40 records: the most one drawing of
// a sprite does. The other sprites are whatever the synthetic bytes make of them.
rom::RomImage FullSpriteRom() {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    const rom::SpriteSheet& sheet = rom::SpriteSheetTable[23];
    const int at = 0x12000;
    const int value = rom::SpritePointerValue(at, sheet.bank);
    image[static_cast<std::size_t>(sheet.pointerTableOffset)] = static_cast<std::uint8_t>(value & 0xFF);
    image[static_cast<std::size_t>(sheet.pointerTableOffset + 1)] = static_cast<std::uint8_t>(value >> 8);
    image[at] = 40;
    for (int i = 0; i < 40; ++i) {
        const std::size_t r = static_cast<std::size_t>(at + 1 + 4 * i);
        image[r] = static_cast<std::uint8_t>(0xC0 + 3 * i);
        image[r + 1] = static_cast<std::uint8_t>(0xD0 + 2 * i);
        image[r + 2] = static_cast<std::uint8_t>(i * 5);
        image[r + 3] = static_cast<std::uint8_t>(0x40 | (i & 3));
    }
    image[static_cast<std::size_t>(at + 161)] = 0;
    return image;
}

// Choosing a sprite of 40 records: its rows and the 512 x 512 field drawn from the image.
void BM_DrawSprite(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(FullSpriteRom());
    ed.Menu("SpriteWorkshop1");
    ed.Control<ui::TComboBox>("SpriteSheet")->UserPick(23);
    auto* number = ed.Control<ui::TComboBox>("SpriteNumber");
    for (auto _ : st) number->UserPick(0);
}
BENCHMARK(BM_DrawSprite)->Unit(benchmark::kMillisecond);

// Choosing a sheet: scan, lists, labels, the tile sheet and the sheet's first sprite.
void BM_SpriteSheetChange(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(FullSpriteRom());
    ed.Menu("SpriteWorkshop1");
    auto* sheet = ed.Control<ui::TComboBox>("SpriteSheet");
    int k = 0;
    for (auto _ : st) sheet->UserPick(k++ % 2 ? 0 : 23);
}
BENCHMARK(BM_SpriteSheetChange)->Unit(benchmark::kMillisecond);

// What the level view's enemy overlay pays for one enemy: a sheet change and one sprite.
void BM_DrawWorkshopSprite(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(FullSpriteRom());
    ed.Menu("Round13");
    for (auto _ : st) benchmark::DoNotOptimize(ed.Window().Sprites->DrawWorkshopSprite(9, 4));
}
BENCHMARK(BM_DrawWorkshopSprite)->Unit(benchmark::kMillisecond);

}  // namespace
