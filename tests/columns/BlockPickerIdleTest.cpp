#include <cstdio>
#include <functional>
#include <string>

#include <QApplication>
#include <gtest/gtest.h>

#include "ColumnFixtures.h"
#include "app/MainWindow.h"
#include "support/Driver.h"

using namespace column_fixtures;
using testing_support::Editor;

namespace {

class BlockPickerIdle : public ::testing::Test {
protected:
    Editor ed;
    gfx::EditorState& S() { return ed.State(); }
    Look CurrentLook() { return {S().TileSetOffset, S().PaletteSetOffset, S().PreviewPalette}; }

    void IdlePass() {
        bool done = true;
        ed.Window().ApplicationIdle(done);
        EXPECT_TRUE(done);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    ui::TPaintBox* Box(int k) {
        char name[16];
        std::snprintf(name, sizeof name, "PaintBox%02x", k);
        return ed.Control<ui::TPaintBox>(name);
    }
    ui::TPaintBox* Picked() { return ed.Control<ui::TPaintBox>("PickedBlock"); }
    int BoxWrong(int k) {
        return BlockMismatches(Box(k)->Picture(), S().RomImage, S().BlockTableOffset + 4 * k, CurrentLook(), kBoxQuadrants);
    }
    int PickedWrong(int record) {
        return BlockMismatches(Picked()->Picture(), S().RomImage, record, CurrentLook(), kBoxQuadrants);
    }
};

TEST_F(BlockPickerIdle, PaintsEveryShownBoxAndLeavesTheRest) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    EXPECT_TRUE(Box(0)->Picture().Empty()) << "the entry itself paints no box";
    IdlePass();
    for (int k = 0; k < 48; ++k) ASSERT_EQ(BoxWrong(k), 0) << k;
    for (int k = 48; k < 135; ++k) ASSERT_TRUE(Box(k)->Picture().Empty()) << k;
    // The last pixel column and row of a box stay unpainted.
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(Box(5)->Picture().Pixel(63, i), ui::clMaroon);
        EXPECT_EQ(Box(5)->Picture().Pixel(i, 63), ui::clMaroon);
    }
    EXPECT_TRUE(AllOneColour(Picked()->Picture(), ui::clMaroon)) << "nothing picked, nothing shown";
}

TEST_F(BlockPickerIdle, ThePickedBlockShowsAtTheSelectionPlaceUntilTheNextEntry) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    ed.Click("PaintBox2f");
    EXPECT_TRUE(AllOneColour(Picked()->Picture(), ui::clMaroon)) << "a pick is drawn by the idle pass";
    IdlePass();
    EXPECT_EQ(PickedWrong(204), 0);
    EXPECT_FALSE(ui::Visible(ed.Window().Frames.PaintBoxSelection));
    // What the user sees in the Selection box at PaintBoxSelection's place.
    const QImage seen = ed.Window().Frames.GroupBox3->grab().toImage();
    for (int at : {0, 20, 40, 62})
        EXPECT_EQ(ui::FromQRgb(seen.pixel(65 + at, 85 + at)), Picked()->Picture().Pixel(at, at)) << at;

    ed.Menu("Round13");
    EXPECT_TRUE(AllOneColour(Picked()->Picture(), ui::clMaroon));
    IdlePass();
    EXPECT_TRUE(AllOneColour(Picked()->Picture(), ui::clMaroon));
}

// A pick naming no record inside the image shows one fixed colour instead of reading past it.
TEST_F(BlockPickerIdle, APickOutsideTheImageShowsOneColour) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    for (const char* pick : {"262160", "2147483647"}) {
        S().SelectionText = pick;
        IdlePass();
        EXPECT_EQ(PickedWrong(-1), 0) << pick;
    }
}

TEST_F(BlockPickerIdle, FollowsTheImageAndTheSubPalette) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round83");
    ed.Click("PaintBox86");
    IdlePass();
    EXPECT_EQ(BoxWrong(134), 0);

    // An edit of a block record, as the block page makes it.
    S().RomImage[0x4D1E + 4 * 134 + 3] ^= 0x5A;
    IdlePass();
    EXPECT_EQ(BoxWrong(134), 0);
    EXPECT_EQ(PickedWrong(0x4D1E + 4 * 134), 0);

    ed.Click("Panel8");
    IdlePass();
    EXPECT_EQ(S().PreviewPalette, 1);
    EXPECT_EQ(BoxWrong(0), 0);
    EXPECT_EQ(BoxWrong(134), 0);
    EXPECT_EQ(PickedWrong(0x4D1E + 4 * 134), 0);
}

