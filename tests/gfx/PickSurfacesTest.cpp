#include <cctype>
#include <climits>
#include <tuple>
#include <vector>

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
    for (int t = 0; t < 256; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "Image%02x", t);
        auto* image = ed.Control<ui::TImage>(name);
        ASSERT_EQ(image->geometry(), QRect(16 + 48 * (t % 16), 16 + 48 * (t / 16), 32, 32)) << name;
        ASSERT_TRUE(ui::Visible(image)) << name;
    }
}

TEST_F(PickSurfaces, SwatchesShowTheSetAndKeepTheirEdges) {
    s.RomImage[s.PaletteSetOffset + 24] = 0x40;  // out of the table: black
    const ui::TColor earlier = 0x123456;
    for (const auto& sw : w.Swatches->Swatches()) {
        sw.image->Canvas().BrushColor = earlier;
        sw.image->Canvas().FillRect({0, 0, 32, 32});
    }
    w.Swatches->DrawPaletteSwatches();
    int count = 0;
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 4; ++col) {
            char name[16];
            std::snprintf(name, sizeof name, "Pal%02dCol%02d", row, col);
            auto* sw = dynamic_cast<ui::TImage*>(w.findChild<QObject*>(name));
            // The sprite rows have no backdrop swatch.
            if (row > 4 && col == 1) {
                EXPECT_EQ(sw, nullptr) << name;
                continue;
            }
            ASSERT_NE(sw, nullptr) << name;
            ++count;
            const int top = row <= 4 ? 8 + 32 * (row - 1) : 144 + 32 * (row - 5);
            EXPECT_EQ(sw->geometry(), QRect(784 + 40 * (col - 1), top, 32, 32)) << name;
            EXPECT_TRUE(ui::Visible(sw)) << name;
            const int byte = col == 1 ? 0 : 3 * (row - 1) + (col - 1);
            const ui::TColor want = byte == 24 ? ui::clBlack : Colour(byte);
            EXPECT_EQ(sw->Picture().Pixel(0, 0), want) << name;
            EXPECT_EQ(sw->Picture().Pixel(30, 30), want) << name;
            // The fill stops short of the last column and row.
            EXPECT_EQ(sw->Picture().Pixel(31, 5), earlier) << name;
            EXPECT_EQ(sw->Picture().Pixel(5, 31), earlier) << name;
            // A click picks the byte the swatch shows, always as two digits.
            s.SelectionText = "-1";
            ed.Click(name);
            char pick[4];
            std::snprintf(pick, sizeof pick, "%02d", byte);
            EXPECT_EQ(s.SelectionText, pick) << name;
        }
    EXPECT_EQ(count, 28);
    struct LabelRow { const char* name; const char* caption; int left, top, width; };
    const LabelRow labels[] = {
        {"Label2", "Background Pallete 1:", 656, 16, 105}, {"Label5", "Background Pallete 4:", 656, 112, 105},
        {"Label6", "Sprite Pallete 1:", 688, 152, 74},      {"Label9", "Sprite Pallete 4:", 688, 248, 74},
    };
    for (const LabelRow& l : labels) {
        auto* label = ed.Control<ui::TLabel>(l.name);
        EXPECT_EQ(label->Caption(), l.caption);
        EXPECT_EQ(label->x(), l.left) << l.name;
        EXPECT_EQ(label->y(), l.top) << l.name;
        EXPECT_GE(label->width(), l.width) << l.name;  // wider only where the stand-in font needs it
        EXPECT_GT(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << l.name;
        EXPECT_FALSE(ui::Visible(label)) << l.name;
    }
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
        auto& pic = w.Frames.SelectionImage->Picture();
        const int tile = 0x23010 + 16 * 255;
        const int v = TilePixelValue(s.RomImage, tile, 3, 5);
        ui::TColor want = v == 0 ? Colour(0) : Colour(v);
        if (mode == 6) want = v == 0 ? ui::clMaroon : Colour(12 + v);
        EXPECT_EQ(pic.Pixel(13, 21), want) << mode;
    }
    // A block-type pick shows its label, yellow on maroon, at the top left; a tile pick replaces it.
    for (auto [mode, pick, label] : {std::tuple{1, "1003", "La"}, {6, "1000", "N"}, {1, "1007", "ED"}, {6, "1009", "error"}}) {
        s.EditMode = mode;
        s.SelectionText = pick;
        ed.Window().Shared->DrawSelection();
        ui::TBitmap want(32, 32);
        want.Canvas().BrushColor = ui::clMaroon;
        want.Canvas().FillRect({0, 0, 32, 32});
        want.Canvas().Font = s.SmallFont;
        want.Canvas().TextOut(0, 0, label);
        const QImage& shown = w.Frames.SelectionImage->Picture().Image();
        EXPECT_EQ(shown.copy(0, 0, 32, 32), want.Image()) << pick;
    }
    ed.Click("Image05");
    EXPECT_EQ(s.SelectionText, "5");
}

