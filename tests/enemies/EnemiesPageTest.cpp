/*
 * Checks the Enemies page as a whole: what opening it does to the editor's state, how its lists
 * are laid out, and what survives reopening, loading another image or typing. Apart from the first
 * test, which needs an editor with no image, the tests start with the page already open. They look
 * at the lists, at the field offsets kept in the editor state, and at the image bytes, because a
 * list can look right while it points at the wrong byte.
 */
#include <string>
#include <vector>

#include <QRect>
#include <gtest/gtest.h>

#include "PageFixture.h"
#include "enemies/BossHalf.h"
#include "enemies/EnemyHalf.h"

using enemies_test::Bytes;
using enemies_test::Changes;
using enemies_test::ImageWith;

namespace {

// Adds no bytes of its own, so tests here start from the plain test image.
class PageEntry : public enemies_test::EnemiesPage {};

// Every list of the two halves by name: the field rows, the fixed lists and the bound lists.
std::vector<std::string> ListNames() {
    std::vector<std::string> names = {"BossSelection", "EnemySelection", "ProjectileSelection",
                                      "Presets",       "PresetsType",    "PresetsY",
                                      "PresetsItem"};
    // Taking the names from the page's own rows means a list added there is covered by the layout
    // and reopening tests without a change here.
    for (auto rows : {enemies::BossHalf::Rows(), enemies::EnemyHalf::EnemyRows(), enemies::EnemyHalf::ProjectileRows()})
        for (const rom::ChoiceList& r : rows) names.emplace_back(r.name);
    for (auto rows : {enemies::EnemyHalf::MotionRows(), enemies::BossHalf::HackRows()})
        for (const rom::ChoiceList& l : rows) names.emplace_back(l.name);
    return names;
}

}  // namespace

// Uses a bare editor, because the fixture would already have opened the page. The area code and
// selection text get values that opening would replace with 2 and "-1", so an entry that stops too
// late is noticed. The missing child shows that the lists were not even built.
TEST(EnemiesEntry, DoesNothingBeforeAnImageIsLoaded) {
    testing_support::Editor ed;
    ed.State().AreaCode = 5;
    ed.State().SelectionText = "12";
    ed.Menu("Enemies1");
    EXPECT_EQ(ed.State().EditMode, -1);
    EXPECT_EQ(ed.State().AreaCode, 5);
    EXPECT_EQ(ed.State().SelectionText, "12");
    EXPECT_FALSE(ui::Visible(ed.Window().Frames.GroupBox1));
    EXPECT_EQ(ed.Window().findChild<QObject*>("BossSelection"), nullptr);
}

TEST_F(PageEntry, ShowsThePageAloneOnTheFirstBossAndEnemyAndWritesNothing) {
    const auto& f = ed.Window().Frames;
    EXPECT_EQ(S().EditMode, 8);
    EXPECT_EQ(S().AreaCode, 2);
    EXPECT_EQ(S().SelectionText, "-1");
    EXPECT_EQ(f.GroupBox1->Caption(), "");
    EXPECT_EQ(f.GroupBox2->Caption(), "");
    EXPECT_TRUE(ui::Visible(f.GroupBox3));
    EXPECT_FALSE(ui::Visible(f.SelectionImage));
    EXPECT_EQ(f.SelectionImage->size(), QSize(32, 32));
    EXPECT_FALSE(ui::Visible(f.PaintBoxSelection));
    // Of all the top frames, only scroll box 11, which holds the page, may be visible.
    for (int n : gfx::kTopFrames) EXPECT_EQ(ui::Visible(f.ScrollBox[static_cast<std::size_t>(n)]), n == 11) << n;
    EXPECT_EQ(Shown("BossSelection"), "Plant Boss");
    EXPECT_EQ(Shown("EnemySelection"), "Human-Headed Dog (Round 1)");
    EXPECT_EQ(Shown("ProjectileSelection"), "Possessed Student (Round 1)");
    EXPECT_EQ(S().BossFieldOffsets[0], 0x14F8A);
    EXPECT_EQ(S().EnemyFieldOffsets[0], 0x146C5);
    // Filling the lists at opening must not count as a user's edit, or the image would change
    // merely by looking at it.
    EXPECT_TRUE(Changes(ImageWith({}), S().RomImage).empty());
}

