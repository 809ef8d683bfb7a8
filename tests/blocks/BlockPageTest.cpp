#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "blocks/BlockPage.h"
#include "gfx/NesColors.h"
#include "rom/StaticScreens.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

namespace {

std::string PanelName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "Panel%02x", k);
    return name;
}

std::string CellName(int k, int q) {
    char name[16];
    std::snprintf(name, sizeof name, "Image%02x_0%d", k, q);
    return name;
}

// Tile t of the set in use, 4x enlarged in the page's palette, with a block-type label when
// given: what a cell must show, built without the editor's decoder.
void PaintExpectedCell(ui::TBitmap& out, const gfx::EditorState& s, int t, const std::string& label) {
    out.SetSize(32, 32);
    const int palette = s.PaletteSetOffset;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int v = TilePixelValue(s.RomImage, s.TileSetOffset + 16 * t, x / 4, y / 4);
            const int at = v == 0 ? palette : palette + 3 * s.PreviewPalette + v;
            out.Canvas().SetPixel(x, y, gfx::NesColorToColor(s.RomImage[static_cast<std::size_t>(at)]));
        }
    if (label.empty()) return;
    out.Canvas().BrushColor = ui::clMaroon;
    out.Canvas().Font = s.SmallFont;
    out.Canvas().TextOut(0, 0, label);
}

::testing::AssertionResult ShowsTile(Editor& ed, const std::string& cell, int t, const std::string& label = "") {
    ui::TBitmap expected;
    PaintExpectedCell(expected, ed.State(), t, label);
    const ui::TBitmap& shown = ed.Control<ui::TImage>(cell)->Picture();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (shown.Pixel(x, y) != expected.Pixel(x, y))
                return ::testing::AssertionFailure() << cell << " differs from tile " << t << " \"" << label
                                                     << "\" at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

int Byte(Editor& ed, int offset) { return ed.State().RomImage[static_cast<std::size_t>(offset)]; }

bool Shown(Editor& ed, const std::string& name) { return ui::Visible(ed.Control(name)); }

int ShownPanels(Editor& ed) {
    int n = 0;
    for (int k = 0; k < 135; ++k) n += Shown(ed, PanelName(k)) ? 1 : 0;
    return n;
}

// The block page's own buttons that stand shown, in a line: "Panel7 Panel112".
std::string ShownButtons(Editor& ed) {
    std::string out;
    for (const char* name : {"Panel7", "Panel112", "Panel122", "Panel123"})
        if (Shown(ed, name)) out += (out.empty() ? "" : " ") + std::string(name);
    return out;
}

// What a page entry stores, in one line: mode, area code, table, tile set, palette set, pick.
std::string PageState(const gfx::EditorState& s) {
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %X %X %X %s", s.EditMode, s.AreaCode, s.BlockTableOffset,
                  s.TileSetOffset, s.PaletteSetOffset, s.SelectionText.c_str());
    return line;
}

std::vector<const app::MenuEntry*> BlockPageEntries() {
    std::vector<const app::MenuEntry*> out;
    for (const app::MenuEntry& e : app::MenuEntries)
        if (e.kind == app::PageKind::Blocks || e.kind == app::PageKind::StaticScreen) out.push_back(&e);
    return out;
}

class BlockPage : public ::testing::Test {
protected:
    void SetUp() override { ed.LoadImage(MakeSyntheticRom()); }
    rom::RomImage& Image() { return ed.State().RomImage; }
    Editor ed;
};

constexpr int kRound3Blocks = 0x1896, kRound3Types = 0x1DF79;
constexpr int kTitle = 0x809F;

}  // namespace

TEST(BlockPageBeforeLoad, EveryEntryDoesNothing) {
    Editor ed;
    const auto entries = BlockPageEntries();
    ASSERT_EQ(entries.size(), 34u);
    for (const app::MenuEntry* e : entries) ed.Menu(e->name);
    // Straight to the page too: its own entries check for an image.
    for (int i = 0; i < 16; ++i) ed.Window().Blocks->OpenBlockPage(i);
    for (int i = 0; i < 18; ++i) ed.Window().Blocks->OpenStaticScreen(i);
    const gfx::EditorState& s = ed.State();
    EXPECT_EQ(s.EditMode, -1);
    EXPECT_EQ(s.AreaCode, -1);
    EXPECT_EQ(s.BlockTableOffset, 0);
    EXPECT_EQ(s.TileSetOffset, 0);
    EXPECT_EQ(ShownPanels(ed), 0);
    EXPECT_EQ(ShownButtons(ed), "");
    EXPECT_FALSE(Shown(ed, "Panel113"));
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), "Level Arrangement");
}

