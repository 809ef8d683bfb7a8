#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include <QMenuBar>
#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "support/Driver.h"
#include "support/SyntheticRom.h"

using namespace testing_support;

TEST(MainWindow, StartsWithItsFrameAndState) {
    Editor ed;
    EXPECT_EQ(ed.Window().windowTitle().toStdString(), "Drovnik 2.0");
    const gfx::EditorState& s = ed.State();
    EXPECT_EQ(s.EditMode, -1);
    EXPECT_EQ(s.SelectionText, "-1");
    EXPECT_EQ(s.AreaCode, -1);
    EXPECT_EQ(s.RomLoaded, 0);
    EXPECT_EQ(s.StudentJumpTableOffset, 0x14455);
    EXPECT_EQ(s.EnemyPresetTableOffset, 0x1F60D);
    EXPECT_EQ(s.ArcMotionTableOffset, 0x16F59);
    EXPECT_EQ(s.DownMotionTableOffset, 0x16FC5);
    EXPECT_EQ(s.RomImage.size(), static_cast<std::size_t>(rom::RomSize));
    EXPECT_EQ(s.SmallFont.Color, ui::clYellow);
    EXPECT_EQ(s.LabelFont.Color, ui::clBlack);
    EXPECT_FALSE(s.ProgramFolder.empty());

    EXPECT_TRUE(ui::Visible(ed.Control("Image1")));
    for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox3"}) EXPECT_FALSE(ui::Visible(ed.Control(g))) << g;
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), "Level Arrangement");
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox2")->Caption(), "Tiles");
    EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox3")->Caption(), "Selection");
    // The start picture needs no file: it is drawn, not blank.
    auto* start = ed.Control<ui::TImage>("Image1");
    ASSERT_TRUE(start->HasPicture());
    EXPECT_NE(start->Picture().Pixel(100, 320), start->Picture().Pixel(5, 5));
    // The frames stand where the window's design puts them.
    struct Frame { const char* name; int left, top, width; bool visible; };
    const Frame frames[] = {
        {"ScrollBox2", 0, 16, 1113, true}, {"ScrollBox3", 0, 8, 1113, false}, {"ScrollBox5", 0, 8, 1113, true},
        {"ScrollBox7", 0, 8, 1113, false}, {"ScrollBox8", 0, 8, 1113, true}, {"ScrollBox10", -6, 8, 1119, true},
        {"ScrollBox11", 0, 8, 1113, true}, {"ScrollBox1", 0, 16, 905, true}, {"ScrollBox4", 0, 16, 905, true},
        {"ScrollBox6", 0, 16, 905, true}, {"ScrollBox9", 520, 88, 353, true},
    };
    for (const Frame& f : frames) {
        QWidget* w = ed.Control(f.name);
        EXPECT_EQ(w->x(), f.left) << f.name;
        EXPECT_EQ(w->y(), f.top) << f.name;
        EXPECT_EQ(w->width(), f.width) << f.name;
        EXPECT_EQ(ui::Visible(w), f.visible) << f.name;
    }
}

TEST(MainWindow, LayoutFollowsTheHeightOnly) {
    Editor ed;
    struct Case { int height; int top2; int frames1; int frames2; };
    const Case cases[] = {{807, 523, 508, 202}, {600, 316, 301, 202}, {900, 616, 601, 202}};
    for (const Case& c : cases) {
        ed.Window().resize(1133, c.height);
        ed.Window().FormResize();
        EXPECT_EQ(ed.Control("GroupBox2")->y(), c.top2);
        EXPECT_EQ(ed.Control("GroupBox3")->y(), c.top2);
        EXPECT_EQ(ed.Control("GroupBox1")->height(), c.top2);
        EXPECT_EQ(ed.Control("GroupBox2")->height(), 217);
        for (const char* f : {"ScrollBox2", "ScrollBox3", "ScrollBox5", "ScrollBox7", "ScrollBox8"})
            EXPECT_EQ(ed.Control(f)->height(), c.frames1) << f << " at " << c.height;
        for (const char* f : {"ScrollBox1", "ScrollBox4", "ScrollBox6"})
            EXPECT_EQ(ed.Control(f)->height(), c.frames2) << f;
        EXPECT_EQ(ed.Control("ScrollBox10")->height(), 513);
        EXPECT_EQ(ed.Control("ScrollBox11")->height(), 521);
        EXPECT_EQ(ed.Control("ScrollBox9")->height(), 417);
    }
    // A change of width alone moves nothing.
    ed.Window().resize(1133, 807);
    const QRect before = ed.Control("GroupBox2")->geometry();
    ed.Window().resize(900, 807);
    EXPECT_EQ(ed.Control("GroupBox2")->geometry(), before);
    EXPECT_EQ(ed.Control("GroupBox1")->width(), 1113);
}

