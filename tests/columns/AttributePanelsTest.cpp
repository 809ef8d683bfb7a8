#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ColumnFixtures.h"
#include "columns/AttributePanels.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/ColorBox.h"

using namespace column_fixtures;
using testing_support::Editor;

namespace {

// Sub-palettes 1..4 as the palette pages first show them: maroon, green, purple, navy.
constexpr std::array<ui::TColor, 4> kShown = {ui::clMaroon, 0x008000, 0x800080, 0x800000};

std::string CellName(int panel, int cell) {
    char name[24];
    std::snprintf(name, sizeof name, "ColPan%02d_Img%02d", panel, cell);
    return name;
}

class AttributePanels : public ::testing::Test {
protected:
    Editor ed;
    gfx::EditorState& S() { return ed.State(); }
    const ui::TBitmap& Picture(int panel, int cell) { return ed.Control<ui::TImage>(CellName(panel, cell))->Picture(); }

    // Where the byte of cell (panel, cell) lies and which bits it shows, worked out here.
    int ByteOffset(int panel, int cell) {
        const int row = ((cell - 1) % 12) / 2;
        if (S().EditMode == 11)
            return S().AttributeTableOffset + 8 * (S().AttributeRowShift + row) + S().AttributeScroll + panel - 1;
        return S().AttributeTableOffset + 6 * (S().AttributeScroll + panel - 1) + row;
    }
    static int Shift(int cell) { return (cell > 12 ? 2 : 0) + (cell % 2 == 0 ? 4 : 0); }
    int SubPalette(int panel, int cell) {
        return ((S().RomImage[static_cast<std::size_t>(ByteOffset(panel, cell))] >> Shift(cell)) & 3) + 1;
    }

