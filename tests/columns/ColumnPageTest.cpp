/*
 * Drives the column page through its menu items, panels, chooser boxes and cells, then checks the
 * editor state, the image bytes and the drawn cells. A menu item sets the table offsets and resets
 * scroll and pick, a chooser box stores a record offset as the pick, and a cell click writes that
 * block's number into the column table. The helpers read the current offsets from the state, so a
 * page must be open before cells are compared. Each test gets its own editor, and edits are
 * checked by comparing the whole image with an expected copy.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <QRect>
#include <gtest/gtest.h>

#include "ColumnFixtures.h"
#include "gfx/EditorState.h"
#include "support/Driver.h"

using namespace column_fixtures;
using testing_support::Editor;

namespace {

// Panel and cell numbers start at 1 and are written in decimal, so panel 2, cell 14 is
// ColPan02_Img14.
std::string CellName(int panel, int cell) {
    char name[24];
    std::snprintf(name, sizeof name, "ColPan%02d_Img%02d", panel, cell);
    return name;
}

// Boxes count from 0 in lowercase hexadecimal: box 47 is PaintBox2f and box 134 is PaintBox86.
std::string BoxName(int box) {
    char name[16];
    std::snprintf(name, sizeof name, "PaintBox%02x", box);
    return name;
}

class ColumnPage : public ::testing::Test {
protected:
    Editor ed;
    gfx::EditorState& S() { return ed.State(); }
    Look CurrentLook() { return {S().TileSetOffset, S().PaletteSetOffset, S().PreviewPalette}; }
    bool Shown(const std::string& name) { return ui::Visible(ed.Control(name)); }

    // Mismatching pixels of cell (panel, cell) against block byte `byte` of column `column`.
    int CellWrong(int panel, int cell, int column, int byte) {
        // The column comes from the caller and not from ColumnScroll, so a page drawn at another
        // scroll than the test expects can show up as mismatches.
        const int number = S().RomImage[static_cast<std::size_t>(S().ColumnTableOffset + 24 * column + byte)];
        return CellMismatches(ed.Control<ui::TImage>(CellName(panel, cell))->Picture(), S().RomImage,
                              S().BlockTableOffset, number, CurrentLook());
    }
    // Whether the three panels show columns first, first + 1, first + 2 (top and bottom cells).
    bool ShowsColumnsFrom(int first) {
        // Cells 1 and 12 end the left half of a column and cells 13 and 24 the right half, so
        // bytes 0, 11, 12 and 23 stand for the whole column.
        for (int k = 1; k <= 3; ++k)
            for (int n : {1, 12, 13, 24})
                if (CellWrong(k, n, first + k - 1, n - 1) != 0) return false;
        return true;
    }
};

// Where the page's controls stand before any page is opened: parent, place and size, colour,
// caption and font, and whether they show.
TEST_F(ColumnPage, ControlsStandWhereTheLayoutPutsThem) {
    const auto& f = ed.Window().Frames;
    struct PanelRow {
        const char* name;
        int left, top, width, height;
        ui::TColor colour;
        const char* caption;
        ui::TColor fontColour;
        bool shown;
    };
    // Panels marked as not shown are the ones that appear once a column page opens; the three
    // column panels carry a visible flag from the start.
    const PanelRow panels[] = {
        {"Beginning", 56, 8, 81, 385, 0x404000, "Beginning", ui::clWindowText, false},
        {"Previous", 136, 8, 89, 385, 0x404000, "Previous", ui::clWindowText, false},
        {"Next", 456, 8, 89, 385, 0x404000, "Next", ui::clWindowText, false},
        {"End", 544, 8, 81, 385, 0x404000, "End", ui::clWindowText, false},
        {"Panel8", 640, 304, 89, 41, ui::clBlack, "Toggle Palettes", ui::clMaroon, false},
        {"ColPanel01", 240, 8, 65, 385, ui::clMaroon, "", ui::clWindowText, true},
        {"ColPanel02", 312, 8, 65, 385, ui::clMaroon, "", ui::clWindowText, true},
        {"ColPanel03", 384, 8, 65, 385, ui::clMaroon, "", ui::clWindowText, true},
    };
    for (const PanelRow& r : panels) {
        auto* p = ed.Control<ui::TPanel>(r.name);
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(p->parentWidget(), f.ScrollBox[5]->Content()) << r.name;
        EXPECT_EQ(p->geometry(), QRect(r.left, r.top, r.width, r.height)) << r.name;
        EXPECT_EQ(ui::Color(p), r.colour) << r.name;
        EXPECT_EQ(p->Caption(), r.caption) << r.name;
        EXPECT_EQ(p->Font.Name, "MS Sans Serif") << r.name;
        EXPECT_EQ(p->Font.Color, r.fontColour) << r.name;
        EXPECT_EQ(Shown(r.name), r.shown) << r.name;
    }
    EXPECT_EQ(ed.Control<ui::TPanel>("Panel8")->Font.Height(), -11);

    // Twelve rows a panel, a one-pixel gap below rows 1, 2, 3 and 8; cell N + 12 beside cell N.
    const int rowTop[12] = {0, 33, 66, 99, 131, 163, 195, 227, 260, 292, 324, 356};
    for (int k = 1; k <= 3; ++k)
        for (int n = 1; n <= 24; ++n) {
            QWidget* cell = ed.Control<ui::TImage>(CellName(k, n));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->parentWidget()->objectName().toStdString(), "ColPanel0" + std::to_string(k));
            EXPECT_EQ(cell->geometry(), QRect(n <= 12 ? 0 : 33, rowTop[(n - 1) % 12], 32, 32)) << CellName(k, n);
            EXPECT_TRUE(ui::Visible(cell)) << CellName(k, n);
        }

    // Eight boxes a row at a pitch of 80; PaintBox86 ends the seventeenth row.
    for (int k = 0; k < 135; ++k) {
        QWidget* box = ed.Control<ui::TPaintBox>(BoxName(k));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), f.ScrollBox[4]->Content()) << BoxName(k);
        EXPECT_EQ(box->geometry(), QRect(32 + 80 * (k % 8), 8 + 80 * (k / 8), 64, 64)) << BoxName(k);
        EXPECT_FALSE(ui::Visible(box)) << BoxName(k);
    }
    EXPECT_EQ(ed.Control("PaintBox86")->geometry().topLeft(), QPoint(512, 1288));
}

// Without an image a menu item must leave the mode at -1 and both table offsets at 0, so that no
// later click can address bytes through them.
TEST_F(ColumnPage, EntriesDoNothingBeforeAnImageIsLoaded) {
    for (const AreaRow& a : kAreas) {
        ed.Menu(a.item);
        EXPECT_EQ(S().EditMode, -1) << a.item;
        EXPECT_EQ(S().BlockTableOffset, 0) << a.item;
        EXPECT_EQ(S().ColumnTableOffset, 0) << a.item;
    }
    EXPECT_EQ(S().SelectionText, "-1");
    EXPECT_EQ(ed.Window().Frames.GroupBox1->Caption(), "Level Arrangement");
    for (const char* name : {"Panel8", "Next", "Previous", "Beginning", "End", "PaintBox00"})
        EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(ColumnPage, EachEntryOpensItsAreaAtItsFirstThreeColumns) {
    ed.LoadImage(ImageWithColumns());
    for (const AreaRow& a : kAreas) {
        SCOPED_TRACE(a.item);
        // A stale scroll and pick are planted before each entry, so the checks below prove that
        // the entry resets them rather than finding them at their starting values.
        S().ColumnScroll = 48;
        S().SelectionText = "123";
        ed.Menu(a.item);
        EXPECT_EQ(S().EditMode, 3);
        EXPECT_EQ(S().AreaCode, a.areaCode);
        EXPECT_EQ(S().BlockTableOffset, a.blockTableOffset);
        EXPECT_EQ(S().ColumnTableOffset, a.columnTableOffset);
        EXPECT_EQ(S().ColumnScroll, 0);
        // The scroll counts bytes, 24 to a column, and stops where the last three columns fill the
        // panels: 98 columns give 24 * 95 = 2280.
        EXPECT_EQ(S().ColumnScrollMax, 24 * (a.columnCount - 3));
        EXPECT_EQ(S().TileSetOffset, a.tileSetOffset);
        EXPECT_EQ(S().PaletteSetOffset, a.paletteSetOffset);
        EXPECT_EQ(S().SelectionText, "-1");
        // One editor runs through the areas in turn, so boxes must be hidden again as well as
        // shown: Round8Rooms3 with 52 blocks follows Round83 with 135.
        for (int k = 0; k < 135; ++k) ASSERT_EQ(Shown(BoxName(k)), k < a.blockCount) << BoxName(k);
        EXPECT_TRUE(ShowsColumnsFrom(0));
    }
    auto& f = ed.Window().Frames;
    EXPECT_EQ(f.GroupBox1->Caption(), "Columns");
    EXPECT_EQ(f.GroupBox2->Caption(), "Blocks");
    for (int n : {1, 2, 3, 6, 7, 8, 10, 11}) EXPECT_FALSE(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)])) << n;
    for (int n : {4, 5}) EXPECT_TRUE(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)])) << n;
    for (const char* name : {"Panel8", "Next", "Previous", "Beginning", "End"}) EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"Pal01Col01", "Pal04Col04", "Pal05Col02", "Pal08Col04", "Label2", "Label9"})
        EXPECT_FALSE(Shown(name)) << name;
    for (const char* name : {"SelectionImage", "PaintBoxSelection", "SelectionColumn"}) EXPECT_FALSE(Shown(name)) << name;
}

TEST_F(ColumnPage, ChooserBoxesPickTheOffsetOfTheirBlockRecord) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    ed.Click("PaintBox00");
    EXPECT_EQ(S().SelectionText, "16");
    // Box 0x2f is block 47, and its record lies at 0x10 + 4 * 47 = 204. The pick is kept as
    // decimal text.
    ed.Click("PaintBox2f");
    EXPECT_EQ(S().SelectionText, "204");
    ed.Click("PaintBox30");  // hidden: Round 1 has 48 blocks
    EXPECT_EQ(S().SelectionText, "204");

    ed.Menu("Round83");
    // A pick is an offset into one area's table, so it must not survive the change to another
    // area.
    EXPECT_EQ(S().SelectionText, "-1");
    ed.Click("PaintBox86");
    // 0x4D1E is 19742, and 19742 + 4 * 134 = 20278.
    EXPECT_EQ(S().SelectionText, "20278");
    ed.Click("PaintBox1a");
    EXPECT_EQ(S().SelectionText, std::to_string(0x4D1E + 4 * 26));

    ed.Menu("Round84");  // a level page: the boxes keep their own flags but pick nothing
    ed.Click("PaintBox1a");
    EXPECT_EQ(S().SelectionText, "-1");
}

TEST_F(ColumnPage, ACellClickPlacesThePickedBlockAndNothingElse) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    // The expected copy receives only the bytes a click should write, so comparing whole images
    // also catches a stray write anywhere else.
    rom::RomImage expected = S().RomImage;

    ed.Click("PaintBox1a");
    ed.Click("Next");
    ed.Click("ColPan02_Img14");
    ed.Click("ColPan01_Img01");
    ed.Click("ColPan01_Img01");
    // After Next the panels show columns 3, 4 and 5. Cell 14 of panel 2 is byte 13 of column 4:
    // 0xD0 + 24 * 4 + 13 = 0x13D.
    expected[0x13D] = 0x1A;        // column 4, right half, second block
    expected[0xD0 + 72] = 0x1A;    // column 3, top left
    EXPECT_EQ(FirstDifference(S().RomImage, expected), -1);
    // Placing a block keeps the pick, 0x10 + 4 * 26 = 120, so one pick can fill several cells. The
    // second click on the same cell writes the same value and changes nothing.
    EXPECT_EQ(S().SelectionText, "120");
    EXPECT_EQ(CellWrong(2, 14, 4, 13), 0);
    EXPECT_TRUE(ShowsColumnsFrom(3));

    // The last byte of the column table is reachable; the level data after it is not touched.
    ed.Click("End");
    ed.Click("PaintBox00");
    ed.Click("ColPan03_Img24");
    // End puts columns 95 to 97 in the panels, and cell 24 of the third is 0xD0 + 24 * 97 + 23 =
    // 0x9FF.
    expected[0x9FF] = 0x00;
    EXPECT_EQ(FirstDifference(S().RomImage, expected), -1);
    EXPECT_TRUE(ShowsColumnsFrom(95));
}

// Files > Load ROM while the page is open opens it afresh on the new image, as its menu item
// does: the same area from its first columns, no pick. A pick then goes into the new image.
TEST_F(ColumnPage, ANewImageOpensThePageAfresh) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    ed.Click("PaintBox1a");
    ed.Click("Next");

    rom::RomImage other = ImageWithColumns();
    // Covers all 98 columns of Round13 with numbers below its 48 blocks, in another pattern than
    // the first image, so cells left over from the old image can be told apart.
    for (int i = 0; i < 24 * 98; ++i) other[static_cast<std::size_t>(0xD0 + i)] = static_cast<std::uint8_t>((i * 3 + 1) % 48);
    ed.LoadImage(other);
    EXPECT_EQ(S().EditMode, 3);
    EXPECT_EQ(S().AreaCode, 15);
    EXPECT_EQ(S().SelectionText, "-1");
    EXPECT_EQ(S().ColumnScroll, 0);
    EXPECT_TRUE(ShowsColumnsFrom(0));

    // The old pick must be gone: this click may not write into the new image.
    ed.Click("ColPan02_Img14");
    EXPECT_EQ(FirstDifference(S().RomImage, other), -1);
    ed.Click("PaintBox1a");
    ed.Click("ColPan02_Img14");
    // With the scroll back at 0, panel 2 shows column 1. Had the earlier Next been kept, the write
    // would land in column 4 instead. The byte held (37 * 3 + 1) % 48 = 16, so placing 0x1A is a
    // real change.
    other[0xD0 + 24 + 13] = 0x1A;
    EXPECT_EQ(FirstDifference(S().RomImage, other), -1);
    EXPECT_TRUE(ShowsColumnsFrom(0));
}

TEST_F(ColumnPage, CellClicksPlaceNothingWithoutAPickOrOffTheColumnPage) {
    ed.LoadImage(ImageWithColumns());
    const rom::RomImage before = S().RomImage;
    ed.Menu("Round13");
    ed.Click("ColPan01_Img01");
    ed.Click("ColPan03_Img24");
    EXPECT_EQ(FirstDifference(S().RomImage, before), -1);

    // The palette pages use the same cells for attribute bytes; a block pick places nothing there.
    for (const char* page : {"Round14", "TitleScreen2", "Round12"}) {
        ed.Menu(page);
        // The pick is set after the page opens, so that the click finds a well-formed record
        // offset and only the kind of page can stop it. Round12 opens a level page, which must
        // place nothing either.
        S().SelectionText = "120";
        ed.Click("ColPan01_Img01");
        EXPECT_EQ(FirstDifference(S().RomImage, before), -1) << page;
    }
}

TEST_F(ColumnPage, BlockNumbersWithoutARecordDrawOneColour) {
    rom::RomImage image = ImageWithColumns();
    // These are the top three cells of the first panel. 0x87 is 135, the first number without a
    // record, and 0x86 is the last one with a record.
    image[0xD0] = 0x87;
    image[0xD0 + 1] = 0xFF;
    image[0xD0 + 2] = 0x86;
    ed.LoadImage(image);
    ed.Menu("Round13");
    EXPECT_EQ(CellWrong(1, 1, 0, 0), 0);
    EXPECT_EQ(CellWrong(1, 2, 0, 1), 0);
    EXPECT_EQ(CellWrong(1, 3, 0, 2), 0);  // past the area's 48 blocks, still a record
    const ui::TBitmap& cell = ed.Control<ui::TImage>("ColPan01_Img01")->Picture();
    // These pixels are compared with the colour directly, one in the first quadrant and one in the
    // last, so the result does not rest on CellMismatches alone.
    EXPECT_EQ(cell.Pixel(0, 0), gfx::kUnreadableColor);
    EXPECT_EQ(cell.Pixel(30, 30), gfx::kUnreadableColor);
}

TEST_F(ColumnPage, TheLinesBetweenTilesAreTheSameInEveryCell) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round83");
    const ui::TBitmap& first = ed.Control<ui::TImage>("ColPan01_Img01")->Picture();
    for (int k = 1; k <= 3; ++k)
        for (int n = 1; n <= 24; ++n) {
            const ui::TBitmap& cell = ed.Control<ui::TImage>(CellName(k, n))->Picture();
            // Row and column 15 and 31 lie outside kCellQuadrants, so the mismatch counts ignore
            // them. Here they need only agree with the first cell; no particular colour is
            // required.
            for (int line : {15, 31})
                for (int i = 0; i < 32; ++i) {
                    ASSERT_EQ(cell.Pixel(line, i), first.Pixel(line, i)) << CellName(k, n);
                    ASSERT_EQ(cell.Pixel(i, line), first.Pixel(i, line)) << CellName(k, n);
                }
        }
}

// Forward with Next to the end, then back with Previous to the start, for areas of every shape:
// 98 columns (last step short), 4 (one step), 102 (steps fit exactly), 16.
TEST_F(ColumnPage, PagingWalksToTheLastColumnAndBack) {
    ed.LoadImage(ImageWithColumns());
    for (const char* item : {"Round13", "Round6Rooms3", "Round73", "Round2Rooms1"}) {
        SCOPED_TRACE(item);
        const int last = Area(item).columnCount - 3;
        ed.Menu(item);
        std::vector<int> forward{0}, wantForward{0};
        // Builds the stops of three-column steps, cutting the last one short. For 98 columns last
        // is 95, giving 0, 3, and so on to 93, then 95; for 4 columns it gives 0 and 1.
        for (int first = 3; first - 3 < last; first += 3) wantForward.push_back(first < last ? first : last);
        // Runs one click more than there are steps, so the list must end with the last position
        // twice.
        for (std::size_t i = 1; i < wantForward.size() + 1; ++i) {
            ed.Click("Next");
            forward.push_back(S().ColumnScroll / 24);
        }
        wantForward.push_back(last);  // one more Next at the end stays there
        EXPECT_EQ(forward, wantForward);
        EXPECT_TRUE(ShowsColumnsFrom(last));

        std::vector<int> back, wantBack;
        // Going back counts from the end, so the stops differ from those going forward: 95 leads
        // to 92, and so on to 2, then 0. For 4 columns the only step is from 1 to 0.
        for (int first = last - 3; first + 3 > 0; first -= 3) wantBack.push_back(first > 0 ? first : 0);
        // One more Previous at the start must stay at 0.
        wantBack.push_back(0);
        for (std::size_t i = 0; i < wantBack.size(); ++i) {
            ed.Click("Previous");
            back.push_back(S().ColumnScroll / 24);
        }
        EXPECT_EQ(back, wantBack);
        EXPECT_TRUE(ShowsColumnsFrom(0));

        ed.Click("End");
        EXPECT_EQ(S().ColumnScroll, 24 * last);
        ed.Click("Beginning");
        EXPECT_EQ(S().ColumnScroll, 0);
        EXPECT_TRUE(ShowsColumnsFrom(0));
    }
}

TEST_F(ColumnPage, TogglePalettesCyclesTheSubPaletteOfTheCells) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round32");
    ed.Click("Next");
    const rom::RomImage before = S().RomImage;
    // The expected colours follow PreviewPalette, so each round checks that the cells were redrawn
    // in the new sub-palette. Starting at column 3 also shows that toggling leaves the scroll
    // alone.
    for (int want : {1, 2, 3, 0}) {
        ed.Click("Panel8");
        EXPECT_EQ(S().PreviewPalette, want);
        EXPECT_TRUE(ShowsColumnsFrom(3)) << "sub-palette " << want;
    }
    // Toggling changes only the view, so the image must stay as it was.
    EXPECT_EQ(FirstDifference(S().RomImage, before), -1);
    // The choice carries over to the next page opened.
    ed.Click("Panel8");
    ed.Menu("Round42");
    EXPECT_EQ(S().PreviewPalette, 1);
    EXPECT_TRUE(ShowsColumnsFrom(0));
}

TEST_F(ColumnPage, PagingOnThePalettePagesMovesTheAttributeWindow) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");  // shows the paging panels
    ed.Click("Next");
    const int columnScroll = S().ColumnScroll;

    struct Step { const char* panel; int want; };
    ed.Menu("Round14");
    // The maximum is set by hand to give a range of 0 to 1, where the second Next and the End must
    // both stay at 1.
    S().AttributeScrollMax = 1;  // an area with four attribute sets
    for (const Step& s : {Step{"Next", 1}, Step{"Next", 1}, Step{"Previous", 0}, Step{"End", 1}, Step{"Beginning", 0}}) {
        ed.Click(s.panel);
        EXPECT_EQ(S().AttributeScroll, s.want) << s.panel;
    }
    ed.Menu("TitleScreen2");
    S().AttributeScroll = 0;
    // With a range of 0 to 5 single steps are visible, and Next at 5 must not pass the bound.
    S().AttributeScrollMax = 5;
    for (const Step& s : {Step{"Next", 1}, Step{"Next", 2}, Step{"End", 5}, Step{"Next", 5}, Step{"Previous", 4}}) {
        ed.Click(s.panel);
        EXPECT_EQ(S().AttributeScroll, s.want) << s.panel;
    }
    // The palette pages share the paging panels but must not move the column window left by the
    // earlier Next.
    EXPECT_EQ(S().ColumnScroll, columnScroll);

    ed.Menu("Round12");  // a level page: paging does nothing
    ed.Click("Next");
    EXPECT_EQ(S().ColumnScroll, columnScroll);
    // The 4 is left from the last Previous on the title screen page; neither opening the level
    // page nor its Next may change it.
    EXPECT_EQ(S().AttributeScroll, 4);
}

}  // namespace
