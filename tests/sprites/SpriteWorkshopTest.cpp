#include <functional>
#include <string>
#include <vector>

#include <QRect>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ListPick.h"

#include "SpriteFixtures.h"
#include "gfx/EditorState.h"
#include "rom/SpriteData.h"
#include "sprites/SpriteRules.h"
#include "support/Driver.h"
#include "support/ListPick.h"
#include "ui/Convert.h"

using namespace sprite_fixtures;
using testing_support::Editor;

namespace {

std::string Row(const char* prefix, int k, const char* suffix = "") {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d%s", prefix, k, suffix);
    return name;
}

std::vector<Record> Records(int n, int base) {
    std::vector<Record> r;
    for (int i = 0; i < n; ++i)
        r.push_back({static_cast<std::uint8_t>(0xE0 + 8 * i), static_cast<std::uint8_t>(0x10 + 8 * i),
                     static_cast<std::uint8_t>(base + i), static_cast<std::uint8_t>(i & 3)});
    return r;
}

class Workshop : public ::testing::Test {
protected:
    Editor ed;
    SpriteRom world;
    rom::RomImage original;

    gfx::EditorState& S() { return ed.State(); }
    ui::TComboBox* List(const std::string& name) { return ed.Control<ui::TComboBox>(name); }
    bool Shown(const std::string& name) { return ui::Visible(ed.Control(name)); }
    const ui::TBitmap& Picture(const std::string& image) { return ed.Control<ui::TImage>(image)->Picture(); }
    const ui::TBitmap& Field() { return Picture("SpriteField"); }
    std::uint8_t Byte(int x) { return S().RomImage[static_cast<std::size_t>(x)]; }

    // Loads the world as built and opens the workshop on sheet `sheet`, entry `item`.
    void OpenAt(int sheet, int item = 0) { OpenOn(world.Build(), sheet, item); }
    // The same on an image of the test's own.
    void OpenOn(const rom::RomImage& image, int sheet, int item = 0) {
        original = image;
        ed.LoadImage(original);
        ed.Menu("SpriteWorkshop1");
        if (sheet != 0) List("SpriteSheet")->UserPick(sheet);
        if (item != 0) List("SpriteNumber")->UserPick(item);
    }
    void Pick(int item) { List("SpriteNumber")->UserPick(item); }

    // Pixels of record `r`'s 16 x 16 square on the field that are not its tile in the sets in use,
    // its colour-0 pixels showing clMaroon.
    int FieldMismatches(const Record& r) {
        const int left = 2 * sprites::ReadTileOffset(r.x), top = 2 * sprites::ReadTileOffset(r.y);
        int wrong = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (Field().Pixel(left + x, top + y) != Expected(r, x / 2, y / 2)) ++wrong;
        return wrong;
    }
    // The same for row `k`'s 32 x 32 image, drawn four times enlarged.
    int RowMismatches(int k, const Record& r) {
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (Picture(Row("SpriteTile", k)).Pixel(x, y) != Expected(r, x / 4, y / 4)) ++wrong;
        return wrong;
    }
    ui::TColor Expected(const Record& r, int x, int y) {
        return SpritePixel(S().RomImage, S().TileSetOffset, S().PaletteSetOffset, r.tile, r.attribute & 3,
                           r.attribute >> 5, x, y);
    }
};

TEST_F(Workshop, ControlsStandWhereTheLayoutPutsThem) {
    const auto& f = ed.Window().Frames;
    QWidget* page = f.ScrollBox[8]->Content();
    QWidget* rows = f.ScrollBox[9]->Content();
    EXPECT_EQ(f.ScrollBox[9]->geometry(), QRect(520, 88, 353, 417));
    EXPECT_EQ(ed.Control("SpriteField")->parentWidget(), page);
    EXPECT_EQ(ed.Control("SpriteField")->geometry(), QRect(0, 0, 512, 512));

    struct PanelRow {
        const char* name;
        const char* caption;
        int width, height;
        ui::TColor colour, font;
    };
    const PanelRow panels[] = {
        {"Panel104", "Add a tile to this sprite", 145, 17, 0x0000FF, ui::clWindowText},
        {"Panel105", "Remove a tile from this sprite", 145, 17, 0x0000FF, ui::clWindowText},
        {"Panel106", "Toggle Palettes", 89, 41, ui::clBlack, ui::clMaroon},
        {"Panel111", "Toggle Tilesheet", 89, 41, ui::clBlack, ui::clMaroon},
        {"Panel107", "UP UP", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel100", "up", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel101", "down", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel108", "DDown", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel109", "LLeft", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel102", "left", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel103", "right", 41, 21, 0x0000FF, ui::clWindowText},
        {"Panel110", "RRight", 41, 21, 0x0000FF, ui::clWindowText},
    };
    for (const PanelRow& r : panels) {
        auto* p = ed.Control<ui::TPanel>(r.name);
        ASSERT_NE(p, nullptr) << r.name;
        EXPECT_EQ(p->parentWidget(), page) << r.name;
        EXPECT_EQ(p->Caption(), r.caption) << r.name;
        EXPECT_EQ(p->size(), QSize(r.width, r.height)) << r.name;
        EXPECT_EQ(ui::Color(p), r.colour) << r.name;
        EXPECT_EQ(p->Font.Color, r.font) << r.name;
    }
    // The shift panels form a cross: the vertical arm in one column, the horizontal in one row.
    const int column = ed.Control("Panel107")->x();
    for (const char* n : {"Panel100", "Panel101", "Panel108"}) EXPECT_EQ(ed.Control(n)->x(), column) << n;
    const int row = ed.Control("Panel109")->y();
    for (const char* n : {"Panel102", "Panel103", "Panel110"}) EXPECT_EQ(ed.Control(n)->y(), row) << n;

    const std::pair<const char*, const char*> labels[] = {
        {"Label11", "Sprite Sheet:"},
        {"Label12", "Sprite Number:"},
        {"Label13", "Total Number Of Tiles Currently Being Used: 0"},
        {"Label14", "Maximum Number Of Tiles Which Can Be Used: 0"},
        {"Label15", "Shift Selected Tile:"},
    };
    for (const auto& [name, caption] : labels) EXPECT_EQ(ed.Control<ui::TLabel>(name)->Caption(), caption) << name;

    auto* sheets = List("SpriteSheet");
    EXPECT_EQ(sheets->width(), 185);
    EXPECT_EQ(List("SpriteNumber")->width(), 145);
    ASSERT_EQ(sheets->Count(), 24);
    for (int k = 0; k < 24; ++k) EXPECT_EQ(sheets->Item(k), rom::SpriteSheetTable[static_cast<std::size_t>(k)].name);
    EXPECT_EQ(sheets->Item(9), "Round 3 ");
    EXPECT_EQ(sheets->ItemIndex(), 0);
    EXPECT_EQ(List("SpriteNumber")->Count(), 0);

    for (int k = 1; k <= 40; ++k) {
        auto* radio = ed.Control<ui::TRadioButton>("RadioButton" + std::to_string(k));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->parentWidget(), rows);
        EXPECT_EQ(radio->text().toStdString(), "Tile " + std::to_string(k));
        EXPECT_FALSE(radio->Checked());
        EXPECT_EQ(ed.Control(Row("SpriteTile", k))->size(), QSize(32, 32));
        if (k > 1) {
            EXPECT_GT(ed.Control(Row("SpriteTile", k))->y(), ed.Control(Row("SpriteTile", k - 1))->y());
        }
        auto* mode = List(Row("SpriteTile", k, "Mode"));
        auto* pal = List(Row("SpriteTile", k, "Pal"));
        ASSERT_EQ(mode->Count(), 8);
        ASSERT_EQ(pal->Count(), 4);
        EXPECT_EQ(mode->ItemIndex(), -1);
        EXPECT_EQ(pal->ItemIndex(), -1);
    }
    EXPECT_EQ(List("SpriteTile07Mode")->Item(7), "X/Y-Mirror & Background Priority");
    EXPECT_EQ(List("SpriteTile07Mode")->Item(6), "X/Y Mirror");
    EXPECT_EQ(List("SpriteTile40Pal")->Item(3), "S. Pallette 4");
}

