#include <cstdio>
#include <string>
#include <vector>

#include <QRect>
#include <gtest/gtest.h>

#include "support/ListPick.h"

#include "gfx/NesColors.h"
#include "palettes/PaletteTables.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"
#include "ui/ColorBox.h"

using testing_support::Editor;
using testing_support::MakeSyntheticRom;

namespace {

constexpr ui::TColor kGreen = 0x008000, kPurple = 0x800080, kNavy = 0x800000, kYellow = 0x00FFFF;

std::string Name(const char* format, int n) {
    char name[24];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

class PalettePage : public ::testing::Test {
protected:
    Editor ed;
    gfx::EditorState& S() { return ed.State(); }
    bool Shown(const std::string& name) { return ui::Visible(ed.Control(name)); }
    ui::TColor PixelOf(const std::string& image, int x = 3, int y = 3) {
        return ed.Control<ui::TImage>(image)->Picture().Pixel(x, y);
    }
    ui::TColor Colour(int at) { return gfx::NesColorToColor(S().RomImage[static_cast<std::size_t>(at)]); }
    // Whether the 28 swatches show the set at `set`: entry 0 in column 1, the rest row by row.
    bool SwatchesShow(int set) {
        for (int row = 1; row <= 8; ++row)
            for (int col = row <= 4 ? 1 : 2; col <= 4; ++col) {
                const int entry = col == 1 ? 0 : 3 * (row - 1) + col - 1;
                const std::string name = Name("Pal%02dCol", row) + Name("%02d", col);
                if (PixelOf(name) != Colour(set + entry) || PixelOf(name, 30, 30) != Colour(set + entry)) return false;
            }
        return true;
    }
    void ExpectSameImage(const rom::RomImage& want, const char* what) {
        for (std::size_t i = 0; i < want.size(); ++i)
            if (S().RomImage[i] != want[i]) {
                ADD_FAILURE() << what << ": byte " << i << " is " << int(S().RomImage[i]) << ", want " << int(want[i]);
                return;
            }
    }
    ui::TColorBox* Box(int n) { return ed.Control<ui::TColorBox>(Name("ColorBox%d", n)); }
    ui::TComboBox* PSelect() { return ed.Control<ui::TComboBox>("PSelect"); }
};

// Before any page: where the palette page's own controls stand, their looks, and which show.
TEST_F(PalettePage, ControlsStandWhereTheLayoutPutsThem) {
    QWidget* frame = ed.Window().Frames.ScrollBox[5]->Content();
    struct PanelRow { const char* name; int left, top, width, height; const char* caption; ui::TColor colour, font; bool shown; };
    const PanelRow panels[] = {
        {"ColorPanel1", 640, 352, 49, 41, "1", ui::clBlack, ui::clWindowText, false},
        {"ColorPanel2", 696, 352, 49, 41, "2", 0xF0F0F0, ui::clWindowText, false},
        {"ColorPanel3", 752, 352, 49, 41, "3", 0xF0F0F0, ui::clWindowText, false},
        {"ColorPanel4", 808, 352, 49, 41, "4", 0xF0F0F0, ui::clWindowText, false},
        {"Panel124", 624, 224, 57, 17, "Shift Up", ui::clBlack, ui::clMaroon, false},
        {"Panel125", 624, 256, 57, 17, "Shift Down", ui::clBlack, ui::clMaroon, false},
        {"Panel121", 160, 464, 89, 41, "Revert Palette", ui::clBlack, ui::clMaroon, true},
    };
    for (const PanelRow& r : panels) {
        auto* p = ed.Control<ui::TPanel>(r.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->parentWidget(), frame) << r.name;
        EXPECT_EQ(p->geometry(), QRect(r.left, r.top, r.width, r.height)) << r.name;
        EXPECT_EQ(p->Caption(), r.caption) << r.name;
        EXPECT_EQ(ui::Color(p), r.colour) << r.name;
        EXPECT_EQ(p->Font.Color, r.font) << r.name;
        EXPECT_EQ(Shown(r.name), r.shown) << r.name;
    }
    const ui::TColor boxColours[] = {ui::clMaroon, kGreen, kPurple, kNavy};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Box(n)->parentWidget(), frame);
        EXPECT_EQ(Box(n)->geometry(), QRect(912, 296 + 24 * (n - 1), 145, 22)) << n;
        EXPECT_EQ(Box(n)->Selected(), boxColours[n - 1]) << n;
        EXPECT_FALSE(Shown(Name("ColorBox%d", n)));
    }
    auto* label = ed.Control<ui::TLabel>("Label1");
    EXPECT_EQ(label->geometry().topLeft(), QPoint(928, 280));
    EXPECT_EQ(label->Caption(), "Background Pallettes:");
    EXPECT_FALSE(Shown("Label1"));
    auto* memo = ed.Control<ui::TMemo>("Memo33");
    EXPECT_EQ(memo->geometry(), QRect(120, 400, 905, 65));
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_FALSE(memo->Text().isEmpty());
    EXPECT_TRUE(Shown("Memo33"));

