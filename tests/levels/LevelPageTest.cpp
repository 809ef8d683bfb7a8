#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "LevelFixtures.h"
#include "gfx/EditorState.h"
#include "gfx/NesColors.h"
#include "levels/LevelRules.h"
#include "rom/LevelTable.h"
#include "support/SyntheticRom.h"
#include "ui/ColorBox.h"

using namespace level_fixtures;

namespace {

std::string LevelName(int i) { return "Level0" + std::to_string(i); }

class LevelPage : public ::testing::Test, public LevelEditor {
protected:
    const rom::Level& Open(const std::string& item) {
        ed.Menu(item);
        return rom::Levels[static_cast<std::size_t>(LevelRow(item))];
    }
    // Mismatching pixels of level image i against the position it shows.
    int ImageWrong(const rom::Level& l, int i) {
        return LevelImageMismatches(Image(LevelName(i))->Picture(), S().RomImage, l,
                                    l.levelDataOffset() + S().LevelScroll + 2 * (i - 1));
    }
    int ViewWrong(const rom::Level& l) {
        int wrong = 0;
        for (int i = 1; i <= 8; ++i) wrong += ImageWrong(l, i);
        return wrong;
    }
    void SetByte(int offset, int value) { S().RomImage[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value); }
    ui::TColor Pixel(const std::string& image, int x, int y) { return Image(image)->Picture().Pixel(x, y); }
};

TEST_F(LevelPage, EntriesDoNothingBeforeAnImageIsLoaded) {
    testing_support::Editor fresh;
    for (int i = 0; i < rom::LevelCount; ++i) fresh.Menu(LevelItem(i));
    fresh.Menu("AlterDoorways1");
    EXPECT_EQ(fresh.State().EditMode, -1);
    EXPECT_EQ(fresh.State().LevelDataOffset, 0);
    for (const char* name : {"TogglePView", "TogglePEdit", "ToggleDoorView", "Panel1", "Panel6"})
        EXPECT_FALSE(ui::Visible(fresh.Control(name))) << name;
    for (const char* name : {"ToggleEnemyView", "Panel9", "Level01", "DoorSelect", "Panel87", "EnemyPosition"})
        EXPECT_TRUE(ui::Visible(fresh.Control(name))) << name;
}

// Every one of the 37 entries stores its level's constants, shows the level page with as many
// picker images as the area has columns, and fills its door and preset lists.
TEST_F(LevelPage, EveryEntryOpensItsLevel) {
    ed.Menu("Round13");  // another page first: the entry must switch it off
    for (int row = 0; row < rom::LevelCount; ++row) {
        const rom::Level& l = rom::Levels[static_cast<std::size_t>(row)];
        const std::string item = LevelItem(row);
        ed.Menu(item);
        EXPECT_EQ(S().EditMode, 2) << item;
        EXPECT_EQ(S().AreaCode, l.areaCode) << item;
        EXPECT_EQ(S().BlockTableOffset, l.blockTableOffset()) << item;
        EXPECT_EQ(S().TileSetOffset, l.tileSetOffset()) << item;
        EXPECT_EQ(S().PaletteSetOffset, l.paletteSetOffset()) << item;
        EXPECT_EQ(S().ColumnTableOffset, l.columnTableOffset()) << item;
        EXPECT_EQ(S().AttributeTableOffset, l.attributeTableOffset()) << item;
        EXPECT_EQ(S().LevelDataOffset, l.levelDataOffset()) << item;
        EXPECT_EQ(S().LevelScroll, 0) << item;
        EXPECT_EQ(S().LevelScrollMax, l.isRound() ? 240 : 0) << item;
        EXPECT_EQ(S().RoundFirstPreset, l.firstPreset) << item;
        EXPECT_EQ(S().RoundEnemyTableOffset, l.enemyTableOffset) << item;
        EXPECT_EQ(S().SelectionText, "-1") << item;
        EXPECT_EQ(VisiblePickers(), l.columnCount()) << item;
        EXPECT_EQ(List("DoorSelect")->Count(), S().DoorCount) << item;
        EXPECT_EQ(List("EnemyPreset")->Count(), 1 + levels::PresetListLength(l.firstPreset)) << item;
        EXPECT_EQ(List("EnemyPreset")->ItemIndex(), -1) << item;
        EXPECT_EQ(ViewWrong(l), 0) << item;
        // The lists of rounds 7 and 8 end at the last preset.
        if (l.firstPreset >= 211) {
            EXPECT_EQ(List("EnemyPreset")->Item(List("EnemyPreset")->Count() - 1), "321");
        }
    }
    const auto& f = ed.Window().Frames;
    EXPECT_EQ(f.GroupBox1->Caption(), "Level Data");
    EXPECT_EQ(f.GroupBox2->Caption(), "Columns");
    for (int n : {1, 2, 4, 5, 7, 8, 10, 11}) EXPECT_FALSE(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)])) << n;
    for (int n : {3, 6}) EXPECT_TRUE(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)])) << n;
    for (const char* name : {"TogglePView", "TogglePEdit", "ToggleDoorView", "Panel1", "Panel2", "Panel3", "Panel4",
                             "Panel5", "Panel6", "Level01", "Level08"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(ui::Visible(f.SelectionColumn));
    EXPECT_EQ(List("EnemyPreset")->Item(0), "No Enemy");
}

TEST_F(LevelPage, ControlsStandWhereTheLayoutPutsThem) {
    const auto& f = ed.Window().Frames;
    for (int i = 1; i <= 8; ++i) {
        QWidget* w = ed.Control(LevelName(i));
        EXPECT_EQ(w->parentWidget(), f.ScrollBox[3]->Content());
        EXPECT_EQ(w->geometry(), QRect(104 + 65 * (i - 1), 3, 64, 384));
    }
    EXPECT_EQ(ed.Control("Column00")->parentWidget(), f.ScrollBox[6]->Content());
    EXPECT_EQ(ed.Control("Column101")->geometry(), QRect(528, 1061, 32, 192));
    EXPECT_EQ(ed.Control("TogglePView")->geometry(), QRect(720, 16, 161, 33));
    EXPECT_EQ(ed.Control("TogglePEdit")->geometry(), QRect(720, 56, 161, 33));
    for (const char* name : {"TogglePView", "TogglePEdit"}) EXPECT_EQ(ui::Color(ed.Control(name)), 0x0000FFu) << name;
    const char* scroll[] = {"Panel5", "Panel4", "Panel1", "Panel2", "Panel3", "Panel6"};
    const char* captions[] = {"Beg", "<<", "<", ">", ">>", "End"};
    int left = -1;
    for (int k = 0; k < 6; ++k) {
        auto* p = ed.Control<ui::TPanel>(scroll[k]);
        EXPECT_EQ(p->size(), QSize(25, 390)) << scroll[k];
        EXPECT_EQ(p->Caption(), captions[k]);
        EXPECT_GT(p->x(), left) << scroll[k];
        left = p->x();
    }
    EXPECT_LT(ed.Control("Panel1")->geometry().right(), 104);
    EXPECT_GT(ed.Control("Panel2")->x(), 104 + 65 * 7 + 63);
}

// The worked example: attribute byte 0xE4 colours the four blocks of its square from
// sub-palettes 1, 2, 3 and 4, and the markers show the four sub-palette colours.
TEST_F(LevelPage, ViewColoursEachQuadrantAndMarksItsSubPalette) {
    const rom::Level& round1 = rom::Levels[0];
    SetByte(round1.levelDataOffset(), 5);
    SetByte(round1.levelDataOffset() + 1, 2);
    SetByte(round1.attributeTableOffset() + 12, 0xE4);
    SetByte(round1.attributeTableOffset() + 17, 0x1B);
    Open("Round12");
    EXPECT_EQ(ViewWrong(round1), 0);
    EXPECT_EQ(S().DrawingLevelView, 0);

    ed.Click("TogglePView");
    EXPECT_EQ(S().ShowPaletteMarkers, 1);
    const ui::TColor maroon = 0x000080, green = 0x008000, purple = 0x800080, navy = 0x800000;
    struct Marker { int x, y; ui::TColor colour; };
    const Marker markers[] = {{0, 0, maroon},    {32, 0, green},   {0, 32, purple},  {32, 32, navy},
                              {6, 6, maroon},    {38, 38, navy},   {0, 320, navy},   {32, 320, purple},
                              {0, 352, green},   {38, 358, maroon}};
    for (const Marker& m : markers) EXPECT_EQ(Pixel("Level01", m.x, m.y), m.colour) << m.x << "," << m.y;
    // 7 x 7: the marker leaves the tile from its eighth row and column on.
    EXPECT_NE(Pixel("Level01", 7, 0), maroon);
    EXPECT_NE(Pixel("Level01", 0, 7), maroon);

    // A colour chosen in the palette page's colour box colours the markers at the next redraw.
    auto* box = ed.Control<ui::TColorBox>("ColorBox4");
    box->UserPick(box->IndexOf(ui::clYellow));
    ed.Click("Panel2");
    ed.Click("Panel1");
    EXPECT_EQ(Pixel("Level01", 32, 32), ui::clYellow);
    EXPECT_EQ(ui::Color(ed.Control("ColorPanel4")), ui::clYellow);

    ed.Click("TogglePView");
    EXPECT_EQ(S().ShowPaletteMarkers, 0);
    EXPECT_EQ(ViewWrong(round1), 0);
}

// Signed level bytes name records before their table; what lies outside the image or names no
// block record is drawn in one colour, and nothing is read outside the image.
TEST_F(LevelPage, RecordsBeforeTheTableOrOutsideTheImageDrawOneColour) {
    const rom::Level& round1 = rom::Levels[0];
    const rom::Level& round8 = rom::Levels[31];
    SetByte(round1.levelDataOffset(), 0x80);       // 0xD0 - 3072: before the image
    SetByte(round1.levelDataOffset() + 3, 0x80);   // attribute set 0xB00 - 768: inside
    SetByte(round1.levelDataOffset() + 5, 0xFF);   // attribute set 0xB00 - 6
    SetByte(round1.columnTableOffset() + 24 * S().RomImage[round1.levelDataOffset() + 6] + 4, 200);  // block 200
    SetByte(round8.levelDataOffset(), 0x80);       // 0x4F3A - 3072: inside, drawn like any other
    const rom::RomImage before = S().RomImage;
    Open("Round12");
    EXPECT_EQ(ViewWrong(round1), 0);
    EXPECT_EQ(Pixel("Level01", 100 % 64, 100), gfx::kUnreadableColor);
    EXPECT_EQ(Pixel("Level04", 0, 128), gfx::kUnreadableColor);  // block 200 of image 4: left half, row 4
    Open("Round84");
    EXPECT_EQ(ViewWrong(round8), 0);
    EXPECT_EQ(FirstDifference(before, S().RomImage), -1);
}

TEST_F(LevelPage, ScrollPanelsMoveTheWindowWithinTheLevel) {
    const rom::Level& round2 = Open("Round22");
    struct Step { const char* panel; int want; };
    const Step steps[] = {{"Panel2", 2},    {"Panel3", 18},   {"Panel1", 16},  {"Panel6", 240}, {"Panel2", 240},
                          {"Panel3", 240},  {"Panel4", 224},  {"Panel5", 0},   {"Panel1", 0},   {"Panel4", 0}};
    for (const Step& s : steps) {
        ed.Click(s.panel);
        EXPECT_EQ(S().LevelScroll, s.want) << s.panel;
    }
    S().LevelScroll = 232;
    ed.Click("Panel3");
    EXPECT_EQ(S().LevelScroll, 240);
    EXPECT_EQ(ImageWrong(round2, 8), 0);  // position 127: the round's last two bytes
    S().LevelScroll = 8;
    ed.Click("Panel4");
    EXPECT_EQ(S().LevelScroll, 0);

    // Opening the round again shows its start.
    ed.Click("Panel6");
    Open("Round22");
    EXPECT_EQ(S().LevelScroll, 0);

    const rom::Level& room = Open("Round1PlantRoom1");
    for (const char* panel : {"Panel2", "Panel3", "Panel6", "Panel1", "Panel5"}) {
        ed.Click(panel);
        EXPECT_EQ(S().LevelScroll, 0) << panel;
    }
    EXPECT_EQ(ViewWrong(room), 0);
}

// A picker image picks its column; a level image then places it into the position it shows.
TEST_F(LevelPage, PicksArePlacedIntoTheLevelData) {
    const rom::Level& round1 = Open("Round12");
    ed.Click("Level03");  // no pick yet
    const rom::RomImage before = S().RomImage;
    ed.Click("Column05");
    EXPECT_EQ(S().SelectionText, "05");
    EXPECT_TRUE(ui::Visible(ed.Window().Frames.SelectionColumn));
    EXPECT_EQ(PickerColumnMismatches(ed.Window().Frames.SelectionColumn->Picture(), S().RomImage, round1, 0x148, 0), 0);
    EXPECT_EQ(FirstDifference(before, S().RomImage), -1);

    ed.Click("Level03");
    EXPECT_EQ(S().RomImage[0xA04], 5);
    EXPECT_EQ(Differences(before, S().RomImage), 1);
    EXPECT_EQ(ImageWrong(round1, 3), 0);

    // The pick stays for more placements, also after scrolling.
    S().LevelScroll = 16;
    ed.Click("Level01");
    ed.Click("Level08");
    EXPECT_EQ(S().RomImage[0xA10], 5);
    EXPECT_EQ(S().RomImage[0xA1E], 5);
    EXPECT_EQ(Differences(before, S().RomImage), 3);

    // With palette editing on, an attribute set is picked and placed into the second byte.
    ed.Click("TogglePEdit");
    ed.Click("Level02");  // the switch dropped the pick
    EXPECT_EQ(Differences(before, S().RomImage), 3);
    ed.Click("Column07");
    ed.Click("Level02");
    EXPECT_EQ(S().RomImage[0xA13], 7);
    EXPECT_EQ(Differences(before, S().RomImage), 4);
    ed.Click("TogglePView");  // palette editing turned the markers on
    EXPECT_EQ(ImageWrong(round1, 2), 0);
    ed.Click("TogglePEdit");

    // Picks of three digits; and no pick at all off the level page.
    Open("Round74");
    ed.Click("Column100");
    EXPECT_EQ(S().SelectionText, "100");
    ed.Click("Level01");
    EXPECT_EQ(S().RomImage[rom::Levels[26].levelDataOffset()], 100);
    ed.Menu("Round13");
    ed.Click("Column05");
    EXPECT_EQ(S().SelectionText, "-1");
}

// A new image loaded while the page is open opens the page afresh on it: the same level, no pick,
// and the view drawn from the new image. The next placement writes into the new image.
TEST_F(LevelPage, ANewImageOpensThePageAfresh) {
    const rom::Level& round1 = Open("Round12");
    ed.Click("Column09");
    ed.Click("Panel3");
    rom::RomImage next = LevelImage();
    next[0xA02] = 0x44;
    ed.LoadImage(next);
    EXPECT_EQ(S().AreaCode, round1.areaCode);
    EXPECT_EQ(S().SelectionText, "-1");
    EXPECT_EQ(S().LevelScroll, 0);
    EXPECT_FALSE(Shown("SelectionColumn"));
    EXPECT_EQ(ViewWrong(round1), 0);
    ed.Click("Level02");
    EXPECT_EQ(FirstDifference(next, S().RomImage), -1);
    ed.Click("Column09");
    ed.Click("Level02");
    next[0xA02] = 9;
    EXPECT_EQ(FirstDifference(next, S().RomImage), -1);
}

TEST_F(LevelPage, PickerShowsColumnsOrAttributeSetsInTheirOwnColours) {
    const rom::Level& round1 = Open("Round12");
    auto column = [&](int n) {
        return PickerColumnMismatches(Image(levels::PickerName(n))->Picture(), S().RomImage, round1,
                                      round1.columnTableOffset() + 24 * n, S().PreviewPalette);
    };
    EXPECT_EQ(column(0) + column(50) + column(97), 0);

    // "Toggle Palettes" redraws the picker and the picked column in the next sub-palette.
    const int start = S().PreviewPalette;
    ed.Click("Column11");
    ed.Click("Panel9");
    EXPECT_EQ(S().PreviewPalette, (start + 1) % 4);
    EXPECT_EQ(column(0) + column(97), 0);
    EXPECT_EQ(PickerColumnMismatches(ed.Window().Frames.SelectionColumn->Picture(), S().RomImage, round1,
                                     round1.columnTableOffset() + 24 * 11, S().PreviewPalette), 0);
    EXPECT_EQ(S().SelectionText, "11");
    for (int k = 0; k < 3; ++k) ed.Click("Panel9");
    EXPECT_EQ(S().PreviewPalette, start);

    // Attribute sets: four 15 x 15 swatches a byte in the sub-palettes' colours.
    SetByte(round1.attributeTableOffset() + 6 * 3 + 5, 0xE4);
    SetByte(round1.attributeTableOffset() + 6 * 3, 0x00);
    ed.Click("TogglePEdit");
    EXPECT_EQ(VisiblePickers(), 70);
    const ui::TBitmap& set3 = Image("Column03")->Picture();
    struct Swatch { int x, y; ui::TColor colour; };
    const Swatch swatches[] = {{0, 0, 0x000080},   {30, 30, 0x000080}, {0, 160, 0x000080}, {16, 160, 0x008000},
                               {0, 176, 0x800080}, {16, 176, 0x800000}, {30, 190, 0x800000}};
    for (const Swatch& s : swatches) EXPECT_EQ(set3.Pixel(s.x, s.y), s.colour) << s.x << "," << s.y;
    // A picked attribute set shows in the selection box; "Toggle Palettes" leaves it alone.
    ed.Click("Column03");
    const ui::TBitmap& selection = ed.Window().Frames.SelectionColumn->Picture();
    EXPECT_EQ(selection.Pixel(16, 176), 0x800000u);
    ed.Window().Frames.SelectionColumn->Canvas().SetPixel(16, 176, ui::clWhite);
    ed.Click("Panel9");
    EXPECT_EQ(selection.Pixel(16, 176), ui::clWhite);
    ed.Click("TogglePEdit");
    EXPECT_EQ(VisiblePickers(), 98);

    // Hidden picker images are neither drawn nor changed.
    Image("Column50")->Canvas().SetPixel(0, 0, ui::clWhite);
    Open("Round6Room1");
    EXPECT_EQ(VisiblePickers(), 4);
    EXPECT_EQ(Image("Column50")->Picture().Pixel(0, 0), ui::clWhite);
}

// The picker looks the same however the page was reached, and when "Toggle Palettes" draws it
// again: the lines between its tiles keep what the shared work bitmap held, so they must come from
// the entry's own drawing, not from the page before, or from nothing on a first entry.
TEST_F(LevelPage, PickerLooksTheSameHoweverItWasReachedOrDrawnAgain) {
    auto pictures = [this] {
        std::vector<QImage> all;
        for (int n = 0; n < levels::kPickerImages; ++n) all.push_back(Image(levels::PickerName(n))->Picture().Image());
        return all;
    };
    Open("Round74");
    const std::vector<QImage> first = pictures();
    struct Case {
        const char* what;
        std::vector<const char*> items;  // menu items chosen before the clicks
        std::vector<const char*> clicks;
    };
    const Case cases[] = {
        {"Toggle Palettes round its four sub-palettes", {}, {"Panel9", "Panel9", "Panel9", "Panel9"}},
        {"entered from another round", {"Round12", "Round74"}, {}},
        {"entered from the column page", {"Round8Rooms3", "Round74"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* item : c.items) ed.Menu(item);
        for (const char* name : c.clicks) ed.Click(name);
        const std::vector<QImage> now = pictures();
        int differ = 0;
        for (std::size_t n = 0; n < now.size(); ++n) differ += now[n] != first[n];
        EXPECT_EQ(differ, 0) << "picker images that look otherwise";
    }
}

// The picker opens at the bottom of its layout, as far as its shown images reach, and then stays
// where the user leaves it whatever page is opened.
TEST_F(LevelPage, PickerStartsAtTheBottomAndKeepsItsPlace) {
    ui::TScrollBox* box = ed.Window().Frames.ScrollBox[6];
    auto settle = [] { QCoreApplication::processEvents(); };  // the box's lazy range work
    const rom::Level& round1 = Open(LevelItem(0));
    settle();
    const int bottom = box->verticalScrollBar()->maximum();
    EXPECT_GT(bottom, 0);
    EXPECT_EQ(box->VertPosition(), std::min(levels::kPickerStartPosition, bottom));
    // The last row of Round 1's columns stands whole in view, the first row out of it.
    QWidget* last = ed.Control(levels::PickerName(round1.columnCount() - 1));
    EXPECT_GE(last->y(), box->VertPosition());
    EXPECT_LE(last->y() + last->height(), box->VertPosition() + box->viewport()->height());
    QWidget* first = ed.Control("Column00");
    EXPECT_LT(first->y() + first->height(), box->VertPosition());

    box->SetVertPosition(300);
    for (const std::string& item : {LevelItem(5), std::string("Round13"), LevelItem(0)}) {
        ed.Menu(item);
        settle();
        EXPECT_EQ(box->VertPosition(), 300) << item;
    }
}

TEST_F(LevelPage, PaletteEditingSwitchesPickerAndMarkers) {
    Open("Round4CatRoom1");
    EXPECT_EQ(VisiblePickers(), 11);
    ed.Click("Column03");
    ed.Click("TogglePEdit");
    EXPECT_EQ(S().PaletteEditing, 1);
    EXPECT_EQ(S().ShowPaletteMarkers, 1);  // switched on with palette editing
    EXPECT_EQ(S().SelectionText, "-1");
    EXPECT_FALSE(ui::Visible(ed.Window().Frames.SelectionColumn));
    EXPECT_EQ(VisiblePickers(), 12);
    EXPECT_EQ(Pixel("Level01", 0, 0) == 0x000080 || Pixel("Level01", 0, 0) == 0x008000 ||
                  Pixel("Level01", 0, 0) == 0x800080 || Pixel("Level01", 0, 0) == 0x800000,
              true);

    // The setting follows the user to other levels; switching it off leaves the markers on.
    Open("Round74");
    EXPECT_EQ(VisiblePickers(), 87);
    Open("Round6Room1");
    EXPECT_EQ(VisiblePickers(), 4);
    ed.Click("TogglePEdit");
    EXPECT_EQ(S().PaletteEditing, 0);
    EXPECT_EQ(S().ShowPaletteMarkers, 1);
    EXPECT_EQ(VisiblePickers(), 4);
    Open("Round74");
    EXPECT_EQ(VisiblePickers(), 102);
    Open("Round22");
    EXPECT_EQ(VisiblePickers(), 101);
    EXPECT_FALSE(Shown("Column101"));
}

}  // namespace
