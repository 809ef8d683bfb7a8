#include <cstdlib>
#include <string>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "gfx/TileDecoder.h"
#include "ui/Application.h"
#include "support/ConfigFolder.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/InputRules.h"
#include "ui/Style.h"

static void BM_DecodeChrTile(benchmark::State& st) {
    gfx::EditorState s;
    s.RomImage = testing_support::MakeSyntheticRom();
    s.EditMode = 1;
    s.PaletteSetOffset = 0x1B0F7;
    int t = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(&gfx::DecodeChrTile(s, 0x37010 + 16 * (t++ & 255)));
    }
}
BENCHMARK(BM_DecodeChrTile);

// The whole tile sheet: 256 decodes and 256 stretch-draws into the sheet's images.
static void BM_DrawTileSheet(benchmark::State& st) {
    testing_support::Editor ed;
    ed.LoadImage(testing_support::MakeSyntheticRom());
    gfx::EditorState& s = ed.State();
    s.EditMode = 1;
    s.TileSetOffset = 0x27010;
    s.PaletteSetOffset = 0x1B048;
    for (auto _ : st) ed.Window().Sheet->DrawTileSheet();
}
BENCHMARK(BM_DrawTileSheet)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Settings go to a folder of this run's own, never the user's.
    testing_support::ConfigFolder();
    // Headless unless another platform is named, on a screen that holds the window as designed.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string(platform) == "offscreen")
        setenv("QT_QPA_PLATFORM", testing_support::OffscreenPlatform().c_str(), 1);
    ui::PrepareQt();
    QApplication app(argc, argv);
    // Where mouse, wheel and key input goes, in every window, and the looks controls share.
    ui::InstallInputRules();
    ui::InstallStyle();
    benchmark::Initialize(&argc, argv);
    // Timings with their paint depend on the screen's scale: say which one they were taken at.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    benchmark::AddCustomContext("QT_SCALE_FACTOR", scale.isEmpty() ? "1" : scale.toStdString());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