TEST_F(PageEntry, ListsStandOnThePageWithTheirCaptionsAndOverlapNothing) {
    QWidget* page = ed.Window().Frames.ScrollBox[11]->Content();
    // Gathers the rectangles of the lists and labels placed so far. Comparing each new one with
    // these covers every pair of different lists once; a label and its own list are kept apart by
    // the check that the label ends left of the list.
    std::vector<QRect> taken;
    for (const std::string& name : ListNames()) {
        SCOPED_TRACE(name);
        ui::TComboBox* box = Box(name);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), page);
        auto* label = ed.Control<ui::TLabel>(name + "Label");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->Caption().ends_with(":"));
        EXPECT_LT(label->geometry().right(), box->x());
        EXPECT_GE(label->x(), 0);
        EXPECT_LE(box->geometry().right(), 1113);
        for (const QRect& r : taken) {
            EXPECT_FALSE(r.intersects(box->geometry())) << "list over another at " << box->y();
            EXPECT_FALSE(r.intersects(label->geometry())) << "label over another at " << label->y();
        }
        taken.push_back(box->geometry());
        taken.push_back(label->geometry());
    }
    for (const char* memo : {"Memo3", "Memo4", "Memo12", "Memo13", "Memo20", "Memo22", "Memo26", "Memo27"}) {
        auto* m = ed.Control<ui::TMemo>(memo);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(ui::Color(m), ui::clMaroon) << memo;
        EXPECT_TRUE(m->isReadOnly());
        for (const QRect& r : taken) EXPECT_FALSE(r.intersects(m->geometry())) << memo;
    }
    // Nor do they lie over the hack section's controls.
    for (QWidget* other : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect r = other->geometry();
        int over = 0;
        // The lists and labels are children of the page too, so each meets its own rectangle here.
        // Skipping equal rectangles keeps a control from being reported as overlapping itself.
        for (const QRect& mine : taken) over += mine.intersects(r) && mine != r ? 1 : 0;
        EXPECT_EQ(over, 0) << other->objectName().toStdString();
    }
    EXPECT_EQ(ed.Control<ui::TMemo>("Memo13")->Text().toStdString(),
              "In my experience setting this life attribute to 0 is identical to setting it to 1.");
}

// Leaves for another page and comes back. The chosen boss and enemies must survive, the entry
// counts must not grow from a second filling, and the image must stay equal to the copy taken
// before.
TEST_F(PageEntry, OpeningAgainKeepsTheChoicesAndTheEntries) {
    Pick("BossSelection", "Cat Boss");
    Pick("EnemySelection", "Drip (Round 2)");
    Pick("ProjectileSelection", "Witch (Round 8)");
    std::vector<int> counts;
    for (const std::string& name : ListNames()) counts.push_back(Box(name)->Count());
    const rom::RomImage before = S().RomImage;
    ed.Menu("BrasksLab1");
    ed.Menu("Enemies1");
    EXPECT_EQ(S().EditMode, 8);
    EXPECT_EQ(Shown("BossSelection"), "Cat Boss");
    EXPECT_EQ(Shown("EnemySelection"), "Drip (Round 2)");
    EXPECT_EQ(Shown("ProjectileSelection"), "Witch (Round 8)");
    EXPECT_EQ(Box("EnemyFrameSelect")->Count(), 60);
    EXPECT_EQ(S().BossFieldOffsets[0], 0x14F8A + 12);
    std::vector<int> again;
    for (const std::string& name : ListNames()) again.push_back(Box(name)->Count());
    EXPECT_EQ(again, counts);
    EXPECT_EQ(S().RomImage, before);
}