TEST_F(PickSurfaces, SelectionIsDrawnOnlyOnThePickPages) {
    ui::TImage* preview = w.Frames.SelectionImage;
    preview->resize(32, 32);
    preview->Canvas().BrushColor = 0x123456;
    preview->Canvas().FillRect({0, 0, 32, 32});
    const QImage before = preview->Picture().Image();
    for (int mode : {-1, 2, 3, 4, 5, 7, 8, 11}) {
        s.EditMode = mode;
        for (const char* pick : {"5", "1003"}) {
            s.SelectionText = pick;
            ed.Window().Shared->DrawSelection();
            EXPECT_EQ(preview->Picture().Image(), before) << mode << " " << pick;
        }
    }
}

TEST_F(PickSurfaces, OtherModesPickNothing) {
    // With nothing picked no click picks or writes; with a palette entry picked, only a colour of
    // the picker on a palette page writes (the tiles from 64 on are no colours).
    struct Case { int mode; const char* pick; std::vector<const char*> images; };
    const Case cases[] = {
        {-1, "-1", {"Image01", "Image40"}}, {2, "05", {"Image01", "Image40"}}, {3, "05", {"Image01", "Image40"}},
        {5, "05", {"Image01", "Image40"}},  {7, "05", {"Image01", "Image40"}}, {8, "05", {"Image01", "Image40"}},
        {-1, "05", {"Image01"}},            {4, "-1", {"Image01", "Image40"}}, {11, "-1", {"Image01"}},
        {4, "05", {"Image40", "Imageff"}},  {11, "05", {"Image40", "Image7f"}},
    };
    for (const Case& c : cases) {
        s.EditMode = c.mode;
        s.SelectionText = c.pick;
        const rom::RomImage before = s.RomImage;
        for (const char* image : c.images) ed.Click(image);
        EXPECT_EQ(s.SelectionText, c.pick) << c.mode;
        EXPECT_EQ(s.RomImage, before) << c.mode << " " << c.pick;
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
                          {rom::RomSize, 0, "error"}, {INT_MIN, 0, "error"}, {-INT_MAX, 0, "error"}};
    for (const Case& c : cases) {
        if (c.source >= 0 && c.source < rom::RomSize) s.RomImage[c.source] = static_cast<std::uint8_t>(c.byte);
        EXPECT_EQ(gfx::BlockTypeAbbreviation(s, c.source), c.label) << c.source;
    }
}

namespace {

// A label as the block panels and the preview draw it: yellow on maroon at a tile's top left.
QImage DrawnLabel(const gfx::EditorState& s, const std::string& label) {
    ui::TBitmap tile(32, 32);
    tile.Canvas().BrushColor = ui::clBlack;
    tile.Canvas().FillRect({0, 0, 32, 32});
    tile.Canvas().BrushColor = ui::clMaroon;
    tile.Canvas().Font = s.SmallFont;
    tile.Canvas().TextOut(0, 0, label);
    return tile.Image();
}

int PixelsApart(const QImage& a, const QImage& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) apart += a.pixel(x, y) != b.pixel(x, y);
    return apart;
}

}  // namespace

// The labels are drawn in the stand-in for the raster font "System", which draws far larger than
// the size asked: capitals as tall as a third of the tile, every label whole within the tile, no
// two labels alike, and "N" not to be taken for "H" (at the size asked, the two were drawn alike).
TEST(BlockTypeLabels, EveryLabelCanBeReadAndToldApart) {
    constexpr int kCapitalHeight = 9, kApart = 8;
    gfx::EditorState s;
    std::vector<std::string> labels;
    for (int code = 0; code <= 8; ++code) labels.push_back(gfx::BlockTypeAbbreviation(s, -1000 - code));
    labels.push_back("H");
    std::vector<QImage> drawn;
    for (const std::string& label : labels) drawn.push_back(DrawnLabel(s, label));
    ui::TBitmap measure(1, 1);
    measure.Canvas().Font = s.SmallFont;
    const QRgb yellow = ui::ToQRgb(ui::clYellow);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_LE(measure.Canvas().TextWidth(labels[i]), 32) << labels[i];
        int top = 32, bottom = -1;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (drawn[i].pixel(x, y) == yellow) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (std::isupper(static_cast<unsigned char>(labels[i][0]))) {
            EXPECT_GE(bottom - top + 1, kCapitalHeight) << labels[i];
        }
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(PixelsApart(drawn[i], drawn[j]), kApart) << labels[i] << " and " << labels[j];
    }
}
