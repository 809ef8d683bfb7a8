/*
 * Drives the block page by menu entries and clicks on named controls over a synthetic ROM image,
 * and checks the stored state, the pictures and the image bytes. Expected pictures are painted
 * here from the image and the palette in use, then compared pixel by pixel with what a control
 * holds. Edits are checked by copying the whole image, changing the bytes that should differ and
 * comparing everything, so a stray write shows up as well. Tests with the fixture start from a
 * freshly loaded image; the two without it use an editor that has none.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "blocks/BlockCells.h"
#include "blocks/BlockPage.h"
#include "gfx/NesColors.h"
#include "rom/StaticScreens.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

namespace {

// Block panels are named with two lower-case hex digits, Panel00 to Panel86. The page's buttons
// carry unpadded decimal numbers, so Panel7 is a button while Panel07 is a block panel; dropping
// the padding would address the wrong control.
std::string PanelName(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "Panel%02x", k);
    return name;
}

// Cells count 0 to 3 as upper left, upper right, lower left, lower right. The tile sheet's images
// have no underscore in their names: Image5a is tile 0x5a = 90, while Image1b_02 is a cell of
// panel 1b.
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
            // A tile is 16 bytes for 8 by 8 pixels; dividing x and y by 4 turns each tile pixel
            // into a 4 by 4 square.
            const int v = TilePixelValue(s.RomImage, s.TileSetOffset + 16 * t, x / 4, y / 4);
            // Value 0 is one colour shared by the four palettes, at the set's first byte; values 1
            // to 3 follow in groups of three. With PreviewPalette 1, value 2 is read from palette
            // + 3 + 2 = palette + 5.
            const int at = v == 0 ? palette : palette + 3 * s.PreviewPalette + v;
            out.Canvas().SetPixel(x, y, gfx::NesColorToColor(s.RomImage[static_cast<std::size_t>(at)]));
        }
    // The label covers part of the finished tile, so it has to be drawn after the pixels.
    if (label.empty()) return;
    out.Canvas().BrushColor = ui::clMaroon;
    out.Canvas().Font = s.SmallFont;
    out.Canvas().TextOut(0, 0, label);
}

::testing::AssertionResult ShowsTile(Editor& ed, const std::string& cell, int t, const std::string& label = "") {
    // The expected picture is painted at the time of the call from the live state, so it follows
    // the tile set and palette the page has now.
    ui::TBitmap expected;
    PaintExpectedCell(expected, ed.State(), t, label);
    const ui::TBitmap& shown = ed.Control<ui::TImage>(cell)->Picture();
    // The comparison covers 32 by 32 pixels, so the last column of a 33-wide image goes unchecked.
    // It stops at the first pixel that differs and reports its place, which helps to tell a wrong
    // label from a wrong tile.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (shown.Pixel(x, y) != expected.Pixel(x, y))
                return ::testing::AssertionFailure() << cell << " differs from tile " << t << " \"" << label
                                                     << "\" at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

// Reads the live image, earlier edits included. The offset is not checked here, so it must lie
// inside the image.
int Byte(Editor& ed, int offset) { return ed.State().RomImage[static_cast<std::size_t>(offset)]; }

// Visible answers for the control itself: a cell image counts as shown even while its panel is
// hidden. To learn what the page offers, ask about the panel.
bool Shown(Editor& ed, const std::string& name) { return ui::Visible(ed.Control(name)); }

// Goes through the 135 block panels, 0x00 to 0x86. The count does not tell which ones are shown,
// so tests also ask for the last panel expected and often for the first one beyond it.
int ShownPanels(Editor& ed) {
    int n = 0;
    for (int k = 0; k < 135; ++k) n += Shown(ed, PanelName(k)) ? 1 : 0;
    return n;
}

// The block page's own buttons that stand shown, in a line: "Panel7 Panel112".
std::string ShownButtons(Editor& ed) {
    std::string out;
    // The fixed order of this list makes the result comparable as text.
    for (const char* name : {"Panel7", "Panel112", "Panel122", "Panel123"})
        if (Shown(ed, name)) out.append(out.empty() ? "" : " ").append(name);
    return out;
}

// What a page entry stores, in one line: mode, area code, table, tile set, palette set, pick.
std::string PageState(const gfx::EditorState& s) {
    // Mode and area print in decimal, offsets in upper-case hex without a prefix, so round 3 reads
    // "1 19 1896 23010 1AF4E -1". BlockTypeTableOffset is not part of the line, since screens
    // leave it alone; tests check it separately.
    char line[96];
    std::snprintf(line, sizeof line, "%d %d %X %X %X %s", s.EditMode, s.AreaCode, s.BlockTableOffset,
                  s.TileSetOffset, s.PaletteSetOffset, s.SelectionText.c_str());
    return line;
}

std::vector<const app::MenuEntry*> BlockPageEntries() {
    // Holds pointers into the menu table itself, in table order: 16 block entries and 18 screens.
    std::vector<const app::MenuEntry*> out;
    for (const app::MenuEntry& e : app::MenuEntries)
        if (e.kind == app::PageKind::Blocks || e.kind == app::PageKind::StaticScreen) out.push_back(&e);
    return out;
}

// GoogleTest builds a new fixture for each test, so edits, scroll, palette and pick do not reach
// the next one. Image() refers to the live bytes: a test needs a copy to compare before and after,
// and a write through it bypasses the page.
class BlockPage : public ::testing::Test {
protected:
    void SetUp() override { ed.LoadImage(MakeSyntheticRom()); }
    rom::RomImage& Image() { return ed.State().RomImage; }
    Editor ed;
};

// The type table is the third block of 256 bytes: 0x1DD79 + 2 * 0x100 = 0x1DF79.
constexpr int kRound3Blocks = 0x1896, kRound3Types = 0x1DF79;
constexpr int kTitle = 0x809F;

}  // namespace

// Tries both ways in without an image, the menu and the page's own methods. If an entry had stored
// its page, mode and area would no longer be -1 and the table offsets no longer 0.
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
    // Opening a block page would change this caption to "Block Arrangement", a screen to "Static
    // Screen Setup".
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), "Level Arrangement");
}

// The page's own buttons, the type picks and their legend: place, size, colour and caption.
TEST(BlockPageControls, StandWhereTheyBelong) {
    // No image is loaded: the controls have their place, colour and text from the start and stay
    // hidden until a page shows them.
    Editor ed;
    const struct {
        const char* name;
        const char* caption;
        int left, top, width, height;
        ui::TColor colour, fontColour;
        int fontHeight;
    } panels[] = {
        {"Panel7", "TogglePalette", 1024, 8, 65, 41, ui::clBlack, ui::clMaroon, 8},
        {"Panel112", "Toggle Block Type View", 976, 56, 129, 41, ui::clBlack, ui::clMaroon, 11},
        {"Panel122", "up", 1024, 416, 65, 25, ui::clBlack, ui::clMaroon, 11},
        {"Panel123", "down", 1024, 456, 65, 25, ui::clBlack, ui::clMaroon, 11},
        {"Panel113", "N", 976, 104, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel114", "Wa", 976, 144, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel115", "Pl", 976, 184, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel116", "La", 976, 224, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel117", "So", 976, 264, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel118", "Sp", 976, 304, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel119", "RD", 976, 344, 33, 33, ui::clMaroon, ui::clYellow, 19},
        {"Panel120", "ED", 976, 384, 33, 33, ui::clMaroon, ui::clYellow, 19},
        // block panels: placed by each page entry, grey, no caption
        {"Panel07", "", 0, 0, 65, 65, ui::clGray, 0, 0},
        {"Panel86", "", 0, 0, 65, 65, ui::clGray, 0, 0},
    };
    QWidget* scrollBox2 = ed.Control<ui::TScrollBox>("ScrollBox2")->Content();
    for (const auto& row : panels) {
        SCOPED_TRACE(row.name);
        auto* p = ed.Control<ui::TPanel>(row.name);
        // ASSERT ends the test on a missing control, because the next lines dereference the
        // pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->parentWidget(), scrollBox2);
        EXPECT_EQ(p->geometry(), QRect(row.left, row.top, row.width, row.height));
        EXPECT_EQ(p->Caption(), row.caption);
        EXPECT_EQ(ui::Color(p), row.colour);
        // The block panels have no caption, so their font columns are 0 and are not compared.
        if (*row.caption) {
            EXPECT_EQ(p->Font.Color, row.fontColour);
            // Font.Height is negative for these fonts, so the sign is turned to match the height
            // in the table.
            EXPECT_EQ(-p->Font.Height(), row.fontHeight);
        }
        EXPECT_FALSE(ui::Visible(p));
    }
    const struct {
        const char* name;
        const char* caption;
        int left, top, width;
    } labels[] = {
        {"Label358", "= no block property", 1016, 112, 91}, {"Label359", "= water", 1018, 152, 35},
        {"Label360", "= platform", 1018, 192, 46},          {"Label361", "= ladder", 1018, 232, 38},
        {"Label362", "= solid", 1018, 272, 30},             {"Label363", "= spikes", 1018, 312, 39},
        {"Label364", "= regular doorway", 1018, 352, 84},   {"Label365", "= round end door", 1018, 392, 81},
    };
    for (const auto& row : labels) {
        SCOPED_TRACE(row.name);
        auto* l = ed.Control<ui::TLabel>(row.name);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->parentWidget(), scrollBox2);
        EXPECT_EQ(l->pos(), QPoint(row.left, row.top));
        EXPECT_EQ(l->height(), 13);
        // As wide as given, or wider where the stand-in font needs it for the whole caption.
        EXPECT_GE(l->width(), row.width);
        EXPECT_GT(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_EQ(l->Caption(), row.caption);
        EXPECT_EQ(l->font().pixelSize(), 11);
        EXPECT_FALSE(ui::Visible(l));
    }
    // Four tile images a panel, a one-pixel gap between them.
    const struct {
        const char* name;
        int left, top, width;
    } cells[] = {{"Image07_00", 0, 1, 32}, {"Image07_01", 33, 1, 32}, {"Image07_02", 0, 34, 32},
                 {"Image07_03", 33, 34, 32}, {"Image1e_02", 0, 34, 32}, {"Image1f_02", 0, 34, 33},
                 {"Image86_02", 0, 34, 33}};
    // Two 32-pixel tiles and the gap make 65, the width of a panel. In panels 1f and 86 the
    // lower-left image is 33 wide, so it covers the gap up to its right neighbour.
    for (const auto& row : cells) {
        SCOPED_TRACE(row.name);
        QWidget* c = ed.Control(row.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->geometry(), QRect(row.left, row.top, row.width, 32));
        EXPECT_TRUE(ui::Visible(c));
    }
}

// Every entry of both menus, twice in menu order so that each kind of page follows each other kind:
// what it stores, which panels it shows where, which buttons it offers.
TEST_F(BlockPage, EveryEntryOpensItsOwnTable) {
    // The item texts must match the menu's own names letter for letter, Riund2Rooms1 included,
    // because entries are opened by them. The panel count is the area's block count, 128 for a
    // full screen and 40 for a text screen.
    const struct {
        const char* item;
        const char* state;
        int typeTable;  // 0: a screen, which leaves the block page's type table alone
        int panels;
    } rows[] = {
        {"Round11", "1 1 10 37010 1B0F7 -1", 0x1DD79, 48},
        {"Round1Rooms1", "1 3 5712 29010 1AF03 -1", 0x1E579, 68},
        {"Round21", "1 8 CA4 21010 1AF1C -1", 0x1DE79, 36},
        {"Riund2Rooms1", "1 10 5A90 2B010 1AF35 -1", 0x1E679, 49},
        {"Round31", "1 19 1896 23010 1AF4E -1", 0x1DF79, 64},
        {"Round3Rooms1", "1 22 5D5C 2D010 1AF67 -1", 0x1E779, 34},
        {"Round41", "1 28 2288 23010 1AF80 -1", 0x1E079, 40},
        {"Round4Rooms1", "1 31 5F6E 2F010 1AF99 -1", 0x1E879, 50},
        {"Round52", "1 37 2CC8 25010 1AFB2 -1", 0x1E179, 46},
        {"Round5Rooms2", "1 40 61C6 31010 1AFCB -1", 0x1E979, 95},
        {"Round62", "1 44 3348 25010 1AFE4 -1", 0x1E279, 42},
        {"Round6Rooms2", "1 47 654C 2F010 1AFFD -1", 0x1EA79, 17},
        {"Round72", "1 50 4010 27010 1B016 -1", 0x1E379, 29},
        {"Round7Rooms2", "1 53 6618 33010 1B02F -1", 0x1EB79, 44},
        {"Round82", "1 59 4D1E 27010 1B048 -1", 0x1E479, 135},
        {"Round8Rooms2", "1 62 68AC 35010 1B061 -1", 0x1EC79, 52},
        {"TitleScreen1", "9 1 809F 3D010 1B0AC -1", 0, 128},
        {"PasswordScreen1", "9 1 84AA 3F010 1B093 -1", 0, 128},
        {"IntroBackground1", "9 1 88B5 3B010 1B0C5 -1", 0, 128},
        {"RoundStart1", "9 1 8CC0 3F010 1B093 -1", 0, 128},
        {"Intro21", "10 1 1A6CA 3B010 1B0C5 -1", 0, 40},
        {"Intro31", "10 1 1A76A 3B010 1B0C5 -1", 0, 40},
        {"Intro41", "10 1 1A80A 3B010 1B0C5 -1", 0, 40},
        {"Intro51", "10 1 1A8AA 3B010 1B0C5 -1", 0, 40},
        {"Intro61", "10 1 1A94A 3B010 1B0C5 -1", 0, 40},
        {"Ending11", "10 1 1A9EA 3B010 1B0C5 -1", 0, 40},
        {"Ending21", "10 1 1AA8A 3B010 1B0C5 -1", 0, 40},
        {"Ending31", "10 1 1AB2A 3B010 1B0C5 -1", 0, 40},
        {"Ending41", "10 1 1ABCA 3B010 1B0C5 -1", 0, 40},
        {"Ending51", "10 1 1AC6A 3B010 1B0C5 -1", 0, 40},
        {"Ending61", "10 1 1AD0A 3B010 1B0C5 -1", 0, 40},
        {"Ending71", "10 1 1ADAA 3B010 1B0C5 -1", 0, 40},
        {"Ending81", "10 1 1AE4A 3B010 1B0C5 -1", 0, 40},
        {"GameOver1", "9 1 94D6 3F010 1B093 -1", 0, 128},
    };
    // Copied before both passes: neither opening a page nor picking a tile may change a byte of
    // the image.
    const rom::RomImage image = Image();
    // Carries the last block page's type table across the screen rows. The screens here come after
    // Round8Rooms2, so they expect its 0x1EC79.
    int typeTable = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& row : rows) {
            SCOPED_TRACE(row.item);
            ed.Click("Image5a");  // a pick left from before: every entry drops it
            ed.Menu(row.item);
            const gfx::EditorState& s = ed.State();
            EXPECT_EQ(PageState(s), row.state);
            if (row.typeTable) typeTable = row.typeTable;
            EXPECT_EQ(s.BlockTypeTableOffset, typeTable);
            EXPECT_FALSE(Shown(ed, "SelectionImage"));
            EXPECT_EQ(ShownPanels(ed), row.panels);
            EXPECT_TRUE(Shown(ed, PanelName(row.panels - 1)));
            const int mode = s.EditMode;
            EXPECT_EQ(ShownButtons(ed), mode == 1 ? "Panel7 Panel112" : mode == 9 ? "Panel7 Panel122 Panel123" : "Panel7");
            EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(),
                      mode == 1 ? "Block Arrangement" : "Static Screen Setup");
            EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox2")->Caption(), "Tiles");
            EXPECT_TRUE(Shown(ed, "ScrollBox1"));
            EXPECT_TRUE(Shown(ed, "ScrollBox2"));
            // Panel08 stands in the first row of a block page and a full screen, in the second of a text screen.
            EXPECT_EQ(ed.Control("Panel08")->pos(),
                      mode == 1 ? QPoint(728, 8) : mode == 9 ? QPoint(510, 8) : QPoint(0, 72));
            // The first and the last cell shown come from the entry's own table.
            const int last = row.panels - 1;
            // Scroll 0 is right for the full screens too, since nothing here clicks "up" or
            // "down". For round 1 the last cell is 0x10 + 4 * 47 + 3 = 0xCF, the byte just before
            // the column table at 0xD0.
            EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, s.BlockTableOffset)));
            EXPECT_TRUE(ShowsTile(ed, CellName(last, 3),
                                  Byte(ed, blocks::BlockCellOffset(mode, s.BlockTableOffset, 0, last, 3))));
        }
    EXPECT_EQ(Image(), image);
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
    // 64 blocks use panels 00 to 3f, so 40 is the first that must stay hidden.
    EXPECT_TRUE(Shown(ed, "Panel3f"));
    EXPECT_FALSE(Shown(ed, "Panel40"));
    // Panel 2 shows block record 2 and stands third in the first row of eleven.
    EXPECT_EQ(ed.Control("Panel02")->pos(), QPoint(200, 8));
    // Record 2 starts 4 * 2 = 8 bytes into the table, and its four bytes are the four cells in
    // order.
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
    // Cell 2 of panel 0x1b = 27 is byte 4 * 27 + 2 = 110 of the table. The pick is written as the
    // tile's number, 0x5a = 90.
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
    // The pick text is "-1" after a page opens, which means no pick. This has to be caught before
    // the pick is cut to a byte, or -1 would become 0xFF and write tile 255.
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
    // Pick texts are decimal: tile 0x5a is stored as "90". The hex form must be refused as a whole
    // and reported, not read as 5 up to the letter.
    ed.State().SelectionText = "5a";
    ed.Click("Image1b_02");
    EXPECT_EQ(Image(), before);
    ASSERT_EQ(ed.errors.size(), 1u);
    EXPECT_EQ(ed.errors[0], "'5a' is not a valid integer value");
}

TEST_F(BlockPage, BlockTypeViewAndTypePicks) {
    ed.Menu("Round31");
    // A type byte of 9 lies outside the codes 0 to 7 and gets the label "error". It is set before
    // the view is switched on, because that click redraws the cells with their labels.
    Image()[kRound3Types + 0x1b] = 9;
    ed.Click("Panel112");
    EXPECT_EQ(ed.State().ShowBlockTypes, 1);
    // Panels 113 to 120 and labels 358 to 365 both run along codes 0 to 7, so Panel117 picks code
    // 4.
    for (int code = 0; code < 8; ++code) {
        EXPECT_TRUE(Shown(ed, "Panel" + std::to_string(113 + code)));
        EXPECT_TRUE(Shown(ed, "Label" + std::to_string(358 + code)));
    }
    EXPECT_EQ(ed.Control<ui::TPanel>("Panel117")->Caption(), "So");
    EXPECT_EQ(ed.Control<ui::TLabel>("Label358")->Caption(), "= no block property");
    // A block has one type byte, and its label belongs in the first cell; the second must show its
    // bare tile.
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", Byte(ed, kRound3Blocks + 108), "error"));
    EXPECT_TRUE(ShowsTile(ed, "Image1b_01", Byte(ed, kRound3Blocks + 109)));

    const rom::RomImage before = Image();
    // Type picks are stored as 1000 + code, which keeps them apart from tile numbers 0 to 255 in
    // the same text. Panel117 gives 1004, and a cell click takes the 1000 off again.
    ed.Click("Panel117");
    EXPECT_EQ(ed.State().SelectionText, "1004");
    EXPECT_TRUE(Shown(ed, "SelectionImage"));
    EXPECT_EQ(ed.Control<ui::TImage>("SelectionImage")->Picture().Pixel(31, 31), ui::clMaroon);
    // A click on cell 1 still writes the block's single type byte, at the type table + 0x1b, and
    // leaves the tile bytes alone.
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
    // The pick is still 1007 from Panel120, as switching the view does not drop it.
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
    // The legend and labels are back without another click, since the flag outlived the level
    // page. Block 0 reads "error" because its type byte is not one of the eight codes.
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, 0x2288), "error"));

    // A screen clears the flag itself and not just the labels, so the next block page opens with
    // the view off.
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
    // Round 8 has 135 blocks and fills the whole set of panels, so its last cell is byte 4 * 134 +
    // 3 = 539.
    ed.Menu("Round82");
    EXPECT_EQ(ShownPanels(ed), 135);
    EXPECT_EQ(ed.Control("Panel83")->pos(), QPoint(904, 976));
    EXPECT_EQ(ed.Control("Panel84")->pos(), QPoint(728, 1066));
    EXPECT_EQ(ed.Control("Panel86")->pos(), QPoint(904, 1066));
    EXPECT_TRUE(ShowsTile(ed, "Image86_03", Byte(ed, 0x4D1E + 539)));
    // The page scrolls far enough to reach the thirteenth row.
    EXPECT_EQ(ed.Control<ui::TScrollBox>("ScrollBox2")->Content()->height(), 1066 + 65);

    // A hidden panel is neither read nor drawn: it keeps the picture it had.
    const QImage round8Cell = ed.Control<ui::TImage>("Image20_00")->Picture().Image().copy();
    // 17 blocks end at panel 10, so panel 20 is now hidden and must still hold round 8's pixels.
    ed.Menu("Round6Rooms2");
    EXPECT_EQ(ShownPanels(ed), 17);
    EXPECT_TRUE(Shown(ed, "Panel10"));
    EXPECT_FALSE(Shown(ed, "Panel11"));
    EXPECT_EQ(ed.Control<ui::TImage>("Image20_00")->Picture().Image(), round8Cell);
    EXPECT_TRUE(ShowsTile(ed, "Image10_03", Byte(ed, 0x654C + 4 * 0x10 + 3)));
}

TEST_F(BlockPage, TogglePaletteStepsThroughFourPalettes) {
    ed.Menu("Round31");
    ed.Click("Image5a");
    ed.Click("Panel7");
    EXPECT_EQ(ed.State().PreviewPalette, 1);
    // The panels, the tile sheet and the selection preview are all redrawn in the new palette.
    EXPECT_TRUE(ShowsTile(ed, "Image05_01", Byte(ed, kRound3Blocks + 21)));
    EXPECT_TRUE(ShowsTile(ed, "Imageff", 255));
    EXPECT_TRUE(ShowsTile(ed, "SelectionImage", 90));
    // With the first click these make four, taking the palette from 1 through 2 and 3 back to 0.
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
    // This refers to the live state, so the scroll read further down is the current one.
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
    // One click moves the scroll by 16, which stands for one tile row of 32 bytes. Two clicks give
    // 32, and the view starts at byte 64.
    ed.Click("Panel123");
    ed.Click("Panel123");
    EXPECT_EQ(s.StaticScreenScroll, 32);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, kTitle + 64)));
    ed.Click("Image5a");
    ed.Click("Image1b_00");
    rom::RomImage expected = before;
    // Panel 1b is row 1, column 11, or 64 + 22 = 86 bytes into the view, and the scroll adds 64.
    // If the write ignored the scroll, it would land two tile rows above the cell clicked.
    expected[kTitle + 64 + 86] = 90;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", 90));
}

TEST_F(BlockPage, ScrollStopsAtTheMapsFirstAndLastRows) {
    ed.Menu("GameOver1");
    const int base = 0x94D6;
    // "up" at the first row must leave the scroll at 0, or the view would start before the map.
    ed.Click("Panel122");
    EXPECT_EQ(ed.State().StaticScreenScroll, 0);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, base)));
    // Twelve clicks reach 192 and the thirteenth must change nothing. The view then starts at byte
    // 2 * 192 = 384 and ends at 384 + 511 = 895.
    for (int i = 0; i < 13; ++i) ed.Click("Panel123");
    EXPECT_EQ(ed.State().StaticScreenScroll, 192);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, base + 384)));
    EXPECT_TRUE(ShowsTile(ed, "Image7f_03", Byte(ed, base + 895)));
    // "up" goes back one tile row at a time.
    ed.Click("Panel122");
    EXPECT_EQ(ed.State().StaticScreenScroll, 176);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, base + 352)));
    // Goes back down to 192, so that the last cell is the map's last byte again.
    ed.Click("Panel123");

    // The last byte the page reaches is the map's 896th; the bytes after it stay.
    const rom::RomImage before = Image();
    ed.Click("Image5a");
    ed.Click("Image7f_03");
    rom::RomImage expected = before;
    expected[base + 895] = 90;
    EXPECT_EQ(Image(), expected);
}

// The type picks act on block pages only; on a screen a tile pick stays and goes into the map.
TEST_F(BlockPage, TypePickOnAScreenChangesNothing) {
    ed.Menu("TitleScreen1");
    ed.Click("Image5a");
    // Called directly because the pick panels are hidden on a screen. If the pick turned into 1004
    // here, the next cell click would no longer write tile 90.
    ed.Window().Blocks->BlockTypePickClick(4);
    EXPECT_EQ(ed.State().SelectionText, "90");
    rom::RomImage expected = Image();
    ed.Click("Image00_01");
    expected[kTitle + 1] = 90;
    EXPECT_EQ(Image(), expected);
}

TEST_F(BlockPage, FullScreenKeepsItsScrollUntilAnotherPageRedrawsPanels) {
    ed.Menu("TitleScreen1");
    // Three steps make 48, or 96 bytes. The level page opened in between leaves that scroll alone,
    // so the next full screen opens at the same row.
    for (int i = 0; i < 3; ++i) ed.Click("Panel123");
    ed.Menu("Round12");
    ed.Menu("PasswordScreen1");
    EXPECT_EQ(ed.State().StaticScreenScroll, 48);
    EXPECT_TRUE(ShowsTile(ed, "Image00_00", Byte(ed, 0x84AA + 96)));

    // A text screen and a block page both set the scroll back to 0, so the full screen opened
    // after them starts at its first row.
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
    // In rows of eight, panel 1b is row 3, column 3: 3 * 32 + 3 * 2 = 102.
    expected[base + 102] = 90;
    EXPECT_EQ(Image(), expected);
    EXPECT_TRUE(ShowsTile(ed, "Image1b_00", 90));

    // The last record ends where the palette sets begin; its last cell is its last byte.
    ed.Menu("Ending81");
    EXPECT_EQ(ed.State().BlockTableOffset, 0x1AE4A);
    // Opening the page dropped the pick, so the tile is picked again. The expected image still
    // holds the first edit, because both records lie in the same image.
    ed.Click("Image5a");
    ed.Click("Image27_03");
    // Cell 3 of panel 27 is in row 4, column 7: 128 + 14, plus 16 for the lower half and 1 for the
    // right one, gives 159.
    expected[0x1AE4A + 159] = 90;
    EXPECT_EQ(Image(), expected);
}

// A block table moved to the image's end: what lies past it is drawn in the unreadable colour and
// never written.
TEST_F(BlockPage, CellsOutsideTheImageDrawUnreadableAndWriteNothing) {
    ed.Menu("Round31");
    // Cells 0 and 1 of panel 00 fall on the image's last two bytes, cells 2 and 3 on RomSize and
    // RomSize + 1. The click on cell 2 must write nothing although a tile is picked.
    ed.State().BlockTableOffset = rom::RomSize - 2;
    ed.Click("Image5a");
    const rom::RomImage before = Image();
    ed.Click("Image00_02");
    EXPECT_EQ(Image(), before);
    EXPECT_EQ(ed.Control<ui::TImage>("Image00_02")->Picture().Pixel(0, 0), gfx::kUnreadableColor);
    EXPECT_EQ(ed.Control<ui::TImage>("Image00_03")->Picture().Pixel(31, 31), gfx::kUnreadableColor);
    // The image's last byte must still be drawn as a tile, which shows that the limit is not set
    // one byte too early.
    EXPECT_TRUE(ShowsTile(ed, "Image00_01", Byte(ed, rom::RomSize - 1)));
}