// With a sheet loaded and its captions set, no shown control of the page lies over another.
TEST_F(Workshop, NoControlOfThePageLiesOverAnother) {
    OpenAt(0);
    std::vector<QWidget*> shown;
    for (QObject* o : ed.Window().Frames.ScrollBox[8]->Content()->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden()) shown.push_back(w);
    ASSERT_GE(shown.size(), 20u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << shown[i]->objectName().toStdString() << " / " << shown[j]->objectName().toStdString();
}

TEST_F(Workshop, OpensOnSheetZeroOnceAnImageIsLoaded) {
    ed.Menu("SpriteWorkshop1");
    EXPECT_EQ(S().EditMode, -1);
    EXPECT_EQ(List("SpriteNumber")->Count(), 0);

    OpenAt(0);
    EXPECT_EQ(S().EditMode, 6);
    EXPECT_EQ(S().AreaCode, 2);
    EXPECT_EQ(S().SelectionText, "-1");
    const auto& f = ed.Window().Frames;
    EXPECT_EQ(f.GroupBox1->Caption(), "Doorways");
    EXPECT_EQ(f.GroupBox2->Caption(), "");
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) EXPECT_EQ(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)]), n == 1 || n == 8) << n;
    EXPECT_FALSE(ui::Visible(f.SelectionImage));
    EXPECT_EQ(f.SelectionImage->size(), QSize(32, 32));

    auto* number = List("SpriteNumber");
    ASSERT_EQ(number->Count(), 49);
    EXPECT_EQ(number->Item(0), "0");
    EXPECT_EQ(number->Item(48), "48");
    EXPECT_EQ(number->ItemIndex(), 0);
    EXPECT_EQ(ed.Control<ui::TLabel>("Label14")->Caption(), "Maximum Number Of Tiles Which Can Be Used: 230");
    EXPECT_EQ(ed.Control<ui::TLabel>("Label13")->Caption(), "Total Number Of Tiles Currently Being Used: 49");
    EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    EXPECT_EQ(S().SpriteOffset, SpriteAt(original, 0, 0));
    EXPECT_EQ(S().TileSetOffset, 0x20010);
    EXPECT_EQ(S().PaletteSetOffset, 0x1B0F7);
    // The tile sheet in the sprite palette PreviewPalette + 4: tile 0x21's pixel (0, 0).
    EXPECT_EQ(Picture("Image21").Pixel(1, 1), SpritePixel(original, 0x20010, 0x1B0F7, 0x21, 0, 0, 0, 0));
    EXPECT_TRUE(S().RomImage == original);
}

// Records from the last to the first at twice their size around (256, 256); colour 0 left
// out on the field and maroon in the rows.
TEST_F(Workshop, DrawsTheSpriteOnTheFieldAndInItsRows) {
    const Record r1{0x00, 0x00, 5, 0x42}, r2{0x00, 0x00, 9, 0x00}, r3{0x80, 0x80, 17, 0xC1}, r4{0xF8, 0x08, 30, 0x23};
    world.sheets[15][0] = {{r1, r2, r3, r4}};
    OpenAt(15);
    EXPECT_EQ(FieldMismatches(r3), 0);
    EXPECT_EQ(FieldMismatches(r4), 0);
    // Record 1 lies over record 2; record 2 shows through record 1's colour-0 pixels.
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const ui::TColor top = Expected(r1, x / 2, y / 2);
            const ui::TColor want = top != ui::clMaroon ? top : Expected(r2, x / 2, y / 2);
            if (Field().Pixel(256 + x, 256 + y) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    for (const auto& [x, y] : {std::pair{255, 255}, {272, 256}, {0, 16}, {511, 511}, {300, 100}})
        EXPECT_EQ(Field().Pixel(x, y), ui::clMaroon) << x << "," << y;

    const Record records[] = {r1, r2, r3, r4};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(RowMismatches(k, records[k - 1]), 0) << k;
        EXPECT_EQ(List(Row("SpriteTile", k, "Mode"))->ItemIndex(), records[k - 1].attribute >> 5) << k;
        EXPECT_EQ(List(Row("SpriteTile", k, "Pal"))->ItemIndex(), records[k - 1].attribute & 3) << k;
    }
    EXPECT_EQ(List("SpriteTile01Mode")->Text(), "X-Mirror");
    EXPECT_EQ(List("SpriteTile01Pal")->Text(), "S. Pallette 3");
    for (int k = 1; k <= 40; ++k) {
        for (const std::string& n : {"RadioButton" + std::to_string(k), Row("SpriteTile", k),
                                     Row("SpriteTile", k, "Mode"), Row("SpriteTile", k, "Pal")})
            EXPECT_EQ(Shown(n), k <= 4) << n;
    }
    EXPECT_TRUE(Shown("Panel104"));
    EXPECT_TRUE(Shown("Panel105"));
    // What the drawing leaves: record 1's place and palette, no flag set.
    EXPECT_EQ(S().PaletteOverride, 6);
    EXPECT_EQ(S().TileDrawX, 128);
    EXPECT_EQ(S().TileDrawY, 128);
    EXPECT_EQ(S().DrawingSprite, 0);
    EXPECT_EQ(S().FlipHorizontal, 0);
    EXPECT_EQ(S().FlipVertical, 0);
    EXPECT_TRUE(S().RomImage == original);
}

