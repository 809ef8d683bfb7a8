#include <QWidget>
#include <benchmark/benchmark.h>

#include "ui/Controls.h"

// Creating the drop-down lists of a large page: the hacks pages hold hundreds.
static void BM_CreateComboBoxes(benchmark::State& st) {
    for (auto _ : st) {
        QWidget parent;
        for (int i = 0; i < 100; ++i) new ui::TComboBox(&parent, "List", 0, 20 * i, 120, 21);
    }
}
BENCHMARK(BM_CreateComboBoxes)->Unit(benchmark::kMillisecond);

// A tile stretched 8 -> 32, the commonest drawing of every page.
static void BM_StretchDrawTile(benchmark::State& st) {
    ui::TBitmap tile(8, 8), target(32, 32);
    for (auto _ : st) target.Canvas().StretchDraw({0, 0, 32, 32}, tile);
}
BENCHMARK(BM_StretchDrawTile);