TEST_F(BlockPickerIdle, RepaintsOnlyWhatChanged) {
    ed.LoadImage(ImageWithColumns());
    ed.Menu("Round13");
    PaintCounter box0(Box(0)), box1(Box(1)), picked(Picked());
    ed.Click("PaintBox01");
    IdlePass();
    EXPECT_GT(box0.count, 0);
    EXPECT_GT(picked.count, 0);

    box0.count = box1.count = picked.count = 0;
    IdlePass();
    EXPECT_EQ(box0.count + box1.count + picked.count, 0) << "a pass that changes no pixel repaints nothing";

    // A cell edit writes a column record, which no box shows; the picked block's record changes.
    ed.Click("ColPan01_Img01");
    S().RomImage[0x10 + 4 * 1] ^= 0xFF;
    IdlePass();
    EXPECT_EQ(box0.count, 0);
    EXPECT_GT(box1.count, 0);
    EXPECT_GT(picked.count, 0);
    EXPECT_EQ(BoxWrong(1), 0);
    EXPECT_EQ(PickedWrong(0x14), 0);
}

// An idle pass that finds nothing changed draws nothing, so whatever changes what the chooser
// shows must be drawn on the next pass, however it was made: bytes changed straight in the
// image, an edit on another page, a load, and pictures that others cleared or painted over.
TEST_F(BlockPickerIdle, DrawsAnyChangeMadeBehindThePagesBack) {
    constexpr int kTable = 0x4D1E, kTiles = 0x27010, kPalette = 0x1B048, kPick = kTable + 4 * 134;
    const rom::RomImage first = ImageWithColumns();
    rom::RomImage second = first;
    second[kTable + 4 * 60] ^= 0x33;
    second[kTiles + 16 * second[kTable] + 5] ^= 0xFF;
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a byte of a block record", [&] { S().RomImage[kTable + 4 * 7 + 2] ^= 0x5A; }},
        {"a byte of a tile the first box shows", [&] { S().RomImage[kTiles + 16 * S().RomImage[kTable] + 3] ^= 0xFF; }},
        {"a byte of the picked block's record", [&] { S().RomImage[kPick + 1] ^= 0x0F; }},
        {"a colour of the palette set", [&] { S().RomImage[kPalette + 2] = (S().RomImage[kPalette + 2] + 1) % 64; }},
        {"a tile placed on the block page",
         [&] {
             ed.Menu("Round82");
             ed.Click("Image05");
             ed.Click("Image04_01");
             ed.Menu("Round83");
             ed.Click("PaintBox86");
         }},
        // The page opens afresh on the new image, without a pick: the same block is picked again.
        {"a load of another image",
         [&] {
             ed.LoadImage(second);
             ed.Click("PaintBox86");
         }},
        {"the Selection box repainted", [&] { ed.Window().Frames.GroupBox3->Repaint(); }},
        {"a box painted over", [&] {
             ui::TCanvas& c = Box(9)->Canvas();
             c.BrushColor = ui::clWhite;
             c.FillRect({10, 10, 20, 20});
         }},
    };
    ed.LoadImage(first);
    ed.Menu("Round83");
    ed.Click("PaintBox86");
    IdlePass();
    for (const Change& change : changes) {
        change.make();
        int wrong = PickedWrong(kPick);
        for (int k = 0; k < 135; ++k) wrong += BoxWrong(k);
        ASSERT_GT(wrong, 0) << change.what << " changes what the chooser is to show";
        IdlePass();
        for (int k = 0; k < 135; ++k) ASSERT_EQ(BoxWrong(k), 0) << change.what << ", box " << k;
        EXPECT_EQ(PickedWrong(kPick), 0) << change.what;
    }
}

TEST_F(BlockPickerIdle, DoesNothingOffTheColumnPage) {
    ed.LoadImage(ImageWithColumns());
    IdlePass();
    EXPECT_TRUE(Box(0)->Picture().Empty()) << "no page open";

    ed.Menu("Round83");
    IdlePass();
    ed.Menu("Round84");  // a level page
    PaintCounter box0(Box(0));
    const rom::RomImage drawnFrom = S().RomImage;
    S().RomImage[0x4D1E] ^= 0xFF;
    IdlePass();
    EXPECT_EQ(box0.count, 0);
    EXPECT_EQ(BlockMismatches(Box(0)->Picture(), drawnFrom, 0x4D1E, {0x27010, 0x1B048, 0}, kBoxQuadrants), 0);
}

}  // namespace