TEST(MainWindow, MenuHoldsEveryEntryWithItsCaption) {
    Editor ed;
    QMenuBar* bar = ed.Window().menuBar();
    QStringList top;
    for (QAction* a : bar->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"Files", "Change Levels", "Change Column Arrangements", "Change Block Arrangements",
                                "Change Palette Arrangements", "Alter Doorways", "Sprite Workshop", "Brask's Lab",
                                "Enemies", "Change Static Screen"}));
    struct Sub { const char* menu; int count; const char* first; const char* last; };
    const Sub subs[] = {
        {"ChangeLevels1", 37, "Round 1", "Final Room"},
        {"ChangeColumnArrangements1", 16, "Round 1", "Round 8 - Rooms"},
        {"ChangeBlockArrangements1", 16, "Round 1", "Round 8 - Rooms"},
        {"ChangePalletteArrangements1", 22, "Round 1", "Game Over"},
        {"ChangeStaticScreen1", 18, "Title Screen", "Game Over"},
    };
    for (const Sub& s : subs) {
        auto* m = ed.Window().findChild<QMenu*>(s.menu);
        ASSERT_NE(m, nullptr) << s.menu;
        ASSERT_EQ(m->actions().size(), s.count) << s.menu;
        EXPECT_EQ(m->actions().front()->text().toStdString(), s.first);
        EXPECT_EQ(m->actions().back()->text().toStdString(), s.last);
    }
    for (const char* name : {"Round12", "Round85", "PharoahRoom1", "Riund2Rooms1", "Round1AfterChange1",
                             "AlterDoorways1", "SpriteWorkshop1", "BrasksLab1", "Enemies1", "Ending81", "GameOver2"})
        EXPECT_NE(ed.Window().findChild<QAction*>(name), nullptr) << name;
}

// Every page entry does nothing before a complete load; afterwards it follows the page rule.
TEST(MainWindow, PageRuleBeforeAndAfterLoad) {
    Editor ed;
    for (const app::MenuEntry& e : app::MenuEntries) {
        ed.Menu(e.name);
        ASSERT_EQ(ed.State().EditMode, -1) << e.name;
    }
    EXPECT_TRUE(ui::Visible(ed.Control("Image1")));
    EXPECT_FALSE(ui::Visible(ed.Control("GroupBox1")));

    ed.LoadImage(MakeSyntheticRom());
    struct Case { const char* item; int mode; int area; const char* caption1; const char* caption2; std::vector<int> frames; };
    const std::vector<Case> cases = {
        {"Round12", 2, 2, "Level Data", "Columns", {3, 6}},
        {"FinalRoom1", 2, 68, "Level Data", "Columns", {3, 6}},
        {"Round14", 4, 15, "Pallettes", "", {5, 1}},
        {"GameOver2", 11, 15, "Pallettes", "", {5, 1}},
        {"AlterDoorways1", 5, 2, "Doorways", "", {7}},
        {"SpriteWorkshop1", 6, 2, "Doorways", "", {8, 1}},
        {"BrasksLab1", 7, 2, "", "", {10}},
        {"Enemies1", 8, 2, "", "", {11}},
    };
    for (const Case& c : cases) {
        ed.State().SelectionText = "42";
        ui::SetVisible(ed.Control("SelectionImage"), true);
        ed.Menu(c.item);
        EXPECT_EQ(ed.State().EditMode, c.mode) << c.item;
        EXPECT_EQ(ed.State().AreaCode, c.area) << c.item;
        EXPECT_EQ(ed.State().SelectionText, "-1") << c.item;
        EXPECT_FALSE(ui::Visible(ed.Control("SelectionImage")));
        EXPECT_FALSE(ui::Visible(ed.Control("PaintBoxSelection")));
        EXPECT_FALSE(ui::Visible(ed.Control("SelectionColumn")));
        EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), c.caption1) << c.item;
        EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox2")->Caption(), c.caption2) << c.item;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
            const bool want = std::find(c.frames.begin(), c.frames.end(), n) != c.frames.end();
            EXPECT_EQ(ui::Visible(ed.Control("ScrollBox" + std::to_string(n))), want) << c.item << " ScrollBox" << n;
        }
        for (const char* g : {"GroupBox1", "GroupBox2", "GroupBox3"}) EXPECT_TRUE(ui::Visible(ed.Control(g)));
    }
}

