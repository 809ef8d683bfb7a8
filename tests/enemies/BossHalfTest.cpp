/*
 * Checks the boss side of the Enemies page by driving its lists as a user would, then comparing
 * the wording shown and the image bytes that changed. A fixture patches known bytes into the
 * image; a test chooses a boss, which points the lists at that boss's bytes, and edits through
 * them. Expected writes are offset and value pairs, so a stray write elsewhere fails a test just
 * as a wrong value does. Tests start on the Plant Boss, and edits made early in a test stay in
 * effect for its later steps.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CatalogueRows.h"
#include "PageFixture.h"
#include "enemies/EnemyCatalogues.h"

using enemies_test::Bytes;
using namespace enemies;

namespace {

class Bosses : public enemies_test::EnemiesPage {
protected:
    // The tests quote what these bytes show, so a change here needs matching changes there.
    // Several values separate readings that are easy to mix up: 0x40 is plain sprite 64 for the
    // Plant, while 0x41 is sprite 1 mirrored in X for the Dead Boss, and 0x81 and 0x80 both read
    // as "Across Floor".
    Bytes Preset() const override {
        return {
            {kBossLives + 6, 5},      // fast food bosses: shows "4"
            {kBossLives + 14, 0},     // Slowpoke: shows "-1"
            {kBossLives + 2, 5},      // Pumpkin: shows "5"
            {kBossLives + 16, 0x03},  // Zombie: no entry
            {kBossAnimations + 0, 0x47},
            {0x150B2, 0x40},          // Plant frame 0
            {0x150B6, 0xFF},          // Dead boss frame 0
            {0x150C1, 0x41},          // Dead boss frame 11
            {0x15BFC, 0x81}, {0x15BFD, 0x80},  // Plant's two projectile behaviours
            {0x15C5E, 0x11},          // Cat's projectile, frame 2
            {kBossScoreCodes + 0, 0x2E},
            {0x14EA5, 0x1F}, {0x15963, 0x00},  // BProA "Hang In The Air"; BProB no entry
        };
    }
    // Goes through the selection list itself, so a call also makes the page reload the boss's
    // lists from the image. Tests use this to see bytes that were changed behind the page.
    void Choose(const std::string& boss) { Pick("BossSelection", boss); }
};

}  // namespace

// The entry index equals the stored byte, but the first entry differs by boss. A list starting at
// "-1" shows byte 5 as "4"; one starting at "0" shows it as "5". The Zombie has only two entries,
// and its byte 3 matches neither, so the text is empty.
TEST_F(Bosses, LifeIsWordedAsEachBossCountsIt) {
    const struct {
        const char* boss;
        int count;
        const char* first;
        const char* shown;
    } cases[] = {
        {"Fast Food Bosses (all 3 are the same)", 256, "-1", "4"},
        {"Slowpoke Boss", 256, "-1", "-1"},
        {"Pumpkin Boss", 256, "0", "5"},
        {"Zombie Boss", 2, "Kill in 1 hit", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        Choose(c.boss);
        EXPECT_EQ(Box("BossLife")->Count(), c.count);
        EXPECT_EQ(Box("BossLife")->Item(0), c.first);
        EXPECT_EQ(Shown("BossLife"), c.shown);
    }
    // Relies on the loop having ended on the Zombie Boss, whose two-entry list is still loaded.
    EXPECT_EQ(Box("BossLife")->Item(1), "Wait till music is over");
    Choose("Pumpkin Boss");
    EXPECT_EQ(Box("BossLife")->Item(255), "255");
}

// For Slowpoke the entry "4" is written as 5, its position in a list that starts at "-1". The
// Zombie's two entries stand for 0x00 and 0xFF instead of their positions 0 and 1.
TEST_F(Bosses, LifeWritesTheEntryIndexAndTheZombieItsTwoBytes) {
    Choose("Slowpoke Boss");
    EXPECT_EQ(ChangesOf([&] { Pick("BossLife", "4"); }), (Bytes{{kBossLives + 14, 5}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BossLife", "-1"); }), (Bytes{{kBossLives + 14, 0}}));
    Choose("Zombie Boss");
    EXPECT_EQ(ChangesOf([&] { Pick("BossLife", "Kill in 1 hit"); }), (Bytes{{0x14F9A, 0x00}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BossLife", "Wait till music is over"); }), (Bytes{{0x14F9A, 0xFF}}));
    // Typed text that names no entry writes nothing.
    EXPECT_TRUE(ChangesOf([&] { Box("BossLife")->UserType("Kill"); }).empty());
    // Choosing the boss again reloads the list from the image, which shows that 0xFF reads back as
    // the entry that wrote it.
    Choose("Zombie Boss");
    EXPECT_EQ(Shown("BossLife"), "Wait till music is over");
    // SetByte changes the image without the page knowing, so the boss has to be chosen again
    // before the list can show the new byte.
    SetByte(0x14F9A, 0x00);
    Choose("Zombie Boss");
    EXPECT_EQ(Shown("BossLife"), "Kill in 1 hit");
}

// One byte holds two lists, the first in the high nibble and the second in the low one. The preset
// 0x47 shows 4 frames and timing entry 7; "Still" clears the low nibble to give 0x40, and 2 frames
// then give 0x20. The speeds work alike: 1 and 15 make 0x1F.
TEST_F(Bosses, NibblePairsComposeTheirByteFromBothLists) {
    EXPECT_EQ(Shown("BossFrames"), "4");
    EXPECT_EQ(Shown("BossTiming"), "Very Fast");
    EXPECT_EQ(Box("BossTiming")->Count(), 16);
    EXPECT_EQ(Box("BossTiming")->Item(15), "Runs Together..");
    EXPECT_EQ(ChangesOf([&] { Pick("BossTiming", "Still"); }), (Bytes{{kBossAnimations, 0x40}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BossFrames", "2"); }), (Bytes{{kBossAnimations, 0x20}}));
    Choose("Cat Boss");
    Pick("BossSpeed1", "1");
    Pick("BossSpeed2", "15");
    EXPECT_EQ(Byte(kBossSpeeds + 12), 0x1F);
    // A partner with typed text keeps its nibble of the byte.
    Box("BossSpeed2")->UserType("x");
    EXPECT_EQ(ChangesOf([&] { Pick("BossSpeed1", "3"); }), (Bytes{{kBossSpeeds + 12, 0x3F}}));
    EXPECT_TRUE(ChangesOf([&] { Box("BossSpeed1")->UserType("y"); }).empty());
}

// Each of these fields is an array with one byte per boss, so a boss's byte lies at slot 0's
// offset plus its slot. Walking all bosses and fields catches a wrong base as well as a wrong
// slot.
TEST_F(Bosses, EveryPlainListOfEveryBossWritesItsOwnByteOnly) {
    const struct {
        const char* list;
        int array;  // slot 0's byte
    } fields[] = {
        {"BossX", 0x1502F}, {"BossY", 0x1500E}, {"BossBaseSprite", 0x15092}, {"BossDamage", 0x14F48},
        {"BossDefeat", 0x14F69}, {"BossCollisionX", 0x15071}, {"BossCollisionY", 0x15050}, {"BossPoints", 0x150EE},
    };
    for (const enemies_test::BossRow& d : enemies_test::kBossRows) {
        Choose(d.text);
        EXPECT_EQ(Index("BossPoints"), Byte(d.scoreAt)) << d.text;
        for (const auto& f : fields) {
            SCOPED_TRACE(std::string(d.text) + " " + f.list);
            const int offset = f.array + d.slot;
            EXPECT_EQ(Index(f.list), Byte(offset));
            // Picking the value already stored would change nothing and leave the comparison
            // empty, so the next value is used. The modulo wraps 255 back to 0, the list's first
            // entry.
            const int k = (Byte(offset) + 1) % 256;
            EXPECT_EQ(ChangesOf([&] { Box(f.list)->UserPick(k); }), (Bytes{{offset, k}}));
        }
        // Projectile sizes are indexed by projectile entry, not by slot. Some bosses share an
        // entry: four of them use 12, so the byte at 0x15C24 + 12 is edited four times in this
        // loop. Taking the new value from the current byte keeps each of those edits a real
        // change.
        const int j = d.projectile;
        for (const auto& [list, offset] : {std::pair{"BossPXCollision", 0x15C24 + j},
                                           std::pair{"BossPYCollision", 0x15C10 + j}}) {
            SCOPED_TRACE(std::string(d.text) + " " + list);
            const int k = (Byte(offset) + 1) % 256;
            EXPECT_EQ(ChangesOf([&] { Box(list)->UserPick(k); }), (Bytes{{offset, k}}));
        }
    }
    EXPECT_EQ(Box("BossBaseSprite")->Item(7), "Boss Sprite # 7");
    EXPECT_EQ(Box("BossDamage")->Item(7), "Pallette #7");
    EXPECT_EQ(Box("BossCollisionX")->Item(7), "7 Pixels Wide");
    EXPECT_EQ(Box("BossPYCollision")->Item(7), "7 Pixels Tall");
}

// The list position is the stored code, not the number of points: 0x2E is entry 46, worded
// "1000000 points", and picking entry 31 writes 0x1F.
TEST_F(Bosses, PointsListHoldsEveryCodeAndWritesTheIndex) {
    EXPECT_EQ(Box("BossPoints")->Count(), 256);
    EXPECT_EQ(Index("BossPoints"), 46);
    EXPECT_EQ(Shown("BossPoints"), "1000000 points");
    EXPECT_EQ(ChangesOf([&] { Box("BossPoints")->UserPick(31); }), (Bytes{{kBossScoreCodes, 0x1F}}));
    EXPECT_EQ(Shown("BossPoints"), "100 points");
}

// The first list picks a frame, the second edits that frame's byte. For the Dead Boss the low six
// bits are the sprite, bit 6 mirrors in X and bit 7 in Y: 0xFF is sprite 63 with both, 0x41 is
// sprite 1 in X, and sprite 3 in Y is written as 0x83. Frame 11 lies at 0x150B6 + 11 = 0x150C1.
TEST_F(Bosses, FramePairShowsAndWritesInsideTheBossFrameList) {
    Choose("Dead Boss");
    EXPECT_EQ(Box("BossFrameSelect")->Count(), 12);
    EXPECT_EQ(Shown("BossFrameSelect"), "0");
    EXPECT_EQ(Shown("BossFrameSprite"), "Sprite # 63 X/Y Mirrored");
    Pick("BossFrameSelect", "11");
    EXPECT_EQ(Shown("BossFrameSprite"), "Sprite # 1 X Mirrored");
    EXPECT_EQ(ChangesOf([&] { Pick("BossFrameSprite", "Sprite # 3 Y Mirrored"); }), (Bytes{{0x150C1, 0x83}}));
    // Typed text that names no frame keeps frame 11: its sprite list goes on editing that byte.
    Box("BossFrameSelect")->UserType("12");
    EXPECT_EQ(Shown("BossFrameSelect"), "11");
    EXPECT_EQ(Shown("BossFrameSprite"), "Sprite # 3 Y Mirrored");
    // The byte already holds 0x83, so it is first moved to another value; otherwise the next pick
    // would change nothing and prove nothing.
    EXPECT_EQ(ChangesOf([&] { Pick("BossFrameSprite", "Sprite # 1 X Mirrored"); }).size(), 1u);
    EXPECT_EQ(ChangesOf([&] { Pick("BossFrameSprite", "Sprite # 3 Y Mirrored"); }), (Bytes{{0x150C1, 0x83}}));

    Choose("Plant Boss");
    // The Plant's 0x40 reads as a plain sprite number here, although the same bit means mirrored
    // in X for the Dead Boss.
    EXPECT_EQ(Shown("BossFrameSprite"), "Sprite # 64");
    for (const char* single : {"Dragon Boss", "Final Boss"}) {
        Choose(single);
        ASSERT_EQ(Box("BossFrameSelect")->Count(), 1) << single;
        EXPECT_EQ(Box("BossFrameSelect")->Item(0), "0");
    }
    // Medusa has no frame list, so the frame selection is empty and the sprite list is hidden.
    // Even a pick forced on the hidden list must not write, since no frame byte belongs to it.
    // Choosing the Cat afterwards brings the sprite list back with its 256 entries.
    Choose("Medusa Boss");
    EXPECT_EQ(Box("BossFrameSelect")->Count(), 0);
    EXPECT_FALSE(Shows("BossFrameSprite"));
    EXPECT_TRUE(ChangesOf([&] { Box("BossFrameSprite")->UserPick(5); }).empty());
    Choose("Cat Boss");
    EXPECT_TRUE(Shows("BossFrameSprite"));
    EXPECT_EQ(Box("BossFrameSprite")->Count(), 256);
}

TEST_F(Bosses, TheDeadBossAloneShowsItsNote) {
    EXPECT_FALSE(Shows("Memo3"));
    Choose("Dead Boss");
    EXPECT_TRUE(Shows("Memo3"));
    Choose("Medusa Boss");
    EXPECT_FALSE(Shows("Memo3"));
}

// The second set of lists works on the boss's second projectile entry: 1 for the Plant, 19 for the
// Final Boss. Sizes take one byte per entry, and sprites take four, so frame 3 of entry 1 is at
// 0x15C38 + 4 + 3 = 0x15C3F.
TEST_F(Bosses, PlantAndFinalBossEditTwoProjectilesTheOthersOne) {
    const std::vector<std::string> second = {"BossProjectile2", "BossPXCollision2", "BossPYCollision2",
                                             "BossProjectileAnim2", "BossProjectileSprite2"};
    for (const std::string& name : second) {
        EXPECT_TRUE(Shows(name)) << name;
        EXPECT_TRUE(Shows(name + "Label")) << name;
    }
    EXPECT_EQ(Shown("BossProjectile"), "Across Floor");
    EXPECT_EQ(Shown("BossProjectile2"), "Across Floor");
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectile", "Normal"); }), (Bytes{{0x15BFC, 0x01}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectile2", "Hangs In Air"); }), (Bytes{{0x15BFD, 0x00}}));
    // The preset 0x80 is also shown as "Across Floor", but picking that entry writes 0x81.
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectile2", "Across Floor"); }), (Bytes{{0x15BFD, 0x81}}));
    EXPECT_TRUE(ChangesOf([&] { Box("BossProjectile")->UserType("Floor"); }).empty());
    EXPECT_EQ(ChangesOf([&] { Box("BossPXCollision2")->UserPick(9); }), (Bytes{{0x15C25, 9}}));
    EXPECT_EQ(ChangesOf([&] { Box("BossPYCollision2")->UserPick(9); }), (Bytes{{0x15C11, 9}}));
    Pick("BossProjectileAnim2", "3");
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectileSprite2", "Sprite # 200"); }), (Bytes{{0x15C3F, 200}}));
    Pick("BossProjectileAnim", "3");
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectileSprite", "Sprite # 200"); }), (Bytes{{0x15C3B, 200}}));

    Choose("Final Boss");
    EXPECT_EQ(ChangesOf([&] { Box("BossPXCollision2")->UserPick(9); }), (Bytes{{0x15C24 + 19, 9}}));

    Choose("Cat Boss");
    for (const std::string& name : second) {
        EXPECT_FALSE(Shows(name)) << name;
        EXPECT_FALSE(Shows(name + "Label")) << name;
    }
    // The hidden lists do not reach the entries of the last boss that had them.
    EXPECT_TRUE(ChangesOf([&] {
        Box("BossProjectile2")->UserPick(0);
        Box("BossPXCollision2")->UserPick(1);
        Box("BossProjectileSprite2")->UserPick(1);
    }).empty());
    // The Cat uses projectile entry 9, so frame 2 is at 0x15C38 + 4 * 9 + 2 = 0x15C5E, where the
    // preset 0x11 reads as sprite 17.
    Pick("BossProjectileAnim", "2");
    EXPECT_EQ(Shown("BossProjectileSprite"), "Sprite # 17");
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectileSprite", "Sprite # 40"); }), (Bytes{{0x15C5E, 0x28}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BossProjectile", "Across Floor"); }), (Bytes{{0x15BFC + 9, 0x81}}));
}

// The Dead Boss and the Fast Food Bosses both use projectile entry 2, Royce and the Pharaoh both
// use 12. An edit for one must therefore show when the other is chosen.
TEST_F(Bosses, SharedProjectileEntriesShowOneBossesEditForTheOthers) {
    Choose("Dead Boss");
    Box("BossPXCollision")->UserPick(77);
    Choose("Fast Food Bosses (all 3 are the same)");
    EXPECT_EQ(Shown("BossPXCollision"), "77 Pixels Wide");
    Choose("Royce");
    Box("BossPYCollision")->UserPick(66);
    Choose("Pharaoh Boss");
    EXPECT_EQ(Shown("BossPYCollision"), "66 Pixels Tall");
}

// Filling a list again without clearing it first would double its entries. The fixed numbers at
// the end also rule out a list that was wrong from the start; 6 is the length of the Cat's frame
// list.
TEST_F(Bosses, ChoosingABossAgainKeepsEveryListsEntries) {
    std::vector<int> counts;
    auto all = [&] {
        std::vector<int> n;
        for (const char* l : {"BossLife", "BossX", "BossFrames", "BossTiming", "BossFrameSelect", "BossFrameSprite",
                              "BossPoints", "BossProjectile", "BossProjectileAnim", "BossProjectileSprite2"})
            n.push_back(Box(l)->Count());
        return n;
    };
    Choose("Cat Boss");
    counts = all();
    Choose("Cat Boss");
    EXPECT_EQ(all(), counts);
    EXPECT_EQ(counts, (std::vector<int>{256, 256, 16, 16, 6, 256, 256, 3, 4, 256}));
}

// Each entry stands for one particular byte value that has nothing to do with its position, so a
// byte can match no entry at all. BProB starts that way with 0x00, shown as index -1, and can
// still be edited from there.
TEST_F(Bosses, ProjectileHacksShowTheirEntryAndWriteItsByte) {
    EXPECT_EQ(Shown("BProA"), "Hang In The Air");
    EXPECT_EQ(Index("BProB"), -1);
    EXPECT_EQ(ChangesOf([&] { Pick("BProB", "Shots Hang in Air, Cant Be Batted"); }), (Bytes{{0x15963, 0xF0}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BProC", "Teleport You Away Every So Often"); }), (Bytes{{0x15967, 0x0E}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BProD", "Ineffectual Projectiles"); }), (Bytes{{0x1596E, 0x09}}));
    EXPECT_EQ(ChangesOf([&] { Pick("BProA", "Aim Away From Mark"); }), (Bytes{{0x14EA5, 0x08}}));
    EXPECT_TRUE(ChangesOf([&] { Box("BProA")->UserType("Aim"); }).empty());
    // A byte no entry stands for shows no entry, whatever was shown before.
    SetByte(0x14EA5, 0x00);
    ed.Menu("Enemies1");
    EXPECT_EQ(Index("BProA"), -1);
    EXPECT_EQ(Shown("BProA"), "");
}