TEST_F(Workshop, ButtonsAndRowsFollowTheCountAndTheBudget) {
    world.sheets[23][0] = {Records(40, 0)};
    world.sheets[23][1] = {Records(45, 0)};
    world.sheets[23][2] = {{}};
    world.sheets[23][3] = {Records(2, 0)};
    OpenAt(23);
    struct Case {
        int item;
        bool add, remove;
        int rows;
    };
    const Case cases[] = {{0, false, true, 40}, {1, false, true, 40}, {2, true, false, 1}, {3, true, true, 2},
                          {4, true, false, 1}};
    for (const Case& c : cases) {
        Pick(c.item);
        EXPECT_EQ(Shown("Panel104"), c.add) << c.item;
        EXPECT_EQ(Shown("Panel105"), c.remove) << c.item;
        for (int k = 1; k <= 40; ++k) EXPECT_EQ(Shown(Row("SpriteTile", k)), k <= c.rows) << c.item << " row " << k;
    }
    // Sheet 3's two one-record sprites use up its budget of 2: no sprite of it offers "Add".
    List("SpriteSheet")->UserPick(3);
    for (int item : {0, 1}) {
        Pick(item);
        EXPECT_FALSE(Shown("Panel104")) << item;
    }
}

TEST_F(Workshop, EachEntryIsDrawnWithItsSetsAndTheTileSheetFollowsStepByStep) {
    OpenAt(2, 13);
    EXPECT_EQ(S().TileSetOffset, 0x20010);
    Pick(14);
    EXPECT_EQ(S().TileSetOffset, 0x30010);
    EXPECT_EQ(S().PaletteSetOffset, 0x1AF03);
    const Record first = world.sheets[2][14].records[0];
    EXPECT_EQ(FieldMismatches(first), 0);
    // The tile sheet shows set 16 now.
    EXPECT_EQ(Picture("Image03").Pixel(9, 9), SpritePixel(original, 0x30010, 0x1AF03, 3, 0, 0, 2, 2));

    // A jump across the change from farther away changes the sets but not the tile sheet.
    Pick(3);
    const QImage before = Picture("Image03").Image().copy();
    Pick(15);
    EXPECT_EQ(S().TileSetOffset, 0x30010);
    EXPECT_TRUE(Picture("Image03").Image() == before);
}

TEST_F(Workshop, TrailingPartsAreListedAfterTheSpritesAndDrawnLikeThem) {
    world.sheets[15][1] = {Records(1, 0x40), Records(2, 0x50)};
    world.sheets[15][3] = {Records(1, 0x60), Records(3, 0x70)};
    OpenAt(15);
    auto* number = List("SpriteNumber");
    ASSERT_EQ(number->Count(), 6);
    EXPECT_EQ(number->Item(4), "-1");
    EXPECT_EQ(number->Item(5), "-2");
    EXPECT_EQ(ed.Control<ui::TLabel>("Label13")->Caption(), "Total Number Of Tiles Currently Being Used: 9");
    EXPECT_EQ(S().TrailingPartCount, 2);
    EXPECT_EQ(S().TrailingPartOffset[0], SpriteAt(original, 15, 1) + 5);
    EXPECT_EQ(S().TrailingPartOwner[0], 2);
    EXPECT_EQ(S().TrailingPartOwner[1], 4);
    EXPECT_EQ(S().TrailingPartOffset[2], -1);
    EXPECT_EQ(S().EmbeddedPointerCount, 0);
    Pick(5);
    EXPECT_EQ(S().SpriteOffset, SpriteAt(original, 15, 3) + 5);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(FieldMismatches(world.sheets[15][3].part[static_cast<std::size_t>(k - 1)]), 0) << k;
    EXPECT_TRUE(Shown("SpriteTile03"));
    EXPECT_FALSE(Shown("SpriteTile04"));
    // Typed text: the entry whose text it is, or nothing at all.
    number->UserType("-1");
    EXPECT_EQ(S().SpriteOffset, SpriteAt(original, 15, 1) + 5);
    number->UserType("7x");
    EXPECT_EQ(S().SpriteOffset, SpriteAt(original, 15, 1) + 5);
    EXPECT_TRUE(ed.errors.empty());
    EXPECT_TRUE(S().RomImage == original);
}

// The editor's lists hold 20 trailing parts and 20 embedded pointers; a sheet with more still
// lists and draws every one, and nothing is written past either list.
TEST_F(Workshop, MoreThanTwentyTrailingPartsOrPointersFillTheListsAndNoMore) {
    SheetPlan& sheet = world.sheets[22];
    for (int m = 0; m < 30; ++m) {
        SpritePlan& sprite = sheet[static_cast<std::size_t>(m)];
        if (m < 24) {
            sprite.part = Records(1, 0x80 + m);
        } else {
            sprite.pointerHigh = 0x90 + m;
            sprite.pointerLow = m;
        }
    }
    // Sheet 23 after it: 16 embedded pointers and no trailing part, the lists filled anew.
    for (int m = 0; m < 16; ++m) world.sheets[23][static_cast<std::size_t>(m)] = {Records(1, m), {}, 0xA0, m};
    OpenAt(22);
    auto* number = List("SpriteNumber");
    ASSERT_EQ(number->Count(), 30 + 24);
    EXPECT_EQ(number->Item(53), "-24");
    EXPECT_EQ(S().TrailingPartCount, 20);
    EXPECT_EQ(S().EmbeddedPointerCount, 6);
    EXPECT_EQ(S().TrailingPartOffset[19], SpriteAt(original, 22, 19) + 5);
    EXPECT_EQ(S().TrailingPartOwner[19], 20);
    EXPECT_EQ(S().EmbeddedPointerOffset[0], SpriteAt(original, 22, 24) + 5);
    EXPECT_EQ(S().EmbeddedPointerOffset[6], -1);
    Pick(53);
    EXPECT_EQ(S().SpriteOffset, SpriteAt(original, 22, 23) + 5);
    EXPECT_EQ(FieldMismatches(sheet[23].part[0]), 0);
    EXPECT_EQ(ed.Control<ui::TLabel>("Label13")->Caption(), "Total Number Of Tiles Currently Being Used: 54");

    List("SpriteSheet")->UserPick(23);
    EXPECT_EQ(S().TrailingPartCount, 0);
    EXPECT_EQ(S().TrailingPartOffset[0], -1);
    EXPECT_EQ(S().EmbeddedPointerCount, 16);
    EXPECT_EQ(S().EmbeddedPointerOffset[15], SpriteAt(original, 23, 15) + 5);
    EXPECT_EQ(S().EmbeddedPointerOffset[16], -1);
    EXPECT_TRUE(S().RomImage == original);
}

