/*
 * Checks the enemy side of the Enemies page: attributes, animation frames, projectiles, motion
 * tables, shot angles and preset records. A fixture patches known bytes into the image, and the
 * tests then pick or type in the lists and compare the text shown and the exact bytes changed.
 * Many lists work in pairs, where one chooses a step, frame or record and the other edits its
 * byte, so the order of picks matters. Choosing an enemy or a projectile enemy also resets some of
 * these pairs, which the later steps of a test have to allow for.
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

// Both the position in the enemy list and the index into the per-enemy arrays.
constexpr int kEyeball = 3;  // "Walking Eyeball (Round 1)"

class Enemies : public enemies_test::EnemiesPage {
protected:
    // Collision sizes take two bytes per enemy, height first, so the eyeball's 3 and 5 mean 3 tall
    // and 5 wide. In a preset record the first byte is the enemy type plus one, and the second
    // holds the row in its high nibble and the item in its low two bits: 0x04, 0x72 is type 3, row
    // 7, item 2.
    Bytes Preset() const override {
        return {
            {kEnemyLives + kEyeball, 0},
            {kEnemyCollisions + 2 * kEyeball, 3}, {kEnemyCollisions + 2 * kEyeball + 1, 5},
            {0x147C1, 0xFF}, {0x147C1 + 5, 0xFE},  // the eyeball's frames 0 and 5
            {kHeadChangerFrames, 0x22},
            {0x16C4A, 0x1E}, {0x16C4D, 0x16}, {0x16C1D, 0x03}, {0x16C02, 0x09},  // styles
            {0x16F03, 0x31}, {0x16F14, 0x44},  // first projectile frames of the witch and the constellations
            {0x16F59, 0x0C}, {0x16FC5, 0xFD},  // first steps of the motion tables
            {0x17043, 0x00}, {0x17044, 0xF9}, {0x17045, 0x07}, {0x17046, 0x08},
            {rom::PresetOffset(0), 0x04}, {rom::PresetOffset(0) + 1, 0x72},
            {rom::PresetOffset(1), 0x01}, {rom::PresetOffset(1) + 1, 0x00},
            {rom::PresetOffset(2), 0x00}, {rom::PresetOffset(2) + 1, 0x7D},
            {rom::PresetOffset(3), 0x25}, {rom::PresetOffset(321), 0x24}, {rom::PresetOffset(321) + 1, 0xF3},
        };
    }
    void Choose(int type) { Box("EnemySelection")->UserPick(type); }
};

}  // namespace

// The eyeball's bytes are first checked against offsets written out by hand, then the loop repeats
// the check for all enemies with offsets worked out from the type. Text that is only part of an
// entry, such as "100" for "100 points", must not write.
TEST_F(Enemies, AttributesOfTheChosenEnemyShowAndWriteTheirOwnByte) {
    Choose(kEyeball);
    EXPECT_EQ(Shown("EnemyLife"), "0");
    EXPECT_EQ(Shown("EnemCollisionX"), "5 Pixels Wide");
    EXPECT_EQ(Shown("EnemCollisionY"), "3 Pixels Tall");
    EXPECT_EQ(ChangesOf([&] { Pick("EnemyLife", "7"); }), (Bytes{{0x146C8, 0x07}}));
    EXPECT_EQ(ChangesOf([&] { Pick("EnemCollisionX", "9 Pixels Wide"); }), (Bytes{{0x14684, 0x09}}));
    EXPECT_EQ(ChangesOf([&] { Pick("EnemCollisionY", "9 Pixels Tall"); }), (Bytes{{0x14683, 0x09}}));
    EXPECT_EQ(ChangesOf([&] { Box("EnemyScore")->UserPick(31); }), (Bytes{{0x14641 + kEyeball, 0x1F}}));
    EXPECT_EQ(Shown("EnemyScore"), "100 points");
    EXPECT_TRUE(ChangesOf([&] {
        Box("EnemyLife")->UserType("seven");
        Box("EnemyScore")->UserType("100");
    }).empty());

    // Every enemy's lists stand on its own bytes.
    for (const enemies_test::EnemyRow& e : enemies_test::kEnemyRows) {
        SCOPED_TRACE(e.text);
        Choose(e.type);
        EXPECT_EQ(Shown("EnemySelection"), e.text);
        EXPECT_EQ(Index("EnemyLife"), Byte(0x146C5 + e.type));
        EXPECT_EQ(Index("EnemyScore"), Byte(0x14641 + e.type));
        // The width is the second byte of the pair: for type 3 this is 0x1467E + 6 = 0x14684, the
        // byte after the height.
        const int x = 0x1467E + 2 * e.type;
        const int k = (Byte(x) + 1) % 256;
        EXPECT_EQ(ChangesOf([&] { Box("EnemCollisionX")->UserPick(k); }), (Bytes{{x, k}}));
        EXPECT_EQ(Box("EnemyFrameSelect")->Count(), e.frameLength);
        // The last frame is used because a wrong start or a wrong length of the range would both
        // show up there.
        Box("EnemyFrameSelect")->UserPick(e.frameLength - 1);
        const int last = e.frameLast;
        EXPECT_EQ(Index("EnemyFrameSprite"), Byte(last));
        const int code = (Byte(last) + 1) % 256;
        EXPECT_EQ(ChangesOf([&] { Box("EnemyFrameSprite")->UserPick(code); }), (Bytes{{last, code}}));
    }
}

// 0xFF is an end mark and has its own wording, while 0xFE is still an ordinary sprite, 254. Frame
// 5 of the eyeball lies at 0x147C1 + 5 = 0x147C6.
TEST_F(Enemies, FramePairsShowTheChosenFrameAndWriteOnlyInsideTheirList) {
    Choose(kEyeball);
    EXPECT_EQ(Box("EnemyFrameSelect")->Count(), 16);
    EXPECT_EQ(Shown("EnemyFrameSprite"), "End animation early at this frame");
    Pick("EnemyFrameSelect", "5");
    EXPECT_EQ(Shown("EnemyFrameSprite"), "Sprite # 254");
    EXPECT_EQ(ChangesOf([&] { Pick("EnemyFrameSprite", "Sprite # 12"); }), (Bytes{{0x147C6, 0x0C}}));
    EXPECT_EQ(ChangesOf([&] { Pick("EnemyFrameSprite", "End animation early at this frame"); }),
              (Bytes{{0x147C6, 0xFF}}));
    // Typed text that names no frame keeps frame 5: its sprite list goes on editing that byte.
    Box("EnemyFrameSelect")->UserType("16");
    EXPECT_EQ(Shown("EnemyFrameSelect"), "5");
    EXPECT_EQ(Shown("EnemyFrameSprite"), "End animation early at this frame");
    EXPECT_EQ(ChangesOf([&] { Pick("EnemyFrameSprite", "Sprite # 12"); }), (Bytes{{0x147C6, 0x0C}}));

    // Goes from the longest frame list to the shortest, so entries left over from the Drip's 60
    // would show in the Stalagtite's 4.
    Box("EnemySelection")->UserPick(34);
    EXPECT_EQ(Box("EnemyFrameSelect")->Count(), 60);
    EXPECT_EQ(Box("EnemyFrameSelect")->Item(59), "59");
    Pick("EnemySelection", "Stalagtite (Round 3)");
    EXPECT_EQ(Box("EnemyFrameSelect")->Count(), 4);
}

// The second frame list belongs to one enemy only. It stays filled while hidden, and choosing
// another enemy puts it back on frame 0, where 0x22 reads as sprite 34. Its last frame, 15, is at
// 0x1497B, one of the bytes between the Head-Changer's own range and the Fencer's.
TEST_F(Enemies, TheHeadChangerAloneShowsItsSecondFrames) {
    for (const char* name : {"EnemyFrameSelectB", "EnemyFrameSpriteB"}) {
        EXPECT_FALSE(Shows(name));
        EXPECT_FALSE(Shows(std::string(name) + "Label"));
    }
    Pick("EnemySelection", "Head-Changer (Round 7)");
    EXPECT_TRUE(Shows("EnemyFrameSelectB"));
    EXPECT_TRUE(Shows("EnemyFrameSpriteBLabel"));
    EXPECT_EQ(Shown("EnemyFrameSelectB"), "0");
    EXPECT_EQ(Shown("EnemyFrameSpriteB"), "Sprite # 34");
    Pick("EnemyFrameSelectB", "15");
    EXPECT_EQ(ChangesOf([&] { Box("EnemyFrameSpriteB")->UserPick(9); }), (Bytes{{0x1497B, 9}}));
    Pick("EnemySelection", "Imp (Round 7)");
    EXPECT_FALSE(Shows("EnemyFrameSpriteB"));
    // Whatever enemy is chosen, the second frames stay where they are.
    EXPECT_EQ(Shown("EnemyFrameSelectB"), "0");
    EXPECT_EQ(Shown("EnemyFrameSpriteB"), "Sprite # 34");
    std::vector<int> counts;
    // Repeats enemy and projectile choices, since a list that was filled again on each choice
    // without being cleared would grow from round to round.
    for (int round = 0; round < 3; ++round) {
        Choose(round * 5);
        Box("ProjectileSelection")->UserPick(round);
        EXPECT_EQ(Box("EnemyFrameSelectB")->Count(), 16);
        EXPECT_EQ(Box("EnemyFrameSpriteB")->Count(), 256);
        EXPECT_EQ(Box("EnemyScore")->Count(), 256);
    }
}

// Style entries stand for particular byte values, not for positions: "Zigzag Down" is 0x03 and "No
// Projectile" is 0x1E. Frames of the witch start at 0x16F03, where 0x31 reads as sprite 49.
TEST_F(Enemies, ProjectileEnemiesShowTheirStyleAndFrames) {
    Pick("ProjectileSelection", "Witch (Round 8)");
    EXPECT_EQ(S().EnemyFieldOffsets[5], 0x16C4A);
    EXPECT_EQ(Box("ProjectileFrameSelect")->Count(), 16);
    EXPECT_EQ(Shown("ProjectileStyle"), "No Projectile");
    EXPECT_EQ(Shown("ProjectileFrameSprite"), "Sprite # 49");
    EXPECT_EQ(ChangesOf([&] { Pick("ProjectileStyle", "Zigzag Down"); }), (Bytes{{0x16C4A, 0x03}}));
    EXPECT_EQ(ChangesOf([&] { Pick("ProjectileStyle", "No Projectile"); }), (Bytes{{0x16C4A, 0x1E}}));
    EXPECT_TRUE(ChangesOf([&] { Box("ProjectileStyle")->UserType("Arc "); }).empty());

    Pick("ProjectileSelection", "Constellation(A) (Round 8)");
    EXPECT_EQ(Shown("ProjectileStyle"), "Floating Clone Projectile");
    Pick("ProjectileFrameSelect", "7");
    EXPECT_EQ(ChangesOf([&] { Pick("ProjectileFrameSprite", "Sprite # 5"); }), (Bytes{{0x16F1B, 5}}));
    // The constellations share one frame range, so frame 7, changed for A at 0x16F14 + 7 =
    // 0x16F1B, must show the same sprite for C.
    Pick("ProjectileSelection", "Constellation(C) (Round 8)");
    EXPECT_EQ(Shown("ProjectileFrameSprite"), "Sprite # 68");
    Pick("ProjectileFrameSelect", "7");
    EXPECT_EQ(Shown("ProjectileFrameSprite"), "Sprite # 5");

    // Chosen before the Alligator so that a valid style is on show when the unmatched byte 0x09 is
    // read.
    Pick("ProjectileSelection", "Walking Scorpion (Round 4)");
    EXPECT_EQ(Shown("ProjectileStyle"), "Zigzag Down");
    // A style byte no entry stands for shows no entry, not the style shown before.
    Pick("ProjectileSelection", "Alligator (Round 2)");
    EXPECT_EQ(Index("ProjectileStyle"), -1);
    EXPECT_EQ(Shown("ProjectileStyle"), "");
    Pick("ProjectileSelection", "Drip (Round 2)");
    EXPECT_EQ(Box("ProjectileFrameSelect")->Count(), 6);
    Pick("ProjectileFrameSelect", "5");
    EXPECT_EQ(ChangesOf([&] { Box("ProjectileFrameSprite")->UserPick(255); }), (Bytes{{0x16F44, 0xFF}}));
}

// A projectile choice puts both frame selections back on 0 and drops the chosen preset, so later
// edits in the preset lists have no record to write to. The enemy chosen earlier and its field
// offsets must stay as they are.
TEST_F(Enemies, ChoosingAProjectileEnemyResetsTheFramesAndThePresetButKeepsTheEnemy) {
    Choose(kEyeball);
    Pick("EnemyFrameSelect", "5");
    Pick("Presets", "1");
    Pick("ProjectileSelection", "Pod (Round 2)");
    EXPECT_EQ(Shown("EnemySelection"), "Walking Eyeball (Round 1)");
    EXPECT_EQ(S().EnemyFieldOffsets[0], 0x146C8);
    EXPECT_EQ(Shown("EnemyFrameSelect"), "0");
    EXPECT_EQ(Shown("EnemyFrameSelectB"), "0");
    EXPECT_EQ(Index("Presets"), -1);
    EXPECT_EQ(Index("PresetsY"), -1);
    EXPECT_EQ(Shown("PresetsType"), "Human-Headed Dog (Round 1)");
}

// The two tables lie back to back: 108 steps from 0x16F59 end at 0x16FC4, and 126 steps from
// 0x16FC5 end at 0x17042, just before the first shot angle. A step too far would overwrite the
// neighbouring data, so the last steps are the ones edited. Values are shown unsigned, 0xFD as
// 253.
TEST_F(Enemies, MotionTablesAreEditedStepByStep) {
    EXPECT_EQ(Box("ArcPTime")->Count(), 108);
    EXPECT_EQ(Box("DownPTime")->Count(), 126);
    EXPECT_EQ(Shown("ArcPTime"), "0");
    EXPECT_EQ(Shown("ArcPAdjust"), "12 pixels");
    EXPECT_EQ(Shown("DownPAdjust"), "253 pixels");
    Pick("ArcPTime", "107");
    EXPECT_EQ(ChangesOf([&] { Pick("ArcPAdjust", "3 pixels"); }), (Bytes{{0x16FC4, 0x03}}));
    Pick("DownPTime", "125");
    EXPECT_EQ(ChangesOf([&] { Pick("DownPAdjust", "1 pixels"); }), (Bytes{{0x17042, 0x01}}));
    // Typed text that names no step keeps step 125: its value list goes on editing that byte.
    Box("DownPTime")->UserType("126");
    EXPECT_EQ(Shown("DownPTime"), "125");
    EXPECT_EQ(Shown("DownPAdjust"), "1 pixels");
    EXPECT_EQ(ChangesOf([&] { Pick("DownPAdjust", "3 pixels"); }), (Bytes{{0x17042, 0x03}}));
    // Any choice of enemy puts both tables back on their first step.
    Choose(7);
    EXPECT_EQ(Shown("ArcPTime"), "0");
    EXPECT_EQ(Shown("DownPTime"), "0");
    EXPECT_EQ(Shown("DownPAdjust"), "253 pixels");
}

// The list position is the byte itself, and a few values carry a remark in their text. Since an
// entry is matched by its whole text, typing "8" names nothing in AngleD: that entry reads "8 45
// degree right (approx)".
TEST_F(Enemies, ShotAnglesShowTheirRemarksAndWriteTheirByte) {
    EXPECT_EQ(Shown("AngleA"), "0 straight down");
    EXPECT_EQ(Shown("AngleB"), "249 45 degree left (approx)");
    EXPECT_EQ(Shown("AngleC"), "7");
    EXPECT_EQ(Shown("AngleD"), "8 45 degree right (approx)");
    EXPECT_EQ(ChangesOf([&] { Pick("AngleC", "250"); }), (Bytes{{0x17045, 250}}));
    EXPECT_EQ(ChangesOf([&] { Pick("AngleA", "8 45 degree right (approx)"); }), (Bytes{{0x17043, 8}}));
    EXPECT_TRUE(ChangesOf([&] { Box("AngleD")->UserType("8"); }).empty());
}

TEST_F(Enemies, PresetsShowTheirRecordAndWriteItsTwoBytes) {
    EXPECT_EQ(Box("Presets")->Count(), 322);
    EXPECT_EQ(Box("PresetsY")->Count(), 16);
    EXPECT_EQ(Box("PresetsType")->Count(), 36);
    EXPECT_EQ(Box("PresetsItem")->Item(3), "?");
    // Until a preset is chosen, nothing is written.
    EXPECT_TRUE(ChangesOf([&] {
        Box("PresetsType")->UserPick(3);
        Box("PresetsY")->UserPick(3);
        Box("PresetsItem")->UserPick(3);
    }).empty());

    // From here each edit builds on the one before. The second byte starts as 0x72 and goes to
    // 0x73, 0x33 and 0x30, each pick replacing its own part and keeping the other. In the first
    // byte, type 0 is written as 0x01 and type 35 as 0x24.
    Pick("Presets", "0");
    EXPECT_EQ(Shown("PresetsType"), "Walking Eyeball (Round 1)");
    EXPECT_EQ(Shown("PresetsY"), "7");
    EXPECT_EQ(Shown("PresetsItem"), "Pill");
    const int r = rom::PresetOffset(0);
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsItem", "?"); }), (Bytes{{r + 1, 0x73}}));
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsY", "3"); }), (Bytes{{r + 1, 0x33}}));
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsItem", "No Item"); }), (Bytes{{r + 1, 0x30}}));
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsType", "Human-Headed Dog (Round 1)"); }), (Bytes{{r, 0x01}}));
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsType", "Moving Block (Round 4)"); }), (Bytes{{r, 0x24}}));
    // A field whose list has typed text keeps its part of the byte.
    Box("PresetsY")->UserType("3x");
    EXPECT_TRUE(ChangesOf([&] { Box("PresetsY")->UserType("3y"); }).empty());
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsItem", "Heart"); }), (Bytes{{r + 1, 0x31}}));
    EXPECT_TRUE(ChangesOf([&] { Box("PresetsType")->UserType("Dog"); }).empty());

    Pick("Presets", "1");
    EXPECT_EQ(Shown("PresetsType"), "Human-Headed Dog (Round 1)");
    EXPECT_EQ(Shown("PresetsY"), "0");
    EXPECT_EQ(Shown("PresetsItem"), "No Item");
    Pick("Presets", "2");  // byte 1 0x7D: row 7, a heart, two bits not shown
    EXPECT_EQ(Index("PresetsType"), -1);
    EXPECT_EQ(Shown("PresetsY"), "7");
    EXPECT_EQ(Shown("PresetsItem"), "Heart");
    // Writing builds the byte from the row and the item alone, so the two bits between them are
    // cleared: 0x7D becomes 0x72, not 0x7E.
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsItem", "Pill"); }), (Bytes{{rom::PresetOffset(2) + 1, 0x72}}));
    // The first byte 0x25 would be type 36, one past the last entry, and so shows none, just like
    // the 0x00 of preset 2.
    Pick("Presets", "3");
    EXPECT_EQ(Index("PresetsType"), -1);
    Pick("Presets", "321");
    EXPECT_EQ(Shown("PresetsType"), "Moving Block (Round 4)");
    EXPECT_EQ(Shown("PresetsY"), "15");
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsY", "0"); }), (Bytes{{0x1F890, 0x03}}));
    // Typed text in the preset list that names no preset keeps preset 321.
    Box("Presets")->UserType("322");
    EXPECT_EQ(Shown("Presets"), "321");
    EXPECT_EQ(ChangesOf([&] { Pick("PresetsY", "15"); }), (Bytes{{0x1F890, 0xF3}}));
    // Opening the page again drops the chosen preset, although the list keeps its 322 entries.
    ed.Menu("Enemies1");
    EXPECT_EQ(Box("Presets")->Count(), 322);
    EXPECT_EQ(Index("Presets"), -1);
}
