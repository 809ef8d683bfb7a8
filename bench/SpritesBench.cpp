#include <benchmark/benchmark.h>

#include "Frame.h"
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
    bench_support::EachWithFrame(st, ed.Window(), [&] { number->UserPick(0); });
}
BENCHMARK(BM_DrawSprite)->Apply(bench_support::UserAction);

// Choosing a sheet: scan, lists, labels, the tile sheet and the sheet's first sprite.
void BM_SpriteSheetChange(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(FullSpriteRom());
    ed.Menu("SpriteWorkshop1");
    auto* sheet = ed.Control<ui::TComboBox>("SpriteSheet");
    int k = 0;
    bench_support::EachWithFrame(st, ed.Window(), [&] { sheet->UserPick(k++ % 2 ? 0 : 23); });
}
BENCHMARK(BM_SpriteSheetChange)->Apply(bench_support::UserAction);

// What the level view's enemy overlay pays for one enemy: a sheet change and one sprite.
void BM_DrawWorkshopSprite(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(FullSpriteRom());
    ed.Menu("Round13");
    for (auto _ : st) benchmark::DoNotOptimize(ed.Window().Sprites->DrawWorkshopSprite(9, 4));
}
BENCHMARK(BM_DrawWorkshopSprite)->Unit(benchmark::kMillisecond);

// Sheet 23 laid out as "Add a tile" needs it: sprite 0 with 39 records, the other 16 with one
// each, one behind another from 0x12000. Every other sheet's sprites are one small sprite of
// its bank, well apart, so that no synthetic byte makes another sheet's data lie in the way.
rom::RomImage EditableSheetRom() {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    auto put = [&image](int at, int value) { image[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value); };
    auto point = [&put](int entry, int at, int bank) {
        const int value = rom::SpritePointerValue(at, bank);
        put(entry, value & 0xFF);
        put(entry + 1, value >> 8);
    };
    for (int k = 0; k < 23; ++k) {
        const rom::SpriteSheet& sheet = rom::SpriteSheetTable[static_cast<std::size_t>(k)];
        const int small = sheet.bank == 4 ? 0x13000 : 0xF000;
        for (int m = 0; m < sheet.spriteCount; ++m) point(sheet.pointerTableOffset + 2 * m, small, sheet.bank);
        put(small, 1);
        put(small + 5, 0);
    }
    int at = 0x12000;
    for (int m = 0; m < rom::SpriteSheetTable[23].spriteCount; ++m) {
        point(rom::SpriteSheetTable[23].pointerTableOffset + 2 * m, at, 4);
        const int count = m == 0 ? 39 : 1;
        put(at++, count);
        for (int i = 0; i < 4 * count; ++i) put(at++, i % 4 == 3 ? (i / 4) & 3 : 0xC0 + i);
        put(at++, 0);
    }
    return image;
}

// The heaviest clicks of the page: "Add a tile" to a sprite of 39 records, and "Remove a tile" of
// the record it added, each moving the sheet's data, fixing its pointers and drawing 40 records.
// The click named is timed with its frame; the other undoes it untimed.
void BM_AddOrRemoveTile(benchmark::State& st, bool timeAdd) {
    testing_support::Editor ed;
    ed.LoadImage(EditableSheetRom());
    ed.Menu("SpriteWorkshop1");
    ed.Control<ui::TComboBox>("SpriteSheet")->UserPick(23);
    const std::size_t count = 0x12000;
    const auto add = [&] {
        ed.Click("Panel104");
        if (ed.State().RomImage[count] != 40)
            st.SkipWithError(ed.errors.empty() ? "the record was not added" : ed.errors.back().c_str());
    };
    const auto remove = [&] {
        ed.Click("RadioButton40");
        ed.Click("Panel105");
    };
    if (timeAdd)
        bench_support::EachWithFrame(st, ed.Window(), add, [&] { if (ed.State().RomImage[count] == 40) remove(); });
    else
        bench_support::EachWithFrame(st, ed.Window(), remove, add);
}
BENCHMARK_CAPTURE(BM_AddOrRemoveTile, Add, true)->Apply(bench_support::UserAction);
BENCHMARK_CAPTURE(BM_AddOrRemoveTile, Remove, false)->Apply(bench_support::UserAction);

}  // namespace