    // The sub-palette a cell shows, from its pixels: the swatch colour fills the cell but for the
    // last column and row, and a black number stands in the top-left corner. 0 when the picture
    // is no such swatch; the number's pixels must be the same in every cell of that number.
    int Shown(int panel, int cell) {
        const ui::TBitmap& p = Picture(panel, cell);
        int n = 0;
        for (int k = 0; k < 4; ++k)
            if (p.Pixel(20, 20) == kShown[static_cast<std::size_t>(k)]) n = k + 1;
        if (n == 0) return 0;
        std::vector<bool> digit;
        for (int y = 0; y < 31; ++y)
            for (int x = 0; x < 31; ++x) {
                const ui::TColor c = p.Pixel(x, y);
                if (c != ui::clBlack && c != kShown[static_cast<std::size_t>(n - 1)]) return 0;
                if (c == ui::clBlack && (x > 15 || y > 15)) return 0;
                digit.push_back(c == ui::clBlack);
            }
        auto [known, added] = digits_.emplace(n, digit);
        if (std::find(digit.begin(), digit.end(), true) == digit.end() || known->second != digit) return 0;
        for (const auto& [other, pixels] : digits_)
            if (other != n && pixels == digit) return 0;
        return n;
    }
    // Cells that do not show their quadrant's sub-palette.
    int WrongCells() {
        int wrong = 0;
        for (int k = 1; k <= 3; ++k)
            for (int n = 1; n <= 24; ++n)
                if (Shown(k, n) != SubPalette(k, n)) ++wrong;
        return wrong;
    }
    void SetByte(rom::RomImage& image, int at, int value) { image[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(value); }

private:
    std::map<int, std::vector<bool>> digits_;
};

TEST_F(AttributePanels, AnAreaPageShowsItsFirstThreeSets) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    SetByte(image, 0xB00, 0xE4);
    SetByte(image, 0xB07, 0x00);
    SetByte(image, 0xB11, 0x1B);
    ed.LoadImage(image);
    ed.Menu("Round14");
    EXPECT_EQ(WrongCells(), 0);
    // 0xE4: 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
    EXPECT_EQ(Shown(1, 1), 1);
    EXPECT_EQ(Shown(1, 13), 2);
    EXPECT_EQ(Shown(1, 2), 3);
    EXPECT_EQ(Shown(1, 14), 4);
    for (int cell : {3, 4, 15, 16}) EXPECT_EQ(Shown(2, cell), 1) << cell;  // 0x00
    EXPECT_EQ(Shown(3, 24), 1);                                             // 0x1B: 4, 3, 2, 1
    EXPECT_EQ(Shown(3, 11), 4);
    // The swatch stops one pixel short of the cell: its last column and row are not its colour.
    for (int k = 1; k <= 3; ++k)
        for (int n = 1; n <= 24; ++n) {
            const ui::TColor swatch = kShown[static_cast<std::size_t>(SubPalette(k, n) - 1)];
            for (int i = 0; i < 32; i += 10) {
                ASSERT_NE(Picture(k, n).Pixel(31, i), swatch) << CellName(k, n);
                ASSERT_NE(Picture(k, n).Pixel(i, 31), swatch) << CellName(k, n);
            }
        }
}

// Sub-palettes 1..4 take the colours of the four ColorPanels, any other number black.
TEST_F(AttributePanels, SwatchColoursAreThoseOfTheFourColourPanels) {
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round24");
    auto* box = ed.Control<ui::TColorBox>("ColorBox3");
    box->UserPick(box->IndexOf(0x00FFFF));
    struct Row { int n; ui::TColor want; };
    const Row rows[] = {{1, kShown[0]}, {2, kShown[1]}, {3, 0x00FFFF}, {4, kShown[3]},
                        {0, ui::clBlack}, {5, ui::clBlack}, {-1, ui::clBlack}};
    for (const Row& r : rows) EXPECT_EQ(ed.Window().Palettes->SubPaletteColour(r.n), r.want) << r.n;
}

TEST_F(AttributePanels, AStaticScreenShowsSixRowsOfThreeTableColumns) {
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("TitleScreen2");
    EXPECT_EQ(WrongCells(), 0);
    ed.Click("Panel125");
    ed.Click("Panel125");
    ed.Click("End");
    ASSERT_EQ(S().AttributeRowShift, 2);
    ASSERT_EQ(S().AttributeScroll, 5);
    EXPECT_EQ(ByteOffset(3, 24), 0x8444 + 63);
    EXPECT_EQ(ByteOffset(1, 1), 0x8444 + 21);
    EXPECT_EQ(WrongCells(), 0);
    // Five steps of one column reach the last three columns; a sixth changes nothing.
    ed.Click("Beginning");
    for (int want : {1, 2, 3, 4, 5, 5}) {
        ed.Click("Next");
        EXPECT_EQ(S().AttributeScroll, want);
    }
    ed.Click("Previous");
    EXPECT_EQ(S().AttributeScroll, 4);
    EXPECT_EQ(WrongCells(), 0);
}

// On an area page the row shift left by a static screen plays no part.
TEST_F(AttributePanels, TheRowShiftPlaysNoPartOnAreaPages) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    SetByte(image, 0xB00, 0x00);
    ed.LoadImage(image);
    ed.Menu("TitleScreen2");
    ed.Click("Panel125");
    ed.Menu("Round14");
    ASSERT_EQ(S().AttributeRowShift, 1);
    EXPECT_EQ(WrongCells(), 0);
    EXPECT_EQ(Shown(1, 1), 1);
    ed.Click("ColorPanel2");
    ed.Click("ColPan01_Img01");
    SetByte(image, 0xB00, 0x01);
    EXPECT_EQ(FirstDifference(S().RomImage, image), -1);
}

TEST_F(AttributePanels, APaintSetsTheCellsQuadrantOnly) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    SetByte(image, 0xB00, 0xE4);
    SetByte(image, 0xB01, 0xE4);
    ed.LoadImage(image);
    ed.Menu("Round14");

    ed.Click("ColorPanel4");
    ed.Click("ColPan01_Img01");  // top-left of byte 0
    SetByte(image, 0xB00, 0xE7);
    ed.Click("ColorPanel1");
    ed.Click("ColPan01_Img16");  // bottom-right of byte 1
    SetByte(image, 0xB01, 0x24);
    EXPECT_EQ(FirstDifference(S().RomImage, image), -1);
    EXPECT_EQ(S().SelectionText, "1");
    EXPECT_EQ(Shown(1, 1), 4);
    EXPECT_EQ(Shown(1, 16), 1);

    // The four cells of one byte hold its four bit pairs; the pick stays for each click.
    ed.Click("ColorPanel3");
    for (const char* cell : {"ColPan02_Img05", "ColPan02_Img06", "ColPan02_Img17", "ColPan02_Img18"}) ed.Click(cell);
    SetByte(image, 0xB00 + 6 + 2, 0xAA);
    EXPECT_EQ(FirstDifference(S().RomImage, image), -1);

    // The sub-palette a quadrant already has: the byte is stored as it was and the panels redrawn.
    SetByte(S().RomImage, 0xB00 + 12, 0x02);  // behind the page's back: top-left 3
    SetByte(image, 0xB00 + 12, 0x02);
    ed.Click("ColPan03_Img01");
    EXPECT_EQ(FirstDifference(S().RomImage, image), -1);
    EXPECT_EQ(Shown(3, 1), 3);
    EXPECT_EQ(WrongCells(), 0);
}

