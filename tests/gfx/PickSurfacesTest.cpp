#include <gtest/gtest.h>

#include "gfx/NesColors.h"
#include "gfx/Selection.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

namespace {

struct PickSurfaces : ::testing::Test {
    Editor ed;
    gfx::EditorState& s = ed.State();
    app::TForm1& w = ed.Window();
    void SetUp() override {
        ed.LoadImage(MakeSyntheticRom());
        s.PaletteSetOffset = 0x1B0F7;
        app::OverFlow.ShowTileSheetImages();
    }
    ui::TColor Colour(int paletteByte) { return gfx::NesColorToColor(s.RomImage[s.PaletteSetOffset + paletteByte]); }
    // Colour a tile pixel must have on the block pages with PreviewPalette p.
    ui::TColor TileColour(int tileOffset, int x, int y, int p) {
        const int v = TilePixelValue(s.RomImage, tileOffset, x, y);
        return Colour(v == 0 ? 0 : 3 * p + v);
    }
};

}  // namespace

TEST_F(PickSurfaces, TileSheetDrawsEveryTileEnlarged) {
    s.EditMode = 1;
    s.TileSetOffset = 0x3F010;  // the last set: tile 255 is the last 16 bytes of the file
    s.PreviewPalette = 2;
    w.Sheet->DrawTileSheet();
    for (int t : {0, 0x5a, 255}) {
        char name[16];
        std::snprintf(name, sizeof name, "Image%02x", t);
        auto* image = ed.Control<ui::TImage>(name);
        EXPECT_EQ(image->x(), 16 + 48 * (t % 16));
        EXPECT_EQ(image->y(), 16 + 48 * (t / 16));
        const int tile = s.TileSetOffset + 16 * t;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(image->Picture().Pixel(x, y), TileColour(tile, x / 4, y / 4, 2)) << name << " " << x << "," << y;
    }
    EXPECT_EQ(s.RenderedBitmap, &s.TileBitmap);
    // Showing draws nothing: a hidden image keeps its picture and shows it unchanged.
    ui::SetVisible(w.Sheet->Image(0), false);
    const QImage kept = w.Sheet->Image(0)->Picture().Image();
    app::OverFlow.ShowTileSheetImages();
    EXPECT_EQ(w.Sheet->Image(0)->Picture().Image(), kept);
    for (int t = 0; t < 256; ++t) ASSERT_TRUE(ui::Visible(w.Sheet->Image(t)));
}

TEST_F(PickSurfaces, SwatchesShowTheSetAndKeepTheirEdges) {
    s.RomImage[s.PaletteSetOffset + 24] = 0x40;  // out of the table: black
    const ui::TColor earlier = 0x123456;
    for (const auto& sw : w.Swatches->Swatches()) {
        sw.image->Canvas().BrushColor = earlier;
        sw.image->Canvas().FillRect({0, 0, 32, 32});
    }
    w.Swatches->DrawPaletteSwatches();
    for (const auto& sw : w.Swatches->Swatches()) {
        const ui::TColor want = sw.byte == 24 ? ui::clBlack : Colour(sw.byte);
        EXPECT_EQ(sw.image->Picture().Pixel(0, 0), want) << sw.row << "/" << sw.col;
        EXPECT_EQ(sw.image->Picture().Pixel(30, 30), want);
        // The fill stops short of the last column and row.
        EXPECT_EQ(sw.image->Picture().Pixel(31, 5), earlier);
        EXPECT_EQ(sw.image->Picture().Pixel(5, 31), earlier);
    }
    EXPECT_EQ(w.Swatches->SwatchImage(1, 1)->objectName().toStdString(), "Pal01Col01");
    EXPECT_EQ(ed.Control("Pal08Col04")->x(), 904);
    EXPECT_EQ(ed.Control("Pal05Col02")->y(), 144);
    EXPECT_EQ(ed.Control<ui::TLabel>("Label6")->Caption(), "Sprite Pallete 1:");
}

