/*
 * Pins the tables that describe bosses, enemies and projectiles in a game image, and the rules
 * that turn their bytes into list entries and back, to offsets and values written out by hand. The
 * catalogue tests walk each table, collect its frame lists as byte ranges and hand them to one
 * shared helper, which checks that they stay in bounds and do not overlap. The rule tests feed
 * single bytes and entries through the conversions in both directions. No image is loaded, and the
 * tests share only constants, so they can run in any order.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CatalogueRows.h"
#include "enemies/BossHalf.h"
#include "enemies/EnemyCatalogues.h"
#include "enemies/EnemyHalf.h"
#include "enemies/EnemyLists.h"
#include "enemies/ScoreCodes.h"
#include "gfx/EditorState.h"

using namespace enemies;

namespace {

// Both ends belong to the bank: 0x14010 is 5 * 0x4000 + 0x10, and 0x1800F is 0x4000 - 1 bytes
// further on.
constexpr int kBank5First = 0x14010;
constexpr int kBank5Last = 0x1800F;

// A run of bytes with both ends included, so a list of n bytes starting at f is {f, f + n - 1}.
struct Stretch {
    int first;
    int last;
};

// Every stretch inside [first, last], and more than `gap` bytes after the one before it; stretches
// that are one and the same (a shared list) count once.
void ExpectApartWithin(std::vector<Stretch> runs, int first, int last, int gap) {
    // The neighbour check below compares each run only with the one before it, and std::unique
    // drops only adjacent duplicates, so both depend on this order. The vector is taken by value,
    // which leaves the caller's order alone.
    std::sort(runs.begin(), runs.end(), [](Stretch a, Stretch b) { return a.first < b.first; });
    // Both ends must match for two runs to count as one list. Runs with the same start but
    // different lengths both stay and then fail the distance check.
    runs.erase(std::unique(runs.begin(), runs.end(),
                           [](Stretch a, Stretch b) { return a.first == b.first && a.last == b.last; }),
               runs.end());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_GE(runs[i].first, first) << std::hex << runs[i].first;
        EXPECT_LE(runs[i].last, last) << std::hex << runs[i].last;
        if (i > 0) {
            // With a previous run ending at 0x100, a gap of 0 accepts a start at 0x101, so runs
            // may touch, while a gap of 1 needs 0x102 or later and so leaves one free byte.
            EXPECT_GT(runs[i].first, runs[i - 1].last + gap) << std::hex << runs[i].first;
        }
    }
}

}  // namespace

TEST(ScoreCodes, EveryCodeGivesThePointsOfItsRun) {
    // The index is the score code itself, so the order of the values matters and the same points
    // may appear under several codes: 100 is given by codes 0, 31 and 50.
    const std::vector<int> first73 = {
        100, 10, 2000000, 200000, 20000, 2000, 200, 20, 3000000, 300000, 30000, 3000, 300, 30,  // 0..13
        4000000, 400000, 40000, 4000, 400, 40, 5000000, 500000, 50000, 5000, 500, 50,           // 14..25
        0,                                                                                      // 26
        1000000, 100000, 10000, 1000, 100, 10, 2000000, 200000, 20000, 2000, 200, 20,           // 27..38
        5000000, 500000, 50000, 5000, 500, 50, 0,                                               // 39..45
        1000000, 100000, 10000, 1000, 100, 10, 2000000, 200000, 20000, 2000, 200, 20,           // 46..57
        3000000, 300000, 30000, 3000, 300, 30, 4000000, 400000, 40000, 4000, 400, 40,           // 58..69
        5000000, 500000, 50000};                                                                // 70..72
    // Stops the test before the loop can index past the end of a list that came out too short.
    ASSERT_EQ(first73.size(), 73u);
    for (int c = 0; c < 73; ++c) EXPECT_EQ(ScoreCodePoints(c), first73[static_cast<std::size_t>(c)]) << c;
    for (int c = 73; c < 256; ++c) EXPECT_EQ(ScoreCodePoints(c), 9999990) << c;
    // A code outside 0..255 gives -1, which stays distinct from the real score of 0 that codes 26
    // and 45 give.
    EXPECT_EQ(ScoreCodePoints(-1), -1);
    EXPECT_EQ(ScoreCodePoints(256), -1);
    EXPECT_EQ(ScoreCodeText(0), "100 points");
    EXPECT_EQ(ScoreCodeText(45), "0 points");
    EXPECT_EQ(ScoreCodeText(46), "1000000 points");
    EXPECT_EQ(ScoreCodeText(255), "9999990 points");
}

// Above zero, the codes fall into blocks of 64 that start at 1, not at 0: (code - 1) / 64 picks
// the mirroring (none, X, Y, X/Y) and (code - 1) % 64 + 1 the sprite. So 0x40 is still plain
// sprite 64, 0x41 is sprite 1 mirrored in X, and 0xFF gives 254 / 64 = 3 and 62 + 1 = 63, sprite
// 63 mirrored both ways. Code 0 stands apart as sprite 0.
TEST(FrameCodes, NameTheSpriteAndItsMirroring) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {0x00, "Sprite # 0"},           {0x40, "Sprite # 64"},           {0x41, "Sprite # 1 X Mirrored"},
        {0x80, "Sprite # 64 X Mirrored"}, {0x81, "Sprite # 1 Y Mirrored"}, {0x83, "Sprite # 3 Y Mirrored"},
        {0xC0, "Sprite # 64 Y Mirrored"}, {0xC1, "Sprite # 1 X/Y Mirrored"}, {0xFF, "Sprite # 63 X/Y Mirrored"},
    };
    for (const auto& c : cases) EXPECT_EQ(FrameCodeText(c.code), c.text) << c.code;
}

TEST(BossCatalogue, SlotsFrameListsAndProjectilesLieWhereTheGameKeepsThem) {
    std::set<int> used;
    std::set<std::string_view> texts;
    std::vector<Stretch> frames;
    for (const BossDescriptor& d : kBossCatalogue) {
        SCOPED_TRACE(std::string(d.text));
        // insert().second is false for a value already in the set, so a slot used by two bosses
        // fails here.
        EXPECT_TRUE(used.insert(d.slot).second);
        EXPECT_TRUE(texts.insert(d.text).second);
        EXPECT_GE(d.slot, 0);
        EXPECT_LT(d.slot, 32);
        // A boss has either both a list start and a length or neither; the next line relies on
        // this when it works out the last byte.
        EXPECT_EQ(d.frameList == kNone, d.frameListLength == kNone);
        if (d.frameList != kNone) frames.push_back({d.frameList, d.frameList + d.frameListLength - 1});
        EXPECT_GE(d.projectile, 0);
        EXPECT_LT(d.projectile, kBossProjectileCount);
        // There is no lower bound here because a boss can be without a second projectile.
        EXPECT_LT(d.projectile2, kBossProjectileCount);
    }
    // The 22 slots are not consecutive, so a boss's index in the catalogue is not its slot: index
    // 3 is slot 4.
    EXPECT_EQ(used, (std::set<int>{0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 20, 24, 25, 26, 28, 29, 30, 31}));
    ExpectApartWithin(frames, kBossFrameListsFirst, kBossFrameListsLast, 0);
    // The 33rd byte of each array belongs to no boss; that of the last one is the first frame byte.
    EXPECT_EQ(kBossBaseSprites + kBossArraySize - 1, kBossFrameListsFirst);
    // Slots 0..31 need 32 score bytes, which puts the first at 0x150EE.
    EXPECT_EQ(kBossScoreCodes + 31, 0x1510D);
    EXPECT_EQ(kBossProjectileAnimations + 4 * kBossProjectileCount - 1, 0x15C87);
    EXPECT_EQ(kBossCatalogue[kZombieBoss].text, "Zombie Boss");
    EXPECT_EQ(kBossCatalogue[kDeadBoss].text, "Dead Boss");
    EXPECT_EQ(LifeKindOf(4), LifeKind::OneBelow);
    EXPECT_EQ(LifeKindOf(9), LifeKind::OneBelow);
    EXPECT_EQ(LifeKindOf(12), LifeKind::Zombie);
    EXPECT_EQ(LifeKindOf(0), LifeKind::Plain);
}

TEST(BossCatalogue, FieldOffsetsOfABossAndTheSecondProjectileKeptForOthers) {
    std::array<int, kBossFieldCount> o{};
    StoreBossFieldOffsets(o, kBossCatalogue[0]);  // Plant: slot 0, projectiles 0 and 1
    // Slot 0 yields the bare start of each per-boss array, and these starts lie multiples of 33
    // bytes apart, as 0x14F48, 0x14F69 and 0x14F8A show. The last eight offsets come in pairs,
    // first projectile then second. The final pair differs by 4, not 1, because an animation takes
    // four bytes per projectile.
    const std::array<int, kBossFieldCount> plant = {0x14F8A, 0x1502F, 0x1500E, 0x14FCC, 0x14FAB, 0x15092, 0x150B2,
                                                    0x14F48, 0x14F69, 0x15071, 0x15050, 0x150EE, 0x15BFC, 0x15BFD,
                                                    0x15C24, 0x15C25, 0x15C10, 0x15C11, 0x15C38, 0x15C3C};
    EXPECT_EQ(o, plant);
    // The array is deliberately not cleared between the two calls. Medusa's slot moves the
    // per-boss offsets by 4 and her projectile the first of each pair (0x15C38 + 4 * 4 = 0x15C48),
    // while 0x15BFD, 0x15C25, 0x15C11 and 0x15C3C remain from Plant. The missing frame list, by
    // contrast, is overwritten with -1.
    StoreBossFieldOffsets(o, kBossCatalogue[3]);  // Medusa: slot 4, no frame list, projectile 4
    const std::array<int, kBossFieldCount> medusa = {0x14F8E, 0x15033, 0x15012, 0x14FD0, 0x14FAF, 0x15096, -1,
                                                     0x14F4C, 0x14F6D, 0x15075, 0x15054, 0x150F2, 0x15C00, 0x15BFD,
                                                     0x15C28, 0x15C25, 0x15C14, 0x15C11, 0x15C48, 0x15C3C};
    EXPECT_EQ(o, medusa);
}

TEST(EnemyCatalogue, FrameListsLieApartInsideTheirStretch) {
    std::vector<Stretch> frames;
    for (std::size_t t = 0; t < kEnemyCatalogue.size(); ++t) {
        const EnemyDescriptor& e = kEnemyCatalogue[t];
        // An enemy's type doubles as its index, both here and in the name table, so rows cannot be
        // reordered on their own. It also makes frames[24] and frames[25] below the lists of types
        // 24 and 25.
        EXPECT_EQ(e.type, static_cast<int>(t));
        EXPECT_EQ(e.text(), rom::EnemyNames[t]);
        frames.push_back({e.frameList, e.frameList + e.frameListLength - 1});
    }
    // This list belongs to no catalogue row, so it is added by hand. It must fit between the lists
    // of types 24 and 25 with a free byte on either side.
    const Stretch headChanger{kHeadChangerFrames, kHeadChangerFrames + kHeadChangerFrameCount - 1};
    EXPECT_GT(headChanger.first, frames[24].last + 1);
    EXPECT_LT(headChanger.last + 1, frames[25].first);
    frames.push_back(headChanger);
    // Frame lists are separated by at least one byte the page does not edit.
    ExpectApartWithin(frames, kEnemyFrameListsFirst, kEnemyFrameListsLast, 1);
    EXPECT_EQ(kEnemyCatalogue[34].frameListLength, 60);
    // Score codes, collision pairs and lives: 36, 72 and 36 bytes back to back where the game has them.
    EXPECT_EQ(kEnemyScoreCodes + 35, 0x14664);
    // The collision pairs fill 0x1467D..0x146C4 and the lives follow at once at 0x146C5. The score
    // codes end earlier, at 0x14664.
    EXPECT_EQ(kEnemyCollisions + 71, 0x146C4);
    EXPECT_EQ(kEnemyLives, kEnemyCollisions + 72);
    EXPECT_EQ(kEnemyLives + 35, 0x146E8);
}

TEST(ProjectileCatalogue, StyleBytesAndFrameLists) {
    std::vector<Stretch> frames;
    std::set<int> styles;
    for (const ProjectileDescriptor& p : kProjectileCatalogue) {
        SCOPED_TRACE(p.type);
        // Each projectile has a style byte of its own, even where several share a frame list.
        EXPECT_TRUE(styles.insert(p.styleByte()).second);
        EXPECT_GE(p.styleByte(), 0x16BF9);
        EXPECT_LE(p.styleByte(), 0x16C5C);
        frames.push_back({p.frameList, p.frameList + p.frameListLength - 1});
    }
    EXPECT_EQ(kProjectileCatalogue[5].styleByte(), 0x16C4A);  // Witch
    // The three constellations share one list; the others lie apart.
    EXPECT_EQ(kProjectileCatalogue[6].frameList, kProjectileCatalogue[8].frameList);
    // The shared list passes only because its rows agree in start and length, which lets the
    // helper merge them into one run.
    ExpectApartWithin(frames, kProjectileFrameListsFirst, kProjectileFrameListsLast, 0);
}

// Each catalogue row by row against the lists written out on their own: a swapped pair of
// rows or a slot off by one fails here, and so do the offsets the page stores from a row.
TEST(Catalogues, EveryRowIsTheEntryOfItsList) {
    ASSERT_EQ(std::size(enemies_test::kBossRows), kBossCatalogue.size());
    for (std::size_t i = 0; i < kBossCatalogue.size(); ++i) {
        const enemies_test::BossRow& want = enemies_test::kBossRows[i];
        const BossDescriptor& d = kBossCatalogue[i];
        SCOPED_TRACE(want.text);
        EXPECT_EQ(d.text, want.text);
        EXPECT_EQ(d.slot, want.slot);
        EXPECT_EQ(d.frameList, want.frameFirst);
        EXPECT_EQ(d.frameListLength, want.frameLength);
        EXPECT_EQ(d.projectile, want.projectile);
        EXPECT_EQ(d.projectile2, want.projectile2);
        // A fresh array for each row, since StoreBossFieldOffsets can leave the second
        // projectile's offsets as they were.
        std::array<int, kBossFieldCount> o{};
        StoreBossFieldOffsets(o, d);
        EXPECT_EQ(o[kBossPoints], want.scoreAt);
        // The array start is written as a number so that a moved constant fails too; slot 4 gives
        // 0x14F8E.
        EXPECT_EQ(o[kBossLife], 0x14F8A + want.slot);
        EXPECT_EQ(o[kBossFrames], want.frameFirst);
        EXPECT_EQ(o[kBossProjectile], 0x15BFC + want.projectile);
        // Without a list there is no last byte to work out. The sum tests the expected row against
        // itself, so a mistyped length or end in the written-out list shows up as well.
        if (want.frameLength != enemies_test::kNoList) {
            EXPECT_EQ(want.frameFirst + want.frameLength - 1, want.frameLast);
        }
    }
    ASSERT_EQ(std::size(enemies_test::kEnemyRows), kEnemyCatalogue.size());
    for (std::size_t i = 0; i < kEnemyCatalogue.size(); ++i) {
        const enemies_test::EnemyRow& want = enemies_test::kEnemyRows[i];
        const EnemyDescriptor& e = kEnemyCatalogue[i];
        SCOPED_TRACE(want.text);
        EXPECT_EQ(e.type, want.type);
        EXPECT_EQ(e.text(), want.text);
        EXPECT_EQ(e.frameList, want.frameFirst);
        EXPECT_EQ(e.frameListLength, want.frameLength);
        EXPECT_EQ(want.frameFirst + want.frameLength - 1, want.frameLast);
    }
    ASSERT_EQ(std::size(enemies_test::kProjectileRows), kProjectileCatalogue.size());
    for (std::size_t i = 0; i < kProjectileCatalogue.size(); ++i) {
        const enemies_test::ProjectileRow& want = enemies_test::kProjectileRows[i];
        const ProjectileDescriptor& p = kProjectileCatalogue[i];
        SCOPED_TRACE(want.text);
        EXPECT_EQ(p.type, want.type);
        EXPECT_EQ(p.text(), want.text);
        EXPECT_EQ(p.styleByte(), want.styleAt);
        EXPECT_EQ(p.frameList, want.frameFirst);
        EXPECT_EQ(p.frameListLength, want.frameLength);
        EXPECT_EQ(want.frameFirst + want.frameLength - 1, want.frameLast);
    }
}

TEST(Catalogues, EveryByteThePageEditsLiesInBankFiveOrThePresetTable) {
    // Ranges with both ends included. The arc table, the down table and the four angles are
    // entered as one range, which holds only while they adjoin, as checked further down.
    std::vector<Stretch> edited = {
        {kBossDamagePalettes, kBossBaseSprites + kBossArraySize - 1},
        {kBossFrameListsFirst, kBossScoreCodes + 31},
        {kBossProjectileBehaviours, kBossProjectileAnimations + 4 * kBossProjectileCount - 1},
        {kEnemyScoreCodes, kEnemyLives + 35},
        {kEnemyFrameListsFirst, kEnemyFrameListsLast},
        {kProjectileStyles, kProjectileStyles + 3 * 35},
        {kProjectileFrameListsFirst, kProjectileFrameListsLast},
        {kArcMotionTable, kShotAngles + 3},
        {0x14EA5, 0x14EA5}, {0x15963, 0x1596E},
    };
    for (const Stretch& s : edited) {
        EXPECT_GE(s.first, kBank5First) << std::hex << s.first;
        EXPECT_LE(s.last, kBank5Last) << std::hex << s.last;
    }
    // The preset table lies beyond bank five, so its end is checked on its own. A preset takes two
    // bytes: the last one starts at 0x1F88F and its second byte is 0x1F890.
    EXPECT_EQ(rom::PresetOffset(rom::EnemyPresetCount - 1) + 1, 0x1F890);
    // The motion tables run into each other and into the four angles.
    EXPECT_EQ(kArcMotionTable + kArcMotionSteps, kDownMotionTable);
    EXPECT_EQ(kDownMotionTable + kDownMotionSteps, kShotAngles);
    // A newly made EditorState must already hold the same table offsets as the constants, or the
    // two would address different bytes.
    gfx::EditorState s;
    EXPECT_EQ(s.ArcMotionTableOffset, kArcMotionTable);
    EXPECT_EQ(s.DownMotionTableOffset, kDownMotionTable);
    EXPECT_EQ(s.EnemyPresetTableOffset, rom::EnemyPresetTableOffset);
}

TEST(FieldRules, NibblesBehaviourStyleAndLife) {
    using rom::ChoiceKind;
    using rom::ChoiceList;
    const ChoiceList high{"H", "", 0, 0, 0, ChoiceKind::HighNibble, {}, 16};
    const ChoiceList low{"L", "", 0, 0, 0, ChoiceKind::LowNibble, {}, 16, {.words = TimingText}};
    const ChoiceList behaviour{"B", "", 0, 0, 0, ChoiceKind::Option, kBehaviourEntries, 0, {}, kNone, {}, kAcrossFloor};
    const ChoiceList style{"S", "", 0, 0, 0, ChoiceKind::Option, kStyleEntries};
    const ChoiceList life = LifeRules(LifeKind::Plain), zombie = LifeRules(LifeKind::Zombie),
                     oneBelow = LifeRules(LifeKind::OneBelow);
    const ChoiceList select{"Se", "", 0, 0, 0, ChoiceKind::Step};
    const ChoiceList four = WithSteps(select, 4);
    struct Load {
        const ChoiceList* row;
        int byte;
        int entry;
    };
    // Each line gives a byte and the entry it shows, with -1 for a byte that names none. Behaviour
    // 0x80 and 0x81 both read as entry 1. A Step list shows no entry for a byte, because it
    // selects a position and does not stand for a value.
    const Load loads[] = {
        {&high, 0x47, 4},       {&low, 0x47, 7},       {&behaviour, 0x01, 0},
        {&behaviour, 0x00, 2},  {&behaviour, 0x81, 1}, {&behaviour, 0x80, 1},
        {&style, 0x05, 5},      {&style, 0x1E, 6},     {&style, 0x16, 7},
        {&style, 0x06, -1},     {&zombie, 0x00, 0},    {&zombie, 0xFF, 1},
        {&zombie, 0x03, -1},    {&oneBelow, 0x05, 5},  {&four, 0x02, -1},
        {&high, -1, -1},
    };
    for (const Load& l : loads) EXPECT_EQ(rom::EntryOfByte(*l.row, l.byte), l.entry) << l.row->name << l.byte;

    struct Write {
        const ChoiceList* row;
        int entry, partner, now;
        int byte;  // -1: nothing written
    };
    // A nibble list writes a whole byte, taking the other half from the partner's entry, or from
    // the present byte when the partner is -1: high entry 4 with partner 7 gives 0x47, while high
    // entry 2 alone over 0x5A gives 0x2A. Behaviour entry 1 writes 0x81, never the 0x80 that also
    // reads as it. No entry, a Step list, or an entry past the end, such as style 8, writes
    // nothing.
    const Write writes[] = {
        {&high, 4, 7, 0x00, 0x47},   {&low, 0, 4, 0x47, 0x40},   {&high, 1, 15, 0x00, 0x1F},
        {&high, 2, -1, 0x5A, 0x2A},  {&low, 3, -1, 0x5A, 0x53},  {&high, -1, 3, 0x5A, -1},
        {&behaviour, 1, -1, 0, 0x81}, {&behaviour, 2, -1, 1, 0x00}, {&behaviour, -1, -1, 1, -1},
        {&style, 6, -1, 0, 0x1E},    {&style, 7, -1, 0, 0x16},   {&zombie, 0, -1, 5, 0x00},
        {&zombie, 1, -1, 5, 0xFF},   {&zombie, -1, -1, 5, -1},   {&oneBelow, 5, -1, 0, 0x05},
        {&four, 2, -1, 0, -1},       {&style, 8, -1, 0, -1},
    };
    for (const Write& w : writes) {
        const auto b = rom::ByteOfEntry(*w.row, w.entry, w.partner, w.now);
        // The result is optional, and -1 stands for an empty one because 0x00 is a real byte to
        // write, as for behaviour entry 2.
        EXPECT_EQ(b ? int(*b) : -1, w.byte) << w.row->name << " entry " << w.entry;
    }
    // For this kind the text is one less than the byte, so byte 0 reads "-1" and byte 5 reads "4";
    // the plain kind shows the byte itself.
    EXPECT_EQ(rom::EntryText(oneBelow, 0), "-1");
    EXPECT_EQ(rom::EntryText(oneBelow, 5), "4");
    EXPECT_EQ(rom::EntryText(life, 5), "5");
    EXPECT_EQ(rom::EntryCount(zombie), 2);
    EXPECT_EQ(rom::EntryCount(WithSteps(select, kNone)), 0);
}

TEST(FieldRules, EveryRowOfTheHalvesIsWellFormed) {
    // One set serves all the tables, so a name repeated in a different table fails as well.
    std::set<std::string_view> names;
    std::vector<std::span<const rom::ChoiceList>> tables = {BossHalf::Rows(), EnemyHalf::EnemyRows(),
                                                            EnemyHalf::ProjectileRows()};
    for (auto rows : tables)
        for (const rom::ChoiceList& r : rows) {
            SCOPED_TRACE(std::string(r.name));
            EXPECT_TRUE(names.insert(r.name).second);
            EXPECT_TRUE(r.label.ends_with(":"));
            // Comparing the two conditions for inequality demands exactly one of them: a row takes
            // its place either from a field of the chosen item or from a fixed offset.
            EXPECT_NE(r.field == kNone, r.offset == kNone);
            // The row's word function or the address of its entry array tells which fixed text
            // table it uses; 0 means none, and the count is then not checked.
            const std::size_t fixed = r.texts.words == TimingText                     ? kTimingTexts.size()
                                      : r.entries.data() == kBehaviourEntries.data() ? kBehaviourTexts.size()
                                      : r.entries.data() == kStyleEntries.data()     ? kStyleTexts.size()
                                                                                     : 0;
            if (fixed) {
                EXPECT_EQ(static_cast<std::size_t>(rom::EntryCount(r)), fixed);
            }
            // A partner is required for the nibble kinds, which share their byte with another
            // list, and forbidden for all others.
            EXPECT_EQ(r.kind == rom::ChoiceKind::HighNibble || r.kind == rom::ChoiceKind::LowNibble,
                      !r.partner.empty());
        }
    for (const rom::ChoiceList& l : EnemyHalf::MotionRows()) EXPECT_TRUE(names.insert(l.name).second);
    for (const rom::ChoiceList& l : BossHalf::HackRows()) EXPECT_TRUE(names.insert(l.name).second);
}

TEST(Presets, TypeEntryAndPlaceByte) {
    const struct {
        // Types are stored one higher than their entry: 0x01 is entry 0 and 0x24 is entry 35, the
        // last. Zero and anything from 0x25 up name no entry.
        int b0, entry;
    } types[] = {{0x00, -1}, {0x01, 0}, {0x04, 3}, {0x24, 35}, {0x25, -1}, {0xFF, -1}};
    for (const auto& t : types) EXPECT_EQ(PresetTypeEntry(t.b0), t.entry) << t.b0;
    // The row goes into the high digit and the item into the low one. Reading back does not take
    // the low digit whole: 0x7D is row 7, item 1.
    EXPECT_EQ(PresetPlace(3, 3), 0x33);
    EXPECT_EQ(PresetPlace(7, 2), 0x72);
    EXPECT_EQ(rom::PresetRow(0x7D), 7);
    EXPECT_EQ(rom::PresetItem(0x7D), 1);
    EXPECT_EQ(rom::PresetOffset(0), 0x1F60D);
    // 321 presets of two bytes are 0x282 bytes, and 0x1F60D + 0x282 is 0x1F88F.
    EXPECT_EQ(rom::PresetOffset(321), 0x1F88F);
}