// The boss chosen before the load stays chosen, but the values must come from the new image: the
// Pumpkin's life at slot 2 shows 9, and 0x21 shows as an enemy life of 33.
TEST_F(PageEntry, AnotherImageShowsItsOwnBytesAtTheNextOpening) {
    Pick("BossSelection", "Pumpkin Boss");
    ed.LoadImage(ImageWith({{0x14F8A + 2, 0x09}, {0x146C5, 0x21}, {0x14EA5, 0xF8}, {0x17043, 0x08}}));
    ed.Menu("Enemies1");
    EXPECT_EQ(Shown("BossSelection"), "Pumpkin Boss");
    EXPECT_EQ(Shown("BossLife"), "9");
    EXPECT_EQ(Shown("EnemyLife"), "33");
    EXPECT_EQ(Shown("BProA"), "Aim Fails");
    EXPECT_EQ(Shown("AngleA"), "8 45 degree right (approx)");
}

TEST_F(PageEntry, TypedTextInASelectionKeepsTheOneChosenBefore) {
    Pick("BossSelection", "Cat Boss");
    // "Cat" is only the beginning of an entry, and neither "Dog" nor the empty text is a whole
    // one, so none of them may select anything.
    const Bytes none = ChangesOf([&] {
        Box("BossSelection")->UserType("Cat");
        Box("EnemySelection")->UserType("Dog");
        Box("ProjectileSelection")->UserType("");
    });
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(S().BossFieldOffsets[0], 0x14F8A + 12);
    EXPECT_EQ(S().EnemyFieldOffsets[0], 0x146C5);
    EXPECT_EQ(S().EnemyFieldOffsets[5], 0x16BF9);
    // The lists still stand for the boss chosen before, and still write its bytes.
    EXPECT_EQ(Box("BossFrameSelect")->Count(), 6);
    const Bytes write = ChangesOf([&] { Pick("BossX", "7"); });
    EXPECT_EQ(write, (Bytes{{0x1502F + 12, 7}}));
    // Reopening must also fall back on the boss in effect, not on the text that was typed.
    ed.Menu("Enemies1");
    EXPECT_EQ(S().BossFieldOffsets[0], 0x14F8A + 12);
    // Typing a whole entry's text chooses it.
    Box("BossSelection")->UserType("Dragon Boss");
    EXPECT_EQ(S().BossFieldOffsets[0], 0x14F8A + 28);
}

// Typing is one edit, decided by the text the user leaves the list with: the entries its keys
// spell on the way choose nothing, and text that names no entry leaves the image as it was and
// the list showing the entry in effect.
TEST_F(PageEntry, TypingWritesOnlyTheEntryTheUserLeavesTheListWith) {
    struct Case {
        const char* boss;  // chosen first, when not null
        const char* list;
        const char* typed;
        Bytes written;
    };
    // Order matters for the lists used twice: the rejected text comes first and must leave the
    // byte alone, so the valid number after it still makes a visible change. 200 is written as
    // 0xC8.
    const Case cases[] = {
        {"Pumpkin Boss", "BossX", "300", {}},  // passes "3" and "30"
        {nullptr, "MinotaurQ", "2000", {}},    // passes "200"
        {nullptr, "MinotaurQ", "200", {{0x15369, 0xC8}}},
        {"Pumpkin Boss", "BossX", "30", {{0x1502F + 2, 30}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.typed);
        if (c.boss) Pick("BossSelection", c.boss);
        const std::string before = Shown(c.list);
        const Bytes changed = ChangesOf([&] {
            testing_support::TypeInto(Box(c.list), c.typed);
            // Tab moves the focus away, and leaving the list is what settles the edit. Without it
            // the typed text would still be pending when the bytes are compared.
            QTest::keyClick(Box(c.list), Qt::Key_Tab);
        });
        EXPECT_EQ(changed, c.written);
        EXPECT_FALSE(Box(c.list)->hasFocus());
        EXPECT_EQ(Shown(c.list), c.written.empty() ? before : std::string(c.typed));
    }
}