    ui::TComboBox* list = PSelect();
    EXPECT_EQ(list->geometry(), QRect(272, 472, 449, 21));
    EXPECT_TRUE(Shown("PSelect"));
    EXPECT_EQ(list->Text(), "Select a pallette");
    EXPECT_EQ(list->ItemIndex(), -1);
    ASSERT_EQ(list->Count(), 65);
    for (int k = 0; k < 65; ++k) EXPECT_EQ(list->Item(k), palettes::PaletteSetNames[static_cast<std::size_t>(k)]);
    EXPECT_EQ(list->Item(0), "Round One After Transformation");
    EXPECT_EQ(list->Item(48), "Final Boss Injury Pallette");
}

TEST_F(PalettePage, EntriesDoNothingBeforeAnImageIsLoaded) {
    for (const palettes::PaletteEntry& e : palettes::PaletteEntries) ed.Menu(e.item);
    EXPECT_EQ(S().EditMode, -1);
    EXPECT_EQ(S().AreaCode, -1);
    EXPECT_EQ(S().AttributeTableOffset, 0);
    EXPECT_EQ(S().AreaPaletteSetOffset, 0);
    EXPECT_FALSE(Shown("ColorPanel1"));
}

// Every entry opens its area or screen at its first sets or columns, in its own palette set, with
// the NES colours in the first 64 tile images and the rest of the tile sheet hidden.
TEST_F(PalettePage, EachEntryOpensItsOwnTablesAndPaletteSet) {
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round11");  // tiles in the sheet: the picker's colours leave their last column and row
    std::vector<ui::TColor> edges;
    for (int n = 0; n < 64; ++n)
        for (int i = 0; i < 32; i += 5) {
            edges.push_back(PixelOf(Name("Image%02x", n), 31, i));
            edges.push_back(PixelOf(Name("Image%02x", n), i, 31));
        }
    ed.Menu("Round13");  // the column page first: its toggle and the palette editor's controls flip
    S().PreviewPalette = 2;
    for (const palettes::PaletteEntry& e : palettes::PaletteEntries) {
        SCOPED_TRACE(e.item);
        S().AttributeScroll = 3;
        S().SelectionText = "2";
        ed.Menu(e.item);
        EXPECT_EQ(S().EditMode, e.editMode());
        EXPECT_EQ(S().AreaCode, 15);
        EXPECT_EQ(S().AttributeTableOffset, e.attributeTable());
        EXPECT_EQ(S().AttributeScroll, 0);
        EXPECT_EQ(S().AttributeScrollMax, e.scrollMax());
        EXPECT_EQ(S().PaletteSetOffset, e.paletteSetOffset());
        EXPECT_EQ(S().AreaPaletteSetOffset, e.paletteSetOffset());
        EXPECT_EQ(S().SelectionText, "-1");
        EXPECT_EQ(S().PreviewPalette, 2);
        EXPECT_TRUE(SwatchesShow(e.paletteSetOffset()));
        for (const char* name : {"Next", "Previous", "Beginning", "End", "Label1", "Label2", "Label9", "ColorBox1",
                                 "ColorBox4", "ColorPanel1", "ColorPanel4", "Pal01Col01", "Pal05Col02", "Pal08Col04",
                                 "Memo33", "Panel121", "PSelect", "ScrollBox5", "ScrollBox1"})
            EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : {"Panel8", "SelectionImage", "ScrollBox4", "ScrollBox2"}) EXPECT_FALSE(Shown(name)) << name;
        EXPECT_EQ(Shown("Panel124"), e.editMode() == 11);
        EXPECT_EQ(Shown("Panel125"), e.editMode() == 11);
        EXPECT_EQ(ui::Color(ed.Control("ColorPanel1")), ui::clMaroon);
        EXPECT_EQ(ui::Color(ed.Control("ColorPanel4")), kNavy);
        for (int n = 0; n < 256; ++n) ASSERT_EQ(Shown(Name("Image%02x", n)), n < 64) << n;
    }
    std::size_t edge = 0;
    for (int n = 0; n < 64; ++n) {
        EXPECT_EQ(PixelOf(Name("Image%02x", n)), gfx::NesColorToColor(n)) << n;
        EXPECT_EQ(PixelOf(Name("Image%02x", n), 30, 30), gfx::NesColorToColor(n)) << n;
        for (int i = 0; i < 32; i += 5) {
            ASSERT_EQ(PixelOf(Name("Image%02x", n), 31, i), edges[edge++]) << n;
            ASSERT_EQ(PixelOf(Name("Image%02x", n), i, 31), edges[edge++]) << n;
        }
    }
    EXPECT_EQ(ed.Window().Frames.GroupBox1->Caption(), "Pallettes");
    EXPECT_EQ(ed.Window().Frames.GroupBox2->Caption(), "");

    // A tile page afterwards shows the whole tile sheet again.
    ed.Menu("Round11");
    EXPECT_TRUE(Shown("Imageff"));
}