TEST_F(Workshop, ATileClickWritesThePickIntoItsRecord) {
    world.sheets[15][0] = {Records(3, 0x10)};
    world.sheets[15][1] = {{}};
    OpenAt(15);
    const QImage field = Field().Image().copy();
    ed.Click("SpriteTile03");
    EXPECT_TRUE(S().RomImage == original);
    EXPECT_TRUE(Field().Image() == field);

    ed.Click("Imagec8");
    EXPECT_EQ(S().SelectionText, "200");
    ed.Click("SpriteTile03");
    rom::RomImage want = original;
    want[static_cast<std::size_t>(S().SpriteOffset + 11)] = 0xC8;
    EXPECT_TRUE(S().RomImage == want);
    EXPECT_EQ(S().SelectionText, "200");
    Record r3 = world.sheets[15][0].records[2];
    r3.tile = 0xC8;
    EXPECT_EQ(RowMismatches(3, r3), 0);
    EXPECT_EQ(FieldMismatches(r3), 0);

    // A sprite without records shows row 1, but row 1 stands for no record: nothing is written.
    Pick(1);
    EXPECT_TRUE(Shown("SpriteTile01"));
    ed.Click("SpriteTile01");
    List("SpriteTile01Mode")->UserPick(2);
    EXPECT_TRUE(S().RomImage == want);
}

TEST_F(Workshop, ModeAndPaletteListsComposeTheAttribute) {
    world.sheets[15][0] = {{{0x00, 0x00, 5, 0x5D}}};
    OpenAt(15);
    const int attribute = S().SpriteOffset + 4;
    struct Case {
        const char* list;
        int pick;
        int written;
    };
    const Case cases[] = {{"SpriteTile01Pal", 3, 0x43}, {"SpriteTile01Mode", 4, 0x81}, {"SpriteTile01Mode", 0, 0x01}};
    for (const Case& c : cases) {
        S().RomImage = original;
        Pick(0);
        EXPECT_EQ(List("SpriteTile01Mode")->Text(), "X-Mirror");
        EXPECT_EQ(List("SpriteTile01Pal")->Text(), "S. Pallette 2");
        List(c.list)->UserPick(c.pick);
        rom::RomImage want = original;
        want[static_cast<std::size_t>(attribute)] = static_cast<std::uint8_t>(c.written);
        EXPECT_TRUE(S().RomImage == want) << c.list << " " << c.pick;
    }

    // Text that names no entry writes nothing, and the list shows the record's entry again.
    S().RomImage = original;
    Pick(0);
    List("SpriteTile01Mode")->UserType("Mirror");
    List("SpriteTile01Pal")->UserType("");
    EXPECT_TRUE(S().RomImage == original);
    EXPECT_EQ(List("SpriteTile01Mode")->Text(), "X-Mirror");
    EXPECT_EQ(List("SpriteTile01Pal")->Text(), "S. Pallette 2");
    List("SpriteTile01Mode")->UserType("Y-Mirror");
    EXPECT_EQ(Byte(attribute), 0x81);

    // Typed key by key and left with Tab, an entry's text is written as a pick would write it.
    const Case typedCases[] = {{"SpriteTile01Pal", 0, 0x40}, {"SpriteTile01Mode", 4, 0x81}};
    for (const Case& c : typedCases) {
        S().RomImage = original;
        Pick(0);
        testing_support::TypeInto(List(c.list), List(c.list)->Item(c.pick));
        QTest::keyClick(List(c.list), Qt::Key_Tab);
        rom::RomImage want = original;
        want[static_cast<std::size_t>(attribute)] = static_cast<std::uint8_t>(c.written);
        EXPECT_TRUE(S().RomImage == want) << c.list;
        EXPECT_EQ(List(c.list)->Text(), List(c.list)->Item(c.pick));
    }
}