TEST_F(AttributePanels, WithoutASubPalettePickACellClickChangesAndDrawsNothing) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    SetByte(image, 0xB00, 0x00);
    ed.LoadImage(image);
    for (const char* page : {"Round14", "GameOver2"}) {
        ed.Menu(page);
        const int at = ByteOffset(1, 1);
        const int before = Shown(1, 1);
        // Changed behind the page's back: a redraw would show it.
        SetByte(S().RomImage, at, S().RomImage[static_cast<std::size_t>(at)] ^ 0x03);
        const rom::RomImage changed = S().RomImage;
        ed.Click("ColPan01_Img01");  // no pick
        ed.Click("Pal02Col03");      // a palette-entry pick, "05"
        ed.Click("ColPan01_Img01");
        S().SelectionText = "01";
        ed.Click("ColPan01_Img01");
        EXPECT_EQ(FirstDifference(S().RomImage, changed), -1) << page;
        EXPECT_EQ(Shown(1, 1), before) << page;
    }
}

TEST_F(AttributePanels, APaintAfterPagingWritesTheByteNowShown) {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    ed.LoadImage(image);
    ed.Menu("Round14");
    ed.Click("End");
    ASSERT_EQ(S().AttributeScroll, 67);
    EXPECT_EQ(WrongCells(), 0);
    ed.Click("ColorPanel2");
    ed.Click("ColPan03_Img24");  // bottom-right of the last byte of the area's 70 sets
    SetByte(image, 0xB00 + 419, (image[0xB00 + 419] & 0x3F) | 0x40);
    EXPECT_EQ(FirstDifference(S().RomImage, image), -1);

    // Round 6 - Rooms has four sets: one step shows sets 1..3.
    ed.Menu("Round6Rooms1");
    ed.Click("Next");
    EXPECT_EQ(S().AttributeScroll, 1);
    EXPECT_EQ(WrongCells(), 0);
    ed.Click("Previous");
    EXPECT_EQ(S().AttributeScroll, 0);

    // A static screen two columns on and one row down.
    ed.Menu("IntroBackground2");
    ed.Click("Next");
    ed.Click("Next");
    ed.Click("Panel125");
    ed.Click("ColorPanel4");
    ed.Click("ColPan02_Img05");  // top-left of column 3, row 3
    SetByte(image, 0x8C5A + 27, image[0x8C5A + 27] | 0x03);
    EXPECT_EQ(FirstDifference(S().RomImage, image), -1);
    EXPECT_EQ(WrongCells(), 0);
}

// The cells take the colours the ColorPanels have at drawing time.
TEST_F(AttributePanels, NewDisplayColoursShowAtTheNextRedraw) {
    ed.LoadImage(testing_support::MakeSyntheticRom());
    ed.Menu("Round24");
    auto* box = ed.Control<ui::TColorBox>("ColorBox2");
    box->UserPick(box->IndexOf(0x00FFFF));
    int green = 0;
    for (int n = 1; n <= 24; ++n)
        if (SubPalette(1, n) == 2) {
            ++green;
            EXPECT_EQ(Picture(1, n).Pixel(20, 20), kShown[1]) << n;
        }
    ASSERT_GT(green, 0);
    ed.Click("Next");
    for (int n = 1; n <= 24; ++n) {
        if (SubPalette(1, n) == 2) {
            EXPECT_EQ(Picture(1, n).Pixel(20, 20), 0x00FFFFu) << n;
        }
    }
}

}  // namespace