TEST_F(BlockPage, AreaOpensWithItsBlocksDrawn) {
    ed.Menu("Round31");
    EXPECT_EQ(PageState(ed.State()), "1 19 1896 23010 1AF4E -1");
    EXPECT_EQ(ed.State().BlockTypeTableOffset, kRound3Types);
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), "Block Arrangement");
    EXPECT_TRUE(Shown(ed, "ScrollBox2"));
    EXPECT_EQ(ShownButtons(ed), "Panel7 Panel112");
    EXPECT_FALSE(Shown(ed, "Panel113"));
    EXPECT_EQ(ShownPanels(ed), 64);
    EXPECT_TRUE(Shown(ed, "Panel3f"));
    EXPECT_FALSE(Shown(ed, "Panel40"));
    // Panel 2 shows block record 2 and stands third in the first row of eleven.
    EXPECT_EQ(ed.Control("Panel02")->pos(), QPoint(200, 8));
    for (int q = 0; q < 4; ++q) EXPECT_TRUE(ShowsTile(ed, CellName(2, q), Byte(ed, kRound3Blocks + 8 + q)));
    EXPECT_TRUE(ShowsTile(ed, "Image3f_03", Byte(ed, kRound3Blocks + 4 * 0x3f + 3)));
    // The 33-wide bottom-left images keep their last column out of the tile.
    EXPECT_EQ(ed.Control("Image1e_02")->width(), 32);
    EXPECT_EQ(ed.Control("Image1f_02")->width(), 33);
}

TEST_F(BlockPage, PickedTileGoesIntoTheClickedCellOnly) {
    ed.Menu("Round31");
    rom::RomImage expected = Image();
    ed.Click("Image5a");
    ed.Click("Image1b_02");
    expected[kRound3Blocks + 4 * 0x1b + 2] = 90;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image1b_02", 90));
    EXPECT_TRUE(ShowsTile(ed, "Image1b_03", Byte(ed, kRound3Blocks + 4 * 0x1b + 3)));

    // The pick stays for more cells; tile 0 is a pick like any other.
    ed.Click("Image00");
    ed.Click("Image3f_03");
    expected[kRound3Blocks + 4 * 0x3f + 3] = 0;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image3f_03", 0));
}

TEST_F(BlockPage, NoPickWritesNothing) {
    ed.Menu("Round31");
    const rom::RomImage before = Image();
    ed.Click("Image1b_02");
    EXPECT_EQ(Image(), before);

    // Opening the page again drops the pick and hides the preview.
    ed.Click("Image5a");
    EXPECT_TRUE(Shown(ed, "SelectionImage"));
    ed.Menu("Round31");
    EXPECT_EQ(ed.State().SelectionText, "-1");
    EXPECT_FALSE(Shown(ed, "SelectionImage"));
    ed.Click("Image1b_02");
    EXPECT_EQ(Image(), before);
}

TEST_F(BlockPage, PickThatIsNoNumberWritesNothingAndSaysSo) {
    ed.Menu("Round31");
    const rom::RomImage before = Image();
    ed.State().SelectionText = "5a";
    ed.Click("Image1b_02");
    EXPECT_EQ(Image(), before);
    ASSERT_EQ(ed.errors.size(), 1u);
    EXPECT_EQ(ed.errors[0], "'5a' is not a valid integer value");
}

TEST_F(BlockPage, BlockTypeViewAndTypePicks) {
    ed.Menu("Round31");
    Image()[kRound3Types + 0x1b] = 9;
    ed.Click("Panel112");
    EXPECT_EQ(ed.State().ShowBlockTypes, 1);
    for (int code = 0; code < 8; ++code) {
        EXPECT_TRUE(Shown(ed, "Panel" + std::to_string(113 + code)));
        EXPECT_TRUE(Shown(ed, "Label" + std::to_string(358 + code)));
    }
    EXPECT_EQ(ed.Control<ui::TPanel>("Panel117")->Caption(), "So");
    EXPECT_EQ(ed.Control<ui::TLabel>("Label358")->Caption(), "= no block property");
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", Byte(ed, kRound3Blocks + 108), "error"));
    EXPECT_TRUE(ShowsTile(ed, "Image1b_01", Byte(ed, kRound3Blocks + 109)));

    const rom::RomImage before = Image();
    ed.Click("Panel117");
    EXPECT_EQ(ed.State().SelectionText, "1004");
    EXPECT_TRUE(Shown(ed, "SelectionImage"));
    EXPECT_EQ(ed.Control<ui::TImage>("SelectionImage")->Picture().Pixel(31, 31), ui::clMaroon);
    ed.Click("Image1b_01");
    rom::RomImage expected = before;
    expected[kRound3Types + 0x1b] = 4;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", Byte(ed, kRound3Blocks + 108), "So"));

    // "ED" replaces the pick; the last type code is 7.
    ed.Click("Panel120");
    ed.Click("Image00_03");
    expected[kRound3Types] = 7;
    EXPECT_EQ(Image(), expected);

    ed.Click("Panel112");
    EXPECT_EQ(ed.State().ShowBlockTypes, 0);
    EXPECT_FALSE(Shown(ed, "Panel113"));
    EXPECT_FALSE(Shown(ed, "Label365"));
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", Byte(ed, kRound3Blocks + 108)));
    // With the view off a type pick still writes its type.
    ed.Click("Image02_00");
    expected[kRound3Types + 2] = 7;
    EXPECT_EQ(Image(), expected);
}