TEST_F(Workshop, ShiftButtonsMoveOnlyTheSelectedShownRecord) {
    constexpr int Y = 1, X = 2;
    struct Case {
        const char* panel;
        int row, byte;
        int start, moved;
    };
    const Case cases[] = {
        {"Panel100", 1, Y, 0x00, 0xFF}, {"Panel101", 1, Y, 0xFF, 0x00}, {"Panel103", 1, X, 0x7F, 0x80},
        {"Panel102", 1, X, 0x80, 0x7F}, {"Panel107", 1, Y, 0x05, 0xFF}, {"Panel107", 5, Y, 0x85, 0x7B},
        {"Panel108", 5, Y, 0xF6, 0x00}, {"Panel109", 5, X, 0x0A, 0x00}, {"Panel110", 2, X, 0x7B, 0x85},
    };
    world.sheets[15][0] = {Records(5, 0x10)};
    world.sheets[15][1] = {Records(1, 0x20)};
    OpenAt(15);
    for (const Case& c : cases) {
        const int at = S().SpriteOffset + 4 * (c.row - 1) + c.byte;
        S().RomImage[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(c.start);
        const rom::RomImage before = S().RomImage;
        ed.Click("RadioButton" + std::to_string(c.row));
        ed.Click(c.panel);
        rom::RomImage want = before;
        want[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(c.moved);
        EXPECT_TRUE(S().RomImage == want) << c.panel << " row " << c.row;
    }
    // Choosing a one-record sprite while row 5 is selected selects row 1 in its place: a shift
    // button moves record 1 of that sprite and nothing else.
    ed.Click("RadioButton5");
    Pick(1);
    EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    EXPECT_FALSE(Shown("RadioButton5"));
    rom::RomImage want = S().RomImage;
    const int y = SpriteAt(original, 15, 1) + 1;
    want[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(want[static_cast<std::size_t>(y)] + 1);
    ed.Click("Panel101");
    EXPECT_TRUE(S().RomImage == want);
}

// Text typed into "Sprite Number" that names no sprite chooses nothing: whatever the user does
// next acts on the sprite chosen before, exactly as it would have without the typing.
TEST_F(Workshop, TypedTextThatNamesNoSpriteLeavesTheSpriteInEffect) {
    using Act = void (*)(Editor&);
    struct Case {
        const char* what;
        Act act;
    };
    const Case cases[] = {
        {"tile click", [](Editor& e) { e.Click("SpriteTile02"); }},
        {"Mode pick", [](Editor& e) { e.Control<ui::TComboBox>("SpriteTile02Mode")->UserPick(6); }},
        {"Pal pick", [](Editor& e) { e.Control<ui::TComboBox>("SpriteTile02Pal")->UserPick(3); }},
        {"UP UP", [](Editor& e) { e.Click("Panel107"); }},
        {"up", [](Editor& e) { e.Click("Panel100"); }},
        {"down", [](Editor& e) { e.Click("Panel101"); }},
        {"DDown", [](Editor& e) { e.Click("Panel108"); }},
        {"LLeft", [](Editor& e) { e.Click("Panel109"); }},
        {"left", [](Editor& e) { e.Click("Panel102"); }},
        {"right", [](Editor& e) { e.Click("Panel103"); }},
        {"RRight", [](Editor& e) { e.Click("Panel110"); }},
    };
    world.sheets[15][0] = {Records(3, 0x10)};
    OpenAt(15);
    const auto actOnSprite0 = [&](const Case& c, bool typeFirst) {
        // The image as it was, on the page opened afresh; a tile picked, so that a tile click writes.
        ed.LoadImage(original);
        ed.Click("Imagec8");
        Pick(0);
        ed.Click("RadioButton2");
        auto* number = List("SpriteNumber");
        if (typeFirst) {
            number->setFocus();
            for (char key : std::string("zz")) QTest::keyClick(number, key);
            EXPECT_EQ(number->ItemIndex(), 0) << c.what;
        }
        c.act(ed);
        QTest::keyClick(number, Qt::Key_Return);
        EXPECT_EQ(number->ItemIndex(), 0) << c.what;
        EXPECT_EQ(number->Text(), number->Item(0)) << c.what;
        return S().RomImage;
    };
    for (const Case& c : cases) {
        const rom::RomImage want = actOnSprite0(c, false);
        EXPECT_FALSE(want == original) << c.what;
        EXPECT_TRUE(actOnSprite0(c, true) == want) << c.what;
    }
    EXPECT_TRUE(ed.errors.empty());
}

// Adding to sprite 1 of sheet 15 (as the pure rule moves it), then removing the new record
// gives the image back byte for byte.
TEST_F(Workshop, AddThenRemoveThroughThePageGivesBackTheImage) {
    world.sheets[15][1] = {Records(2, 0x20)};
    OpenAt(15, 1);
    ed.Click("RadioButton2");
    ed.Click("Panel104");
    rom::RomImage want = original;
    ASSERT_EQ(rom::AddSpriteRecord(want, 15, 1), rom::SpriteEdit::Done);
    EXPECT_TRUE(S().RomImage == want);
    EXPECT_EQ(ed.Control<ui::TLabel>("Label13")->Caption(), "Total Number Of Tiles Currently Being Used: 6");
    EXPECT_EQ(List("SpriteNumber")->Text(), "1");
    EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    EXPECT_TRUE(Shown("SpriteTile03"));
    EXPECT_EQ(FieldMismatches({0xC2, 0xC4, 0, 0}), 0);

    ed.Click("RadioButton3");
    ed.Click("Panel105");
    EXPECT_TRUE(S().RomImage == original);
    EXPECT_EQ(ed.Control<ui::TLabel>("Label13")->Caption(), "Total Number Of Tiles Currently Being Used: 5");
    EXPECT_FALSE(Shown("SpriteTile03"));
    EXPECT_TRUE(ed.errors.empty());
}

// Sheet 16's data lies 4 bytes behind sheet 15's. Adding to sheet 15, going to sheet 16 and to
// another page, editing sheet 16 and coming back, then removing the new record gives back the
// image, but for the edit. What an add took from one image is never put back into another loaded
// since: there the 4 bytes handed back take the value of the byte after them.
TEST_F(Workshop, AddThenRemoveGivesBackTheImageWithANeighbourSheetFourBytesBehind) {
    world.sheets[15][0] = {Records(2, 0x10)};
    rom::RomImage image = world.Build();
    const int end = DataEnd(world.sheets[15], DataStart(15));
    for (int i = 0; i < 4; ++i) image[static_cast<std::size_t>(end + i)] = static_cast<std::uint8_t>(0x11 * (i + 1));
    WriteSheet(image, 16, world.sheets[16], end + 4);
    OpenOn(image, 15);
    ed.Click("Panel104");
    const rom::RomImage added = S().RomImage;
    ASSERT_EQ(Byte(SpriteAt(original, 15, 0)), 3);

    testing_support::PickText(List("SpriteSheet"), "Round 6 more");
    ed.Click("Panel101");  // sheet 16, sprite 0, record 1: Y one down
    ed.Menu("Round13");
    ed.Menu("SpriteWorkshop1");
    testing_support::PickText(List("SpriteSheet"), "Round 6");
    ed.Click("RadioButton3");
    ed.Click("Panel105");
    rom::RomImage want = original;
    want[static_cast<std::size_t>(end + 5)] = static_cast<std::uint8_t>(want[static_cast<std::size_t>(end + 5)] + 1);
    EXPECT_TRUE(S().RomImage == want);

    ed.Click("Panel104");  // taken from this image once more, then another image loaded
    ed.LoadImage(added);
    Pick(0);  // the sprite drawn again from the image now loaded
    ed.Click("RadioButton3");
    ed.Click("Panel105");
    want = added;
    ASSERT_EQ(rom::RemoveSpriteRecord(want, 15, 0, 2), rom::SpriteEdit::Done);
    EXPECT_TRUE(S().RomImage == want);
    EXPECT_EQ(Byte(end), Byte(end + 4));
    EXPECT_TRUE(ed.errors.empty());
}

// Removing the middle record of a sprite moves every later sprite of the sheet down by 4: each
// of their table entries and each mirror place of those entries is rewritten, and the image is
// then exactly the one built with that sprite holding two records.
TEST_F(Workshop, RemovingAMiddleRecordRewritesEveryMirrorOfEveryMovedEntry) {
    struct Case {
        int sheet, sprite;
    };
    // Sheet 2: entries 12, 13 and 17 have mirrors; sheet 10: entries 1 to 3; sheet 13: entry 5;
    // sheets 15 and 16: entry 3; sheet 18: entry 1.
    const Case cases[] = {{2, 5}, {10, 0}, {13, 2}, {15, 1}, {16, 0}, {18, 0}};
    for (const Case& c : cases) {
        const auto sheet = static_cast<std::size_t>(c.sheet), sprite = static_cast<std::size_t>(c.sprite);
        world = SpriteRom();
        world.sheets[sheet][sprite] = {Records(3, 0x10)};
        SpriteRom shorter = world;
        auto& records = shorter.sheets[sheet][sprite].records;
        records.erase(records.begin() + 1);
        const rom::RomImage want = shorter.Build();

        OpenAt(c.sheet, c.sprite);
        ed.Click("RadioButton2");
        ed.Click("Panel105");
        EXPECT_TRUE(S().RomImage == want) << c.sheet;

        int mirrors = 0;
        const rom::SpriteSheet& row = rom::SpriteSheetTable[sheet];
        for (const rom::PointerMirror& mirror : rom::PointerMirrorSlots) {
            const int m = (mirror.entry - row.pointerTableOffset) / 2;
            if (mirror.entry < row.pointerTableOffset || m <= c.sprite || m >= row.spriteCount) continue;
            for (int place : mirror.places) {
                if (!place) continue;
                ++mirrors;
                EXPECT_EQ(Byte(place) | Byte(place + 1) << 8, PointerEntry(original, c.sheet, m) - 4)
                    << c.sheet << " entry " << m << " mirror " << std::hex << place;
            }
        }
        EXPECT_GT(mirrors, 0) << c.sheet;
    }
    EXPECT_TRUE(ed.errors.empty());
}

// On "Round 6", with row 3 of a three-record sprite selected, choosing a one-record sprite hides
// row 3 and selects row 1; "Add a tile" stays offered and adds to that sprite. A row that the new
// sprite still shows stays selected.
TEST_F(Workshop, AChosenSpriteThatHidesTheSelectedRowSelectsRowOne) {
    world.sheets[15][0] = {Records(3, 0x10)};
    world.sheets[15][1] = {Records(2, 0x20)};
    OpenAt(0);
    testing_support::PickText(List("SpriteSheet"), "Round 6");
    ed.Click("RadioButton2");
    Pick(1);
    EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton2")->Checked());
    Pick(0);
    ed.Click("RadioButton3");
    Pick(2);
    EXPECT_FALSE(Shown("RadioButton3"));
    EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    ASSERT_TRUE(Shown("Panel104"));
    ed.Click("Panel104");
    rom::RomImage want = original;
    ASSERT_EQ(rom::AddSpriteRecord(want, 15, 2), rom::SpriteEdit::Done);
    EXPECT_TRUE(S().RomImage == want);
    EXPECT_TRUE(Shown("SpriteTile02"));
    EXPECT_TRUE(ed.errors.empty());
}

// Another image loaded under the page shows the sprite as that image holds it: a row whose record
// it lacks is offered no more. Should the image change under the page all the same, leaving a
// shown row without its record, every control that acts on that row says so, changes nothing and
// draws the sprite again as the image holds it.
TEST_F(Workshop, ARowWhoseRecordIsGoneIsOfferedNoMoreOrSaysSo) {
    using Act = void (*)(Editor&);
    const std::pair<const char*, Act> acts[] = {
        {"Remove", [](Editor& e) { e.Click("Panel105"); }},
        {"up", [](Editor& e) { e.Click("Panel100"); }},
        {"tile click", [](Editor& e) { e.Click("SpriteTile03"); }},
        {"Pal pick", [](Editor& e) { e.Control<ui::TComboBox>("SpriteTile03Pal")->UserPick(3); }},
    };
    SpriteRom shorter = world;
    world.sheets[15][0] = {Records(3, 0x10)};
    shorter.sheets[15][0] = {Records(1, 0x10)};
    const rom::RomImage second = shorter.Build();
    OpenAt(15);
    ed.Click("RadioButton3");
    ed.LoadImage(second);
    EXPECT_FALSE(Shown("SpriteTile03"));
    EXPECT_FALSE(Shown("Panel105"));
    EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    EXPECT_TRUE(ed.errors.empty());
    for (const auto& [what, act] : acts) {
        SCOPED_TRACE(what);
        OpenAt(15);
        ed.Click("Imagec8");  // a tile picked, so that a tile click would write
        ed.Click("RadioButton3");
        S().RomImage = second;
        ASSERT_TRUE(Shown("SpriteTile03"));
        ed.errors.clear();
        act(ed);
        EXPECT_TRUE(S().RomImage == second);
        ASSERT_EQ(ed.errors.size(), 1u);
        EXPECT_NE(ed.errors[0].find("Tile 3 of this sprite is not in the image"), std::string::npos) << ed.errors[0];
        EXPECT_FALSE(Shown("SpriteTile03"));
        EXPECT_FALSE(Shown("Panel105"));  // one record left: nothing to remove
        EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    }
}

// A sprite whose count byte is 0 still shows row 1, but has no record behind it: every control
// that acts on a record says the sprite has no tiles, changes nothing and leaves row 1 shown,
// whatever the bytes behind the count byte hold.
TEST_F(Workshop, ASpriteWithoutTilesSaysSoAndChangesNothing) {
    std::vector<std::pair<std::string, std::function<void(Editor&)>>> acts = {
        {"tile click", [](Editor& e) { e.Click("SpriteTile01"); }},
        {"Mode pick", [](Editor& e) { e.Control<ui::TComboBox>("SpriteTile01Mode")->UserPick(2); }},
        {"Pal pick", [](Editor& e) { e.Control<ui::TComboBox>("SpriteTile01Pal")->UserPick(3); }},
    };
    // Every shift button.
    for (std::string button : {"Panel107", "Panel100", "Panel101", "Panel108", "Panel109", "Panel102", "Panel103",
                               "Panel110"})
        acts.push_back({button, [button](Editor& e) { e.Click(button); }});
    // An embedded pointer right behind the count byte: the byte after it is not 0.
    world.sheets[15][0] = {Records(0, 0x10), {}, 0x33, 0x02};
    for (const auto& [what, act] : acts) {
        SCOPED_TRACE(what);
        OpenAt(15);
        ed.Click("Imagec8");  // a tile picked, so that a tile click would write
        ASSERT_TRUE(Shown("SpriteTile01"));
        ASSERT_FALSE(Shown("SpriteTile02"));
        ed.errors.clear();
        act(ed);
        EXPECT_TRUE(S().RomImage == original);
        ASSERT_EQ(ed.errors.size(), 1u);
        EXPECT_EQ(ed.errors[0], "This sprite has no tiles, so it has no tile to change. Nothing was changed.");
        EXPECT_TRUE(Shown("SpriteTile01"));
        EXPECT_TRUE(ed.Control<ui::TRadioButton>("RadioButton1")->Checked());
    }
}

// Each refusal says its own reason, and nothing is changed. A move is refused on the image the
// workshop opened on, or on an image changed under the page while it still offers the button the
// first one called for (a load opens the page afresh, which then offers no such button), or on an
// image that ends inside the sheet's bank (which cannot be loaded, so it is set in place).
TEST_F(Workshop, AMoveThatCannotBeMadeSafelyIsRefusedAndSaidSo) {
    using Plan = void (*)(SpriteRom&);
    using Patch = void (*)(const SpriteRom&, rom::RomImage&);
    enum How { kOpenedOn, kChangedAfter, kSetInPlace };
    struct Case {
        const char* what;
        Plan plan;    // the sheets of the first image
        Patch patch;  // the image the move is tried on, from the first
        How how;
        int sheet, item, row;
        const char* button;
        const char* said;
    };
    const Case cases[] = {
        {"Brask's Lab right behind sheet 23", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) { WriteSheetEndingAt(image, 23, w.sheets[23], kLabFirstByte); },
         kOpenedOn, 23, 0, 1, "Panel104",
         "Moving this sheet's data would overwrite the player's hack bytes and animation and movement tables "
         "(0x1033B to 0x115C7), which belong to Brask's Lab. Nothing was changed."},
        {"an embedded pointer that would turn into a trailing part", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) {
             SheetPlan plan = w.sheets[15];
             plan[2] = {Records(2, 0x10), {}, 0x33, 0x02};
             WriteSheet(image, 15, plan);
         },
         kOpenedOn, 15, 2, 1, "Panel105",
         "Moving this sheet's data would correct an embedded pointer so that its first byte reads as the tile "
         "count of a trailing part. Nothing was changed."},
        {"sprites out of table order", nullptr,
         [](const SpriteRom&, rom::RomImage& image) { std::swap(image[0xDC8E], image[0xDC90]); }, kOpenedOn, 15, 0, 1,
         "Panel104",
         "The sprites of this sheet do not lie one behind another in the order of its pointer table, so its data "
         "cannot be moved safely. Nothing was changed."},
        {"another sheet's sprite right behind", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) {
             const int value = rom::SpritePointerValue(DataEnd(w.sheets[15], DataStart(15)), 3);
             image[0xDC96] = static_cast<std::uint8_t>(value & 0xFF);
             image[0xDC97] = static_cast<std::uint8_t>(value >> 8);
         },
         kOpenedOn, 15, 0, 1, "Panel104",
         "Moving this sheet's data would overwrite the sprites of another sheet. Nothing was changed."},
        {"the next sheet's pointer table right behind", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) { WriteSheetEndingAt(image, 6, w.sheets[6], 0xCC1C); },
         kOpenedOn, 6, 0, 1, "Panel104",
         "Moving this sheet's data would overwrite a sprite pointer table or a repeat of one of its entries. "
         "Nothing was changed."},
        {"the end of the bank 3 bytes behind", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) {
             WriteSheetEndingAt(image, 21, w.sheets[21], rom::BankEnd(3) - 3);
         },
         kOpenedOn, 21, 0, 1, "Panel104",
         "There is no room for one more tile behind this sheet's data in its bank. Nothing was changed."},
        {"a sprite of 40 records in the image loaded since", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) {
             SheetPlan plan = w.sheets[23];
             plan[0] = {Records(40, 0)};
             WriteSheet(image, 23, plan);
         },
         kChangedAfter, 23, 0, 1, "Panel104",
         "This sprite already has 40 tiles, the most a sprite can have. Nothing was changed."},
        {"the budget used up in the image loaded since", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) {
             SheetPlan plan = w.sheets[4];
             plan[1] = {Records(29, 0)};
             WriteSheet(image, 4, plan);
         },
         kChangedAfter, 4, 0, 1, "Panel104", "This sheet already holds as many tiles as it may use. Nothing was changed."},
        {"one record left in the image loaded since", [](SpriteRom& w) { w.sheets[15][0] = {Records(2, 0x10)}; },
         [](const SpriteRom& w, rom::RomImage& image) {
             SheetPlan plan = w.sheets[15];
             plan[0].records.resize(1);
             WriteSheet(image, 15, plan);
         },
         kChangedAfter, 15, 0, 1, "Panel105", "A sprite keeps at least one tile. Nothing was changed."},
        {"an image that ends inside the sheet's bank", nullptr,
         [](const SpriteRom&, rom::RomImage& image) { image.resize(rom::BankEnd(3) - 1); }, kSetInPlace, 15, 0, 1,
         "Panel104", "The image ends before the bank that holds this sheet's sprites. Nothing was changed."},
    };
    for (const Case& c : cases) {
        world = SpriteRom();
        if (c.plan) c.plan(world);
        rom::RomImage image = world.Build();
        c.patch(world, image);
        if (c.how == kChangedAfter) {
            // Loaded, the image shows on the page opened afresh, which offers no such move.
            OpenAt(c.sheet, c.item);
            ed.errors.clear();
            ed.LoadImage(image);
            EXPECT_FALSE(Shown(c.button)) << c.what;
            EXPECT_TRUE(ed.errors.empty()) << c.what;
        }
        if (c.how == kOpenedOn) OpenOn(image, c.sheet, c.item);
        else OpenAt(c.sheet, c.item);
        ed.Click("RadioButton" + std::to_string(c.row));
        ASSERT_TRUE(Shown(c.button)) << c.what;
        if (c.how != kOpenedOn) S().RomImage = image;
        ed.errors.clear();
        ed.Click(c.button);
        EXPECT_TRUE(S().RomImage == image) << c.what;
        ASSERT_EQ(ed.errors.size(), 1u) << c.what;
        EXPECT_EQ(ed.errors[0], c.said) << c.what;
    }
}

