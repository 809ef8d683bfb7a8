#include <benchmark/benchmark.h>

#include "Frame.h"
#include "blocks/BlockPage.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

// Round 8 shows all 135 block panels: every redraw decodes and draws 540 tiles.
static void BM_DrawBlockPanelsRound8(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round82");
    gfx::EditorState& s = ed.State();
    blocks::BlockPanels& panels = ed.Window().Blocks->Panels();
    for (auto _ : st) panels.DrawBlockPanels(s.BlockTableOffset, s.TilesFolder);
}
BENCHMARK(BM_DrawBlockPanelsRound8)->Unit(benchmark::kMillisecond);

// What a click on "Toggle Palettes" costs, with its repaint: the tile sheet, the selection and all 135 panels.
static void BM_TogglePaletteRound8(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round82");
    QWidget* toggle = ed.Control("Panel7");
    bench_support::EachWithFrame(st, ed.Window(), [&] { testing_support::Click(toggle); });
}
BENCHMARK(BM_TogglePaletteRound8)->Apply(bench_support::UserAction);