TEST_F(BlockPage, TypeViewSurvivesOtherPagesButNotStaticScreens) {
    ed.Menu("Round31");
    ed.Click("Panel112");
    ed.Menu("Round12");  // a level page draws no block panels
    ed.Menu("Round41");
    EXPECT_TRUE(Shown(ed, "Panel113"));
    EXPECT_TRUE(Shown(ed, "Label358"));
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, 0x2288), "error"));

    ed.Menu("TitleScreen1");
    EXPECT_EQ(ed.State().ShowBlockTypes, 0);
    EXPECT_EQ(ShownButtons(ed), "Panel7 Panel122 Panel123");
    EXPECT_FALSE(Shown(ed, "Panel113"));
    EXPECT_FALSE(Shown(ed, "Label358"));
    ed.Menu("Round41");
    EXPECT_FALSE(Shown(ed, "Panel113"));
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, 0x2288)));
}

TEST_F(BlockPage, PanelsShownFollowTheBlockCount) {
    ed.Menu("Round82");
    EXPECT_EQ(ShownPanels(ed), 135);
    EXPECT_EQ(ed.Control("Panel83")->pos(), QPoint(904, 976));
    EXPECT_EQ(ed.Control("Panel84")->pos(), QPoint(728, 1066));
    EXPECT_EQ(ed.Control("Panel86")->pos(), QPoint(904, 1066));
    EXPECT_TRUE(ShowsTile(ed, "Image86_03", Byte(ed, 0x4D1E + 539)));

    ed.Menu("Round6Rooms2");
    EXPECT_EQ(ShownPanels(ed), 17);
    EXPECT_TRUE(Shown(ed, "Panel10"));
    EXPECT_FALSE(Shown(ed, "Panel11"));
}

TEST_F(BlockPage, TogglePaletteStepsThroughFourPalettes) {
    ed.Menu("Round31");
    ed.Click("Panel7");
    EXPECT_EQ(ed.State().PreviewPalette, 1);
    EXPECT_TRUE(ShowsTile(ed, "Image05_01", Byte(ed, kRound3Blocks + 21)));
    // The tile sheet is redrawn in the same palette.
    const ui::TColor colour3 = gfx::NesColorToColor(Byte(ed, 0x1AF4E + 3 + 3));
    bool sheetInPalette1 = false;
    const ui::TBitmap& sheet = ed.Control<ui::TImage>("Imageff")->Picture();
    for (int y = 0; y < 32 && !sheetInPalette1; ++y)
        for (int x = 0; x < 32; ++x) sheetInPalette1 = sheetInPalette1 || sheet.Pixel(x, y) == colour3;
    EXPECT_TRUE(sheetInPalette1);
    for (int i = 0; i < 3; ++i) ed.Click("Panel7");
    EXPECT_EQ(ed.State().PreviewPalette, 0);
    EXPECT_TRUE(ShowsTile(ed, "Image05_01", Byte(ed, kRound3Blocks + 21)));
    // The palette is kept by the next page.
    ed.Click("Panel7");
    ed.Menu("Intro21");
    EXPECT_EQ(ed.State().PreviewPalette, 1);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, rom::TextScreenOffset)));
}

