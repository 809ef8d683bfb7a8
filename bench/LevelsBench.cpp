#include <benchmark/benchmark.h>

#include "rom/EnemyNames.h"
#include "rom/LevelTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

namespace {

// Round 7 shows all 102 picker images: the largest level page entry.
void BM_LevelPageEntry(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    for (auto _ : st) ed.Menu("Round74");
}
BENCHMARK(BM_LevelPageEntry)->Unit(benchmark::kMillisecond);

// One click on ">": the eight level images redrawn, with palette markers and door markers on.
void BM_LevelScroll(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round64");
    ed.Click("TogglePView");
    ed.Click("ToggleDoorView");
    int clicks = 0;
    for (auto _ : st) {
        ed.Click(++clicks % 100 < 50 ? "Panel2" : "Panel1");
    }
}
BENCHMARK(BM_LevelScroll)->Unit(benchmark::kMillisecond);

// One click on ">" with the enemy view on and a full view: an enemy at each of its 16 positions,
// of the round's four kinds, each carrying one of the three items.
void BM_LevelScrollWithEnemies(benchmark::State& st) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    const int table = rom::Levels[0].enemyTableOffset;  // Round 1: its presets from 0
    for (int k = 0; k < rom::EnemyPositionTableSize; ++k) {
        const int preset = k % 128;
        image[static_cast<std::size_t>(table + k)] = static_cast<std::uint8_t>(preset + 1);
        image[static_cast<std::size_t>(rom::PresetOffset(preset))] = static_cast<std::uint8_t>(1 + preset % 4);
        image[static_cast<std::size_t>(rom::PresetOffset(preset) + 1)] = static_cast<std::uint8_t>(0x31 + preset % 3);
    }
    testing_support::Editor ed;
    ed.LoadImage(image);
    ed.Menu("Round12");
    ed.Click("ToggleEnemyView");
    int clicks = 0;
    for (auto _ : st) ed.Click(++clicks % 100 < 50 ? "Panel2" : "Panel1");
}
BENCHMARK(BM_LevelScrollWithEnemies)->Unit(benchmark::kMillisecond);

}  // namespace