// A swatch picks its entry and previews the entry's colour; a colour of the picker then
// writes that entry, and only it.
TEST_F(PalettePage, SwatchAndColourPicksEditTheShownSet) {
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round14");
    rom::RomImage want = S().RomImage;
    ui::TImage* preview = ed.Window().Frames.SelectionImage;

    ed.Click("Pal02Col03");
    EXPECT_EQ(S().SelectionText, "05");
    EXPECT_TRUE(ui::Visible(preview));
    EXPECT_EQ(preview->Picture().Pixel(15, 15), Colour(0x1B0F7 + 5));
    ed.Click("Image16");
    want[0x1B0F7 + 5] = 0x16;
    ExpectSameImage(want, "Image16");
    EXPECT_FALSE(ui::Visible(preview));
    EXPECT_EQ(PixelOf("Pal02Col03"), gfx::NesColorToColor(0x16));
    ed.Click("Image2a");  // the entry stays picked
    want[0x1B0F7 + 5] = 0x2A;
    ExpectSameImage(want, "Image2a");
    ed.Click("Pal02Col03");
    EXPECT_EQ(preview->Picture().Pixel(0, 0), gfx::NesColorToColor(0x2A));
    EXPECT_EQ(preview->Picture().Pixel(30, 30), gfx::NesColorToColor(0x2A));

    // Every backdrop swatch picks entry 0; the last sprite colour is the set's last byte.
    ed.Click("Pal03Col01");
    EXPECT_EQ(S().SelectionText, "00");
    ed.Menu("Round8Rooms1");
    ed.Click("Pal08Col04");
    EXPECT_EQ(S().SelectionText, "24");
    ed.Click("Image30");
    want[0x1B061 + 24] = 0x30;
    ExpectSameImage(want, "Image30");
}