TEST_F(BlockPage, FullScreenScrollsAndEditsTheRowShown) {
    ed.Menu("TitleScreen1");
    const gfx::EditorState& s = ed.State();
    EXPECT_EQ(PageState(s), "9 1 809F 3D010 1B0AC -1");
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), "Static Screen Setup");
    EXPECT_EQ(ShownPanels(ed), 128);
    EXPECT_FALSE(Shown(ed, "Panel80"));
    EXPECT_EQ(ShownButtons(ed), "Panel7 Panel122 Panel123");
    EXPECT_EQ(ed.Control("Panel08")->pos(), QPoint(510, 8));
    EXPECT_EQ(ed.Control("Panel7f")->pos(), QPoint(958, 456));
    EXPECT_TRUE(ShowsTile(ed, "Image10_03", Byte(ed, kTitle + 97)));

    const rom::RomImage before = Image();
    ed.Click("Panel123");
    ed.Click("Panel123");
    EXPECT_EQ(s.StaticScreenScroll, 32);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, kTitle + 64)));
    ed.Click("Image5a");
    ed.Click("Image1b_00");
    rom::RomImage expected = before;
    expected[kTitle + 64 + 86] = 90;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", 90));
}

TEST_F(BlockPage, ScrollStopsAtTheMapsFirstAndLastRows) {
    ed.Menu("GameOver1");
    const int base = 0x94D6;
    ed.Click("Panel122");
    EXPECT_EQ(ed.State().StaticScreenScroll, 0);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, base)));
    for (int i = 0; i < 13; ++i) ed.Click("Panel123");
    EXPECT_EQ(ed.State().StaticScreenScroll, 192);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, base + 384)));
    EXPECT_TRUE(ShowsTile(ed, "Image7f_03", Byte(ed, base + 895)));

    // The last byte the page reaches is the map's 896th; the bytes after it stay.
    const rom::RomImage before = Image();
    ed.Click("Image5a");
    ed.Click("Image7f_03");
    rom::RomImage expected = before;
    expected[base + 895] = 90;
    EXPECT_EQ(Image(), expected);
}

TEST_F(BlockPage, FullScreenKeepsItsScrollUntilAnotherPageRedrawsPanels) {
    ed.Menu("TitleScreen1");
    for (int i = 0; i < 3; ++i) ed.Click("Panel123");
    ed.Menu("Round12");
    ed.Menu("PasswordScreen1");
    EXPECT_EQ(ed.State().StaticScreenScroll, 48);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, 0x84AA + 96)));

    for (const char* between : {"Intro21", "Round31"}) {
        ed.Menu("TitleScreen1");
        ed.Click("Panel123");
        ed.Menu(between);
        EXPECT_EQ(ed.State().StaticScreenScroll, 0) << between;
        ed.Menu("PasswordScreen1");
        EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, 0x84AA))) << between;
    }
}

TEST_F(BlockPage, TextScreenShowsAndEditsItsWholeRecord) {
    ed.Menu("Intro21");
    const int base = rom::TextScreenOffset;
    EXPECT_EQ(PageState(ed.State()), "10 1 1A6CA 3B010 1B0C5 -1");
    EXPECT_EQ(ShownPanels(ed), 40);
    EXPECT_TRUE(Shown(ed, "Panel27"));
    EXPECT_FALSE(Shown(ed, "Panel28"));
    EXPECT_EQ(ShownButtons(ed), "Panel7");
    EXPECT_EQ(ed.Control("Panel08")->pos(), QPoint(0, 72));
    EXPECT_EQ(ed.Control("Panel27")->pos(), QPoint(448, 264));
    EXPECT_TRUE(ShowsTile(ed, "Image0b_01", Byte(ed, base + 39)));

    rom::RomImage expected = Image();
    ed.Click("Image5a");
    ed.Click("Image1b_00");
    expected[base + 102] = 90;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", 90));

    // The last record ends where the palette sets begin; its last cell is its last byte.
    ed.Menu("Ending81");
    EXPECT_EQ(ed.State().BlockTableOffset, 0x1AE4A);
    ed.Click("Image5a");
    ed.Click("Image27_03");
    expected[0x1AE4A + 159] = 90;
    EXPECT_EQ(Image(), expected);
}

// A block table moved to the image's end: what lies past it is drawn in the unreadable colour and
// never written.
TEST_F(BlockPage, CellsOutsideTheImageDrawUnreadableAndWriteNothing) {
    ed.Menu("Round31");
    ed.State().BlockTableOffset = rom::RomSize - 2;
    ed.Click("Image5a");
    const rom::RomImage before = Image();
    ed.Click("Image00_02");
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(ed.Control<ui::TImage>("Image00_02")->Picture().Pixel(0, 0), gfx::kUnreadableColor);
    EXPECT_EQ(ed.Control<ui::TImage>("Image00_03")->Picture().Pixel(31, 31), gfx::kUnreadableColor);
    EXPECT_TRUE(ShowsTile(ed, "Image00_01", Byte(ed, rom::RomSize - 1)));
}