// Text typed into the sheet list that names no sheet keeps the sheet loaded last: its bank, its
// table and its data, whatever the list's index says.
TEST_F(Workshop, TheSheetInUseIsTheSheetLastLoaded) {
    OpenAt(22);
    const int sprite0 = SpriteAt(original, 22, 0);
    List("SpriteSheet")->UserType("Intro");
    EXPECT_EQ(List("SpriteSheet")->ItemIndex(), 22);
    EXPECT_EQ(List("SpriteNumber")->Count(), 30);
    EXPECT_EQ(S().SpriteOffset, sprite0);
    ed.Click("Panel104");
    rom::RomImage want = original;
    ASSERT_EQ(rom::AddSpriteRecord(want, 22, 0), rom::SpriteEdit::Done);
    EXPECT_TRUE(S().RomImage == want);
    EXPECT_EQ(S().SpriteOffset, sprite0);

    List("SpriteSheet")->UserType("Round 2");
    EXPECT_EQ(ed.Window().Sprites->LoadedSheet(), 7);
    EXPECT_EQ(List("SpriteNumber")->Count(), 12);
}

// Text that names no sheet, another page opened, the workshop opened again: the sheet still
// loaded is drawn, sprite and tile sheet, in its own CHR and palette sets.
TEST_F(Workshop, ReopenedAfterTypedSheetTextTheLoadedSheetKeepsItsOwnSets) {
    struct Case {
        int sheet;
        const char* typed;
    };
    const Case cases[] = {{7, "Round"}, {22, "Intro"}};
    for (const Case& c : cases) {
        const rom::SpriteSheet& row = rom::SpriteSheetTable[static_cast<std::size_t>(c.sheet)];
        OpenAt(c.sheet);
        List("SpriteSheet")->UserType(c.typed);
        ed.Menu("Round13");
        ASSERT_NE(S().TileSetOffset, row.tileSetOffset()) << c.sheet;
        ed.Menu("SpriteWorkshop1");
        EXPECT_EQ(List("SpriteSheet")->ItemIndex(), c.sheet) << c.sheet;
        EXPECT_EQ(S().TileSetOffset, row.tileSetOffset()) << c.sheet;
        EXPECT_EQ(S().PaletteSetOffset, row.paletteSetOffset()) << c.sheet;
        EXPECT_EQ(FieldMismatches(world.sheets[static_cast<std::size_t>(c.sheet)][0].records[0]), 0) << c.sheet;
        EXPECT_EQ(Picture("Image21").Pixel(1, 1),
                  SpritePixel(original, row.tileSetOffset(), row.paletteSetOffset(), 0x21, S().PreviewPalette, 0, 0, 0))
            << c.sheet;
    }
}