// A sub-palette pick shows its colour and number in the preview; a colour clicked after any of
// the four writes nothing and leaves the pick and its preview as they were.
TEST_F(PalettePage, SubPalettePicksPreviewTheirColourAndNumber) {
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("TitleScreen2");
    const rom::RomImage before = S().RomImage;
    ui::TImage* preview = ed.Window().Frames.SelectionImage;
    const ui::TColor colours[] = {ui::clMaroon, kGreen, kPurple, kNavy};
    for (int n = 1; n <= 4; ++n) {
        ed.Click(Name("ColorPanel%d", n));
        EXPECT_EQ(S().SelectionText, std::to_string(n));
        EXPECT_TRUE(ui::Visible(preview));
        const ui::TBitmap& p = preview->Picture();
        EXPECT_EQ(p.Pixel(2, 2), colours[n - 1]) << n;
        EXPECT_EQ(p.Pixel(30, 30), colours[n - 1]) << n;
        int black = 0;
        for (int y = 8; y < 24; ++y)
            for (int x = 8; x < 20; ++x) black += p.Pixel(x, y) == ui::clBlack;
        EXPECT_GT(black, 0) << n;

        ed.Click("Image21");
        ExpectSameImage(before, ("a colour after pick " + std::to_string(n)).c_str());
        EXPECT_TRUE(ui::Visible(preview)) << n;
        EXPECT_EQ(S().SelectionText, std::to_string(n));
    }
}

// A colour box recolours its panel at once; the preview of a pick stays as it was drawn.
TEST_F(PalettePage, ColourBoxesChooseTheDisplayColours) {
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round33");
    ed.Click("ColorPanel2");
    ui::TColorBox* box = Box(2);
    box->UserPick(box->IndexOf(kYellow));
    EXPECT_EQ(ui::Color(ed.Control("ColorPanel2")), kYellow);
    EXPECT_EQ(ed.Window().Frames.SelectionImage->Picture().Pixel(2, 2), kGreen);
    // The chosen colour lasts: the next page entry copies it again.
    ed.Menu("Round43");
    EXPECT_EQ(ui::Color(ed.Control("ColorPanel2")), kYellow);
    EXPECT_EQ(ui::Color(ed.Control("ColorPanel3")), kPurple);
}

// The list swaps any set in for editing; "Revert Palette" brings back the page's own set.
TEST_F(PalettePage, AChosenSetIsEditedUntilRevertBringsBackTheAreasOwn) {
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round33");
    rom::RomImage want = S().RomImage;
    PSelect()->UserPick(17);
    EXPECT_EQ(S().PaletteSetOffset, 0x1B093);
    EXPECT_TRUE(SwatchesShow(0x1B093));
    // A click on any swatch shows in the selection box the colour that swatch shows: the chosen
    // set's, not the area's own.
    ui::TImage* preview = ed.Window().Frames.SelectionImage;
    int unlike = 0;
    for (int row = 1; row <= 8; ++row)
        for (int col = row <= 4 ? 1 : 2; col <= 4; ++col) {
            const std::string swatch = Name("Pal%02dCol", row) + Name("%02d", col);
            const int entry = col == 1 ? 0 : 3 * (row - 1) + col - 1;
            ed.Click(swatch);
            EXPECT_EQ(preview->Picture().Pixel(15, 15), PixelOf(swatch)) << swatch;
            EXPECT_EQ(preview->Picture().Pixel(15, 15), Colour(0x1B093 + entry)) << swatch;
            unlike += Colour(0x1B093 + entry) != Colour(0x1AF4E + entry);
        }
    EXPECT_GE(unlike, 20) << "the two sets show too few different colours to tell them apart";
    ed.Click("Pal01Col02");
    ed.Click("Image05");
    want[0x1B093 + 1] = 0x05;
    ExpectSameImage(want, "a colour into set 17");

    ed.Click("Panel121");
    EXPECT_EQ(S().PaletteSetOffset, 0x1AF4E);
    EXPECT_TRUE(SwatchesShow(0x1AF4E));
    EXPECT_EQ(S().AreaPaletteSetOffset, 0x1AF4E);

    // The three screens that share set 17 all show the written colour.
    for (const char* screen : {"PasswordScreen2", "RoundStart2", "GameOver2"}) {
        ed.Menu(screen);
        EXPECT_EQ(PixelOf("Pal01Col02"), gfx::NesColorToColor(0x05)) << screen;
    }

    // Typing an item's text chooses it; typing anything else chooses nothing and the set stays.
    ed.Menu("Round14");
    PSelect()->UserType("Round One After Transformation");
    EXPECT_EQ(S().PaletteSetOffset, 0x1AEEA);
    for (const char* typed : {"Round On", "", "Select a pallette", "65"}) {
        PSelect()->UserType(typed);
        EXPECT_EQ(S().PaletteSetOffset, 0x1AEEA) << typed;
    }
    ed.Click("Pal01Col01");
    ed.Click("Image3f");
    want[0x1AEEA] = 0x3F;
    ExpectSameImage(want, "a colour after typing");

    // Keys typed one at a time pass "Round One" on the way; a click on a swatch leaves the list
    // with text that names no set, so the colour goes into the set in use, the page's own.
    ed.Menu("Round14");
    const std::string shown = PSelect()->Text();
    testing_support::TypeInto(PSelect(), "Round One After Change");
    ed.Click("Pal01Col01");
    EXPECT_EQ(PSelect()->Text(), shown);
    ed.Click("Image21");
    EXPECT_EQ(S().PaletteSetOffset, 0x1B0F7);
    want[0x1B0F7] = 0x21;
    ExpectSameImage(want, "a colour after typing keys");

    // A page entry goes back to the page's own set; the list keeps the last chosen text.
    PSelect()->UserPick(64);
    ed.Menu("Round14");
    EXPECT_EQ(S().PaletteSetOffset, 0x1B0F7);
    EXPECT_EQ(PSelect()->Text(), "64");
}