TEST_F(PickSurfaces, TilePicksInPickModes) {
    for (int mode : {1, 6, 9, 10}) {
        s.EditMode = mode;
        s.SelectionText = "-1";
        s.TileSetOffset = 0x23010;
        ui::SetVisible(w.Frames.SelectionImage, false);
        w.Frames.SelectionImage->resize(32, 32);
        const rom::RomImage before = s.RomImage;
        for (auto [name, text] : {std::pair{"Image2a", "42"}, {"Image00", "0"}, {"Image34", "52"}, {"Imageff", "255"}}) {
            ed.Click(name);
            EXPECT_EQ(s.SelectionText, text) << mode;
            EXPECT_TRUE(ui::Visible(w.Frames.SelectionImage));
        }
        EXPECT_EQ(s.RomImage, before);
        // The preview shows the last tile, 4x enlarged, in the mode's colours.
        gfx::EditorState probe;
        auto& pic = w.Frames.SelectionImage->Picture();
        const int tile = 0x23010 + 16 * 255;
        const int v = TilePixelValue(s.RomImage, tile, 3, 5);
        ui::TColor want = v == 0 ? Colour(0) : Colour(v);
        if (mode == 6) want = v == 0 ? ui::clMaroon : Colour(12 + v);
        EXPECT_EQ(pic.Pixel(13, 21), want) << mode;
    }
    // A block-type pick shows its label on maroon; a tile pick replaces it.
    s.EditMode = 1;
    s.SelectionText = "1003";
    ed.Window().Shared->DrawSelection();
    EXPECT_EQ(w.Frames.SelectionImage->Picture().Pixel(31, 31), ui::clMaroon);
    ed.Click("Image05");
    EXPECT_EQ(s.SelectionText, "5");
}

TEST_F(PickSurfaces, OtherModesPickNothing) {
    for (int mode : {-1, 2, 3, 5, 7, 8, 4, 11}) {
        s.EditMode = mode;
        s.SelectionText = "-1";
        const rom::RomImage before = s.RomImage;
        ed.Click("Image40");
        ed.Click("Image01");
        EXPECT_EQ(s.SelectionText, "-1") << mode;
        EXPECT_EQ(s.RomImage, before) << mode;
    }
}

TEST_F(PickSurfaces, ColourPicksWriteThePickedEntryOnPalettePages) {
    for (int mode : {4, 11}) {
        s.EditMode = mode;
        const rom::RomImage start = s.RomImage;
        struct Case { const char* swatch; const char* image; int entry; int colour; };
        const Case cases[] = {{"Pal01Col01", "Image0d", 0, 0x0D}, {"Pal03Col02", "Image3f", 7, 0x3F},
                              {"Pal08Col04", "Image00", 24, 0x00}, {"Pal02Col01", "Image21", 0, 0x21}};
        rom::RomImage want = start;
        for (const Case& c : cases) {
            ui::SetVisible(w.Frames.SelectionImage, true);
            ed.Click(c.swatch);
            EXPECT_EQ(s.SelectionText.size(), 2u);
            ed.Click(c.image);
            want[static_cast<std::size_t>(s.PaletteSetOffset + c.entry)] = static_cast<std::uint8_t>(c.colour);
            EXPECT_EQ(s.RomImage, want) << c.swatch;
            EXPECT_FALSE(ui::Visible(w.Frames.SelectionImage));
            // All four backdrop swatches follow entry 0; the picked swatch shows the colour.
            EXPECT_EQ(ed.Control<ui::TImage>(c.swatch)->Picture().Pixel(3, 3), gfx::NesColorToColor(c.colour));
        }
        EXPECT_EQ(ed.Control<ui::TImage>("Pal04Col01")->Picture().Pixel(3, 3), gfx::NesColorToColor(0x21));
        // A sub-palette pick or none: a colour click changes nothing.
        for (const char* pick : {"3", "-1", "1", "4"}) {
            s.SelectionText = pick;
            const rom::RomImage before = s.RomImage;
            ed.Click("Image10");
            EXPECT_EQ(s.RomImage, before) << pick;
        }
        s.RomImage = start;
    }
}

TEST(BlockTypeLabels, CodesAndSources) {
    gfx::EditorState s;
    struct Case { int source; int byte; const char* label; };
    const Case cases[] = {{-1000, 0, "N"}, {-1005, 0, "Sp"}, {-1007, 0, "ED"}, {-1008, 0, "error"}, {-999, 0, "error"},
                          {0x1DD79, 6, "RD"}, {0x1DD79, 3, "La"}, {0x1DD79, 8, "error"}, {0x1DD79, 0xFF, "error"},
                          {rom::RomSize, 0, "error"}};
    for (const Case& c : cases) {
        if (c.source >= 0 && c.source < rom::RomSize) s.RomImage[c.source] = static_cast<std::uint8_t>(c.byte);
        EXPECT_EQ(gfx::BlockTypeAbbreviation(s, c.source), c.label) << c.source;
    }
}