TEST_F(Workshop, TogglePalettesStepsTheTileSheetOnly) {
    OpenAt(0);
    const QImage field = Field().Image().copy();
    const QImage tile = Picture("Image21").Image().copy();
    const int start = S().PreviewPalette;
    for (int i = 1; i <= 4; ++i) {
        ed.Click("Panel106");
        EXPECT_EQ(S().PreviewPalette, (start + i) % 4);
        EXPECT_TRUE(Field().Image() == field);
        EXPECT_EQ(Picture("Image21").Image() == tile, i == 4) << i;
    }
    EXPECT_TRUE(S().RomImage == original);
}

TEST_F(Workshop, ToggleTilesheetStepsTwoSetsAndRedrawsTheSprite) {
    OpenAt(1);
    ed.Click("Panel111");
    EXPECT_EQ(S().TileSetOffset, 0x20010);
    List("SpriteSheet")->UserPick(0);
    ed.Click("Panel111");
    EXPECT_EQ(S().TileSetOffset, 0x22010);
    EXPECT_EQ(FieldMismatches(world.sheets[0][0].records[0]), 0);  // drawn from the stepped set
    Pick(1);
    EXPECT_EQ(S().TileSetOffset, 0x20010);  // the next choice takes the sheet's own set again
    List("SpriteSheet")->UserPick(22);
    ed.Click("Panel111");
    EXPECT_EQ(S().TileSetOffset, 0x39010);
    EXPECT_TRUE(S().RomImage == original);
}