// Before any palette page there is no area set to go back to; afterwards the column page, where
// the list and the button show too, goes back to the set of the last palette page.
TEST_F(PalettePage, RevertDoesNothingBeforeAnyPalettePage) {
    ed.LoadImage(MakeSyntheticRom());
    ed.Menu("Round32");
    ASSERT_TRUE(Shown("Panel121"));
    ed.Click("Panel121");
    EXPECT_EQ(S().PaletteSetOffset, 0x1AF4E);
    EXPECT_EQ(S().AreaPaletteSetOffset, 0);

    ed.Menu("Round51");
    ed.Menu("Round32");
    PSelect()->UserPick(3);
    EXPECT_EQ(S().PaletteSetOffset, 0x1AF35);
    ed.Click("Panel121");
    EXPECT_EQ(S().PaletteSetOffset, 0x1AFB2);
    EXPECT_EQ(S().EditMode, 3);
}

// "Shift Up" and "Shift Down" move the six rows shown over the screen's eight, on static screens
// only; the shift carries over to the next static screen.
TEST_F(PalettePage, RowShiftMovesTheRowsOfStaticScreens) {
    rom::RomImage image = MakeSyntheticRom();
    image[0x8444 + 8 * 2] = 0xFF;  // title screen, row 2, column 0: all four quadrants 4
    image[0x987B + 8 * 2] = 0x00;  // game over, row 2, column 0: all 1
    ed.LoadImage(image);
    ed.Menu("TitleScreen2");
    for (int want : {1, 2, 2}) {
        ed.Click("Panel125");
        EXPECT_EQ(S().AttributeRowShift, want);
    }
    EXPECT_EQ(PixelOf("ColPan01_Img01", 20, 20), kNavy);
    ed.Click("Panel124");
    EXPECT_EQ(S().AttributeRowShift, 1);
    EXPECT_EQ(PixelOf("ColPan01_Img03", 20, 20), kNavy);
    ed.Click("Panel125");

    ed.Menu("GameOver2");
    EXPECT_EQ(S().AttributeRowShift, 2);
    EXPECT_EQ(PixelOf("ColPan01_Img01", 20, 20), ui::clMaroon);

    // On an area page the buttons are hidden; on the column page they keep showing and do nothing.
    ed.Menu("Round14");
    EXPECT_FALSE(Shown("Panel124"));
    ed.Menu("TitleScreen2");
    ed.Menu("Round13");
    EXPECT_TRUE(Shown("Panel125"));
    ed.Click("Panel124");
    EXPECT_EQ(S().AttributeRowShift, 2);
    ed.Menu("Round14");
    EXPECT_EQ(S().AttributeRowShift, 2);
}

}  // namespace