TEST(RomFile, LoadsCompleteImagesOnly) {
    Editor ed;
    const rom::RomImage image = MakeSyntheticRom();
    // Short, empty or missing files load nothing and say so.
    for (std::size_t length : {std::size_t{0}, std::size_t{rom::RomSize - 1}}) {
        const std::string path = TempPath("short" + std::to_string(length) + ".nes");
        WriteFile(path, image, length);
        ed.openAnswer = path;
        ed.Menu("LoadROM2");
    }
    ed.openAnswer = TempPath("missing.nes");
    ed.Menu("LoadROM2");
    EXPECT_EQ(ed.errors.size(), 3u);
    EXPECT_EQ(ed.State().RomLoaded, 0);
    EXPECT_FALSE(ui::Visible(ed.Control("GroupBox1")));
    ed.saveAnswer = TempPath("never.nes");
    ed.Menu("SaveROM1");  // nothing loaded: no dialog, no file
    EXPECT_FALSE(std::filesystem::exists(*ed.saveAnswer));

    // A longer file loads its first bytes.
    const std::string longer = TempPath("long.nes");
    WriteFile(longer, image, rom::RomSize + 100);
    ed.openAnswer = longer;
    ed.Menu("LoadROM2");
    EXPECT_EQ(ed.State().RomLoaded, 1);
    EXPECT_EQ(ed.State().RomImage, image);
    EXPECT_TRUE(ui::Visible(ed.Control("GroupBox1")));
    EXPECT_TRUE(ui::Visible(ed.Control("GroupBox3")));
    EXPECT_FALSE(ui::Visible(ed.Control("Image1")));

    // A failed load after a good one leaves the image as it was.
    rom::RomImage other = image;
    other[0x100] ^= 0xFF;
    const std::string shortOther = TempPath("short-other.nes");
    WriteFile(shortOther, other, rom::RomSize - 10);
    ed.openAnswer = shortOther;
    ed.Menu("LoadROM2");
    EXPECT_EQ(ed.State().RomImage, image);
    EXPECT_EQ(ed.State().RomLoaded, 1);
    EXPECT_EQ(ed.errors.size(), 4u);
}

TEST(RomFile, SavesByteForByteAndNeverDamagesOnFailure) {
    Editor ed;
    rom::RomImage image = MakeSyntheticRom();
    image[3] = 0x77;  // the header is carried unchanged
    ed.LoadImage(image);
    ed.State().RomImage[0x2000] = 0xAB;  // an edit goes with the save
    image[0x2000] = 0xAB;

    const std::string out = TempPath("saved.nes");
    WriteFile(out, MakeSyntheticRom(), 5);  // an existing file is replaced without a question
    ed.saveAnswer = out;
    ed.Menu("SaveROM1");
    EXPECT_TRUE(ed.errors.empty());
    EXPECT_EQ(ReadFile(out), image);

    // A save that cannot be completed (the file size limit stops the write half way, which stops
    // root too): the old file stays whole and the failure is reported.
    const std::string kept = TempPath("kept.nes");
    WriteFile(kept, image, image.size());
    ed.State().RomImage[0x10] ^= 0xFF;
    ed.saveAnswer = kept;
    {
        struct rlimit old {};
        getrlimit(RLIMIT_FSIZE, &old);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = old;
        small.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &small);
        ed.Menu("SaveROM1");
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    EXPECT_EQ(ReadFile(kept), image);
    ASSERT_EQ(ed.errors.size(), 1u);
    // No temporary file is left behind.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(kept).parent_path()))
        files += entry.path().filename().string().rfind("kept.nes", 0) == 0;
    EXPECT_EQ(files, 1);

    ed.saveAnswer = TempPath("no-such-folder/x.nes");
    ed.Menu("SaveROM1");
    EXPECT_EQ(ed.errors.size(), 2u);
}