TEST_F(Workshop, ToggleTilesheetGoesThroughEveryEvenSetAndBack) {
    OpenAt(0);  // set 0
    // Each click shows the set two on: 2, 4 ... 30, then set 0 again.
    const int shown[] = {0x22010, 0x24010, 0x26010, 0x28010, 0x2A010, 0x2C010, 0x2E010, 0x30010,
                         0x32010, 0x34010, 0x36010, 0x38010, 0x3A010, 0x3C010, 0x3E010, 0x20010};
    for (int set : shown) {
        ed.Click("Panel111");
        ASSERT_EQ(S().TileSetOffset, set);
        int wrong = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                if (Picture("Image21").Pixel(x, y) !=
                    SpritePixel(original, set, S().PaletteSetOffset, 0x21, S().PreviewPalette, 0, x / 4, y / 4))
                    ++wrong;
        EXPECT_EQ(wrong, 0) << std::hex << set;
    }
    EXPECT_TRUE(S().RomImage == original);
}

TEST_F(Workshop, ReopeningShowsTheSheetLastShownAtItsFirstSprite) {
    OpenAt(7, 3);
    ed.Menu("Round13");
    EXPECT_EQ(S().EditMode, 3);
    ed.Menu("SpriteWorkshop1");
    EXPECT_EQ(List("SpriteSheet")->ItemIndex(), 7);
    EXPECT_EQ(List("SpriteNumber")->ItemIndex(), 0);
    EXPECT_EQ(S().SpriteOffset, SpriteAt(original, 7, 0));
}

// The level view's enemy overlay draws through the workshop from another page.
TEST_F(Workshop, TheOverlayEntryDrawsASpriteAndPutsTheEditorStateBack) {
    world.sheets[9][4] = {{{0xF8, 0xF8, 40, 0x41}, {0x00, 0x10, 41, 0x02}}};
    original = world.Build();
    ed.LoadImage(original);
    ed.Menu("Round13");
    gfx::EditorState& s = S();
    const int mode = s.EditMode, tiles = s.TileSetOffset, palette = s.PaletteSetOffset;
    sprites::SpriteWorkshop& w = *ed.Window().Sprites;

    EXPECT_EQ(w.DrawWorkshopSprite(24, 0), nullptr);
    EXPECT_EQ(w.DrawWorkshopSprite(9, 12), nullptr);
    EXPECT_EQ(List("SpriteNumber")->Count(), 0);

    // The window hands the level view this very entry. The tile sheet, hidden, is left alone.
    const QImage tileSheet = Picture("Image03").Image().copy();
    const ui::TBitmap* field = ed.Window().Levels->Links().DrawWorkshopSprite(9, 4);
    EXPECT_TRUE(Picture("Image03").Image() == tileSheet);
    ASSERT_EQ(field, &Field());
    EXPECT_EQ(s.EditMode, mode);
    EXPECT_EQ(s.TileSetOffset, tiles);
    EXPECT_EQ(s.PaletteSetOffset, palette);
    EXPECT_EQ(List("SpriteSheet")->ItemIndex(), 9);
    EXPECT_EQ(List("SpriteNumber")->ItemIndex(), 4);
    {
        gfx::Restore<int> t(s.TileSetOffset), p(s.PaletteSetOffset);
        s.TileSetOffset = 0x24010;  // sheet 9's sets for its sprite 4
        s.PaletteSetOffset = 0x1AF4E;
        for (const Record& r : world.sheets[9][4].records) EXPECT_EQ(FieldMismatches(r), 0);
    }

    // Onto a target, origin at (16, 16): the first record's square is (0, 0)-(16, 16) and its
    // colour-0 pixels leave the target as it was.
    ui::TBitmap target(64, 64);
    target.Canvas().BrushColor = ui::clWhite;
    target.Canvas().FillRect({0, 0, 64, 64});
    ASSERT_TRUE(w.DrawSpriteOn(9, 4, target.Canvas(), 16, 16));
    const Record r = world.sheets[9][4].records[0];
    int wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const ui::TColor c = SpritePixel(original, 0x24010, 0x1AF4E, r.tile, 1, 2, x / 2, y / 2);
            if (target.Pixel(x, y) != (c == ui::clMaroon ? ui::clWhite : c)) ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(target.Pixel(40, 40), ui::clWhite);
    EXPECT_FALSE(Field().Transparent);
    EXPECT_EQ(s.EditMode, mode);
    EXPECT_TRUE(s.RomImage == original);
}

// With the window's hook in place, an enemy on the level view is the workshop's sprite: a
// "Skeleton (Round 3)" (type byte 11: sheet 9, sprite 4) in row 0 of Round 1's first position.
TEST_F(Workshop, EnemiesOnTheLevelViewAreDrawnThroughTheWorkshop) {
    const Record r{0xF8, 0xF8, 40, 0x01};
    world.sheets[9][4] = {{r}};
    original = world.Build();
    original[0x1EDB9] = 1;      // position 0: preset RoundFirstPreset + 0
    original[0x1F60D] = 11;     // its type byte
    original[0x1F60E] = 0x00;   // row 0, no item
    ed.LoadImage(original);
    ed.Menu("Round12");
    ed.Click("ToggleEnemyView");
    EXPECT_EQ(S().EditMode, 2);
    // The sprite's origin lands at (16, 16): its one record covers (0, 0)-(16, 16) of Level01.
    const ui::TBitmap& level = Picture("Level01");
    int drawn = 0, wrong = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const ui::TColor c = SpritePixel(original, 0x24010, 0x1AF4E, r.tile, 1, 0, x / 2, y / 2);
            if (c == ui::clMaroon) continue;
            ++drawn;
            if (level.Pixel(x, y) != c) ++wrong;
        }
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(S().RomImage == original);
}

}  // namespace
