/*
 * Checks the enemy hack lists, their Y-adjust tables and their selector/value pairs against fixed
 * expectations. One test walks the whole set for counts, offsets and byte ownership, and others
 * compare it with the region table, the pairs and the column layout. The remaining tests pin
 * chosen rows, looked up by name through List, and convert entries to bytes and back. The tests
 * only read the tables and keep their tallies in locals, so they can run in any order. The totals
 * are literals, so adding or removing a list means updating them too.
 */
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "enemies/EnemyHackTables.h"
#include "rom/RomRegions.h"
#include "support/ChoiceListChecks.h"

using rom::ChoiceKind;
using rom::ChoiceList;

namespace {

// Searches linearly by exact name. The result is a reference to an element of what
// EnemyHackLists() returns, so this helper needs those lists to outlive the call.
const ChoiceList& List(std::string_view name) {
    for (const ChoiceList& l : enemies::EnemyHackLists())
        if (l.name == name) return l;
    // ADD_FAILURE records the failure and carries on; the fatal gtest macros cannot be used in a
    // function that returns a value. The caller then goes on with the first list, so a misspelt
    // name may cause further mismatches after this message.
    ADD_FAILURE() << "no list " << name;
    return enemies::EnemyHackLists().front();
}

// Matches a list by either of its roles, as the selector or as the value list of a table. Null
// means the list belongs to no table and edits one byte of its own.
const enemies::YAdjustTable* TableOf(std::string_view list) {
    for (const enemies::YAdjustTable& t : enemies::kYAdjustTables)
        if (t.selector == list || t.value == list) return &t;
    return nullptr;
}

// Wraps the expected byte so that it compares with the optional result of ByteOfEntry. Byte(0x00)
// is a real byte and differs from nullopt, which marks an entry that writes nothing.
std::optional<std::uint8_t> Byte(int b) { return static_cast<std::uint8_t>(b); }

}  // namespace

// The whole table: names, kinds and counts, every single byte inside the hack stretch of the
// game's program and edited by one list only, tables apart from the single bytes, and entries
// that stand for distinct bytes so that every byte written loads back as the entry that wrote it.
TEST(EnemyHackTables, EveryListEditsItsOwnByteInsideTheHackStretch) {
    const auto lists = enemies::EnemyHackLists();
    // The total is the sum of the counts per kind checked below: 578 Option, 40 Number and 4 Step
    // lists make 622.
    ASSERT_EQ(lists.size(), 622u);

    std::map<ChoiceKind, int> kinds;
    std::set<std::string_view> names;
    // Holds only lists outside the Y-adjust tables. A selector and its value list both carry the
    // table's base as offset, so they would collide here.
    std::map<int, std::string_view> singles;  // byte -> list
    int marked = 0;
    for (const ChoiceList& l : lists) {
        SCOPED_TRACE(std::string(l.name));
        // insert reports false in second when the name is already present. Names must be unique
        // because List returns the first match and would hide a later one.
        EXPECT_TRUE(names.insert(l.name).second) << "name twice";
        EXPECT_TRUE(l.label.ends_with(":")) << l.label;
        ++kinds[l.kind];
        const int n = rom::EntryCount(l);
        if (l.kind == ChoiceKind::Option) {
            EXPECT_GE(n, 2);
            EXPECT_LE(n, 18);
            // Entry 0 of an Option list has to be the unmodified choice, though its byte need not
            // be 0: ConstellationE's "Normal" stands for 0xFF.
            EXPECT_EQ(l.entries[0].text, "Normal");
        } else if (l.kind == ChoiceKind::Number) {
            // A Number list needs one entry for each value a byte can take, 0 to 255.
            EXPECT_EQ(n, 256);
        }
        for (const rom::Remark& r : l.texts.remarks) {
            // Remarks without text are passed over, so they count neither towards the total nor
            // against the entry range.
            if (r.text.empty()) continue;
            EXPECT_EQ(r.text, " (normal)");
            EXPECT_TRUE(r.entry >= 0 && r.entry < n);
            ++marked;
        }

        // Only the selectors and the one entry of TableB that stands for no byte write nothing.
        testing_support::ExpectEntriesStandForTheirOwnBytes(
            l, [&l](int k) { return l.kind == ChoiceKind::Step || (l.name == "TableB" && k == 4); });

        // Lists of a table must start at its base; the table's full extent is checked after this
        // loop.
        if (const enemies::YAdjustTable* t = TableOf(l.name)) {
            EXPECT_EQ(l.offset, t->base);
        } else {
            // Both limits are inclusive: a list may sit on the first or the last byte of the
            // stretch.
            EXPECT_GE(l.offset, enemies::kEnemyHackBytesFirst) << std::hex << l.offset;
            EXPECT_LE(l.offset, enemies::kEnemyHackBytesLast) << std::hex << l.offset;
            // emplace leaves an existing key alone, so on a clash the message names the list that
            // claimed the byte first.
            EXPECT_TRUE(singles.emplace(l.offset, l.name).second) << "shares its byte with " << singles[l.offset];
        }
    }
    EXPECT_EQ(kinds[ChoiceKind::Option], 578);
    // The 4 are the value lists of the Y-adjust tables and the 36 edit single bytes.
    EXPECT_EQ(kinds[ChoiceKind::Number], 36 + 4);
    EXPECT_EQ(kinds[ChoiceKind::Step], 4);
    // 578 Option lists plus the 36 Number lists outside the tables give 614; the 8 lists left over
    // are the selectors and value lists of the tables.
    EXPECT_EQ(singles.size(), 614u);
    EXPECT_EQ(marked, 12 + 9 + 1);
    EXPECT_EQ(lists.front().name, "StudentA");
    EXPECT_EQ(lists.back().name, "EnPrG");

    // The tables lie inside the hack stretch, apart from every single byte.
    for (const enemies::YAdjustTable& t : enemies::kYAdjustTables) {
        SCOPED_TRACE(std::string(t.value));
        EXPECT_GE(t.base, enemies::kEnemyHackBytesFirst);
        // A table covers steps consecutive bytes from base, so its last byte is base + steps - 1.
        EXPECT_LE(t.base + t.steps - 1, enemies::kEnemyHackBytesLast);
        for (int x = t.base; x < t.base + t.steps; ++x) EXPECT_FALSE(singles.contains(x)) << std::hex << x;
    }
}

// The image's one table of regions gives every byte the page's lists edit to the Enemies page.
TEST(EnemyHackTables, TheRegionTableGivesEveryByteTheListsEditToThePage) {
    // Asks about the one byte x. The pages field is tested as a bit mask, so a region shared with
    // other pages still counts, and one matching region is enough.
    auto ours = [](int x) {
        for (const rom::RomRegion& r : rom::RomRegions)
            if (r.Meets(x, x + 1) && (r.pages & rom::kEnemiesPage)) return true;
        return false;
    };
    for (const rom::ChoiceList& l : enemies::EnemyHackLists())
        if (l.field < 0) {
            EXPECT_TRUE(ours(l.offset)) << l.name;
        }
    // A list on a table names only the base as its offset, so the bytes after it need this walk of
    // their own.
    for (const enemies::YAdjustTable& t : enemies::kYAdjustTables)
        for (int x = t.base; x < t.base + t.steps; ++x) EXPECT_TRUE(ours(x)) << t.value << " " << std::hex << x;
}

TEST(EnemyHackTables, PairsJoinATimeStepSelectorToTheValueListOfItsTable) {
    const auto pairs = enemies::EnemyHackPairs();
    // A fatal check, because the loop uses p to index both sequences. Pairs must also stand in the
    // same order as the tables.
    ASSERT_EQ(pairs.size(), enemies::kYAdjustTables.size());
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        const enemies::YAdjustTable& t = enemies::kYAdjustTables[p];
        SCOPED_TRACE(std::string(t.value));
        EXPECT_EQ(pairs[p].selector, t.selector);
        EXPECT_EQ(pairs[p].value, t.value);
        EXPECT_EQ(pairs[p].slot, -1);
        EXPECT_FALSE(pairs[p].keepsStep);
        const ChoiceList& selector = List(t.selector);
        EXPECT_EQ(selector.kind, ChoiceKind::Step);
        EXPECT_EQ(rom::EntryCount(selector), t.steps);
        // Steps are numbered from 0, so a selector with 31 entries has to end with the text "30".
        EXPECT_EQ(rom::EntryText(selector, t.steps - 1), std::to_string(t.steps - 1));
        EXPECT_EQ(List(t.value).kind, ChoiceKind::Number);
        // Passing the step count itself asks for the entry just past the end, which must give -1
        // and not the offset of the byte after the table.
        EXPECT_EQ(rom::PairEntryOffset(t.base, t.steps, t.steps), -1);
    }
}

// Lists stand in three columns, one under the other, and never over each other.
TEST(EnemyHackTables, ListsStandInTheirColumnsWithoutOverlapping) {
    const auto lists = enemies::EnemyHackLists();
    // The first four positions all belong to the left column, which is indented by differing
    // amounts; 595 is the middle column and 931 the right one.
    const std::set<int> lefts = {120, 128, 144, 184, 595, 931};
    for (const ChoiceList& a : lists) {
        EXPECT_TRUE(lefts.contains(a.left)) << a.name << " at " << a.left;
        for (const ChoiceList& b : lists) {
            // Comparing addresses within the one sequence visits each pair once and keeps a list
            // from being compared with itself.
            if (&a >= &b) continue;
            // The limits 400 and 900 split the left positions into three bands, and two lists
            // share a column when they agree on both comparisons. For example, 120 and 184 match,
            // while 184 and 595 differ on the first.
            const bool sameColumn = (a.left < 400) == (b.left < 400) && (a.left < 900) == (b.left < 900);
            // Tops in one column must be at least 22 apart: a distance of 22 passes and 21 fails.
            EXPECT_FALSE(sameColumn && std::abs(a.top - b.top) < 22) << a.name << " and " << b.name;
        }
    }
    struct Place { const char* list; int left, top; };
    // Fixed positions catch what the overlap check cannot, such as a whole column shifted by the
    // same amount.
    const Place places[] = {
        {"LegsA", 184, 2355},   {"DripA", 184, 3179},        {"FBGJumpTime", 144, 3567}, {"UmbrellaZ", 144, 4525},
        {"MBlockA", 144, 5717}, {"DeadFishS", 120, 8736},    {"SharkR", 120, 9512},      {"TableAE", 128, 11969},
        {"ImpAI", 120, 14555},  {"SpectreD", 120, 15217},    {"ConstellationK", 120, 16607}, {"EnPrA", 595, 2115},
        {"MinotaurA", 931, 4763}, {"ZombieB", 931, 6779},    {"CBoss1Y", 931, 8115},     {"ChameleonM", 931, 8731},
        {"DragonAV", 931, 12299}, {"FinalP", 931, 13691},
    };
    for (const Place& p : places) {
        EXPECT_EQ(List(p.list).left, p.left) << p.list;
        EXPECT_EQ(List(p.list).top, p.top) << p.list;
    }
}

// Sample rows of every family: label, byte, an entry's text and the byte it stands for.
TEST(EnemyHackTables, RowsHoldTheirLabelsBytesAndEntries) {
    // The entry is an index into the list, and neither its text nor its byte has to equal it.
    // Entry 31 of SpiderR reads "224" (255 - 31) and stands for 0x1F, while entry 11 of CatJ
    // stands for 0x0C.
    struct Row { const char* list; const char* label; int offset, entry; const char* text; int byte; };
    const Row rows[] = {
        {"StudentG", "Possesed Student Hack [G]:", 0x1448C, 1, "Projectile At Mark's Y", 0x0D},
        {"SJumpYAdjust", "Possesed Student Y Adjust:", 0x14455, 250, "250", 0xFA},
        {"PlantB", "Plant Boss Hack [B]:", 0x1511A, 3, "Unpredictable Projectiles If To Left", 0x49},
        {"PlantB", "Plant Boss Hack [B]:", 0x1511A, 1, "Unpredictable Projectiles If To Left", 0x09},
        {"PumpkinD", "Pumpkin Boss Hack [D]:", 0x1517C, 4, "Ignore Walls", 0x00},
        {"MedusaB", "Medusa Boss Hack [B]:", 0x151CA, 2, "Max Snakes", 0x10},
        {"FFoodT", "Fried Foor Boss Walking Height (Y Coord):", 0x15278, 148, "148 pixels below top (normal)", 0x94},
        {"FFoodT", "Fried Foor Boss Walking Height (Y Coord):", 0x15278, 10, "10 pixels below top", 0x0A},
        {"SpiderR", "Spider Boss Projectile Fequency:", 0x152DD, 31, "224 (normal)", 0x1F},
        {"SpiderR", "Spider Boss Projectile Fequency:", 0x152DD, 55, "200", 0x37},
        {"PhantomN", "Phantom Boss Hack [N]:", 0x15337, 6, "Spider Projectile", 0x06},
        {"MinotaurP", "Minotaur Boss Projectile Fequency:", 0x15389, 63, "192 (normal)", 0x3F},
        {"MinotaurQ", "Minotaur Boss Pause Duration:", 0x15369, 31, "31 (normal)", 0x1F},
        {"CatJ", "Cat Boss Hack [J]:", 0x153DC, 11, "? Projectile ", 0x0C},
        {"CatK", "Cat Boss Hack [K]:", 0x153E2, 1, "Becomes Note, Vanishes.  (Trapped)", 0x7D},
        {"PunkK", "Punk Boss Hack [K]:", 0x1540F, 10, "? Projectile", 0x0B},
        {"SlowpokeG", "Slowpoke Boss Hack [G]:", 0x1545B, 2, "Stands In Place.  Fast Projectiles From Everywhere.  ", 0x7C},
        {"ZombieB", "Zombie Boss Hack [B]:", 0x154A7, 24, "24 (normal)", 0x18},
        {"ZRising2", "Zombie Rising Sprite #2:", 0x15541, 15, "15", 0x0F},
        {"ZFalling3", "Zombie Falling Sprite #3:", 0x15546, 25, "25 (normal)", 0x19},
        {"JavelinI", "Javelin Boss Hack [I]:", 0x15586, 12, "? Projectile  (normally crashes)", 0x0C},
        {"JavelinL", "Javelin Boss Projectile Fequency:", 0x1557B, 255, "0", 0xFF},
        {"CBoss4Y", "Chameleon Decoy 3 Y Coordinate (in pixels):", 0x155B7, 200, "200", 0xC8},
        {"CBoss1X", "Chameleon Boss X Coordinate (in pixels):", 0x155B8, 0, "0", 0x00},
        {"ChameleonM", "Chameleon Boss Speed:", 0x155DE, 64, "64 (normal)", 0x40},
        {"RoyceS", "Royce Boss Hack [S]:", 0x1568B, 8, "Insane Speed, Minor Background Wear", 0xDD},
        {"ReaperE", "Reaper Boss Hack [E]:", 0x156C2, 15, "Spider II Projectile ", 0x10},
        {"SpiderIIE", "Spider II Boss Hack [E]:", 0x156DE, 3, "Pass Through Walls", 0x89},
        {"SpiderIIT", "Spider II Boss Projectile Fequency:", 0x15718, 31, "224 (normal)", 0x1F},
        {"DragonH", "Dragon Boss Body Segment Sprite #:", 0x15771, 20, "20 (normal)", 0x14},
        {"DragonZ", "Dragon Boss Hack [Z]:", 0x157E4, 3, "Scattered Segments, Pattern, Changes (alt)", 0xA7},
        {"PharoahB", "Pharaoh Boss Hack [B]:", 0x1589D, 1, "Unexpected Turns The Wrong Way ", 0xF3},
        {"MeditatingB", "Meditating Boss Hack [B]:", 0x158E5, 13, "Projectiles Hang in Air", 0x00},
        {"MeditatingJ", "Meditating Boss Projectile Fequency:", 0x158DC, 15, "240 (normal)", 0x0F},
        {"FinalP", "Final Boss Projectile Fequency:", 0x1594D, 0, "255", 0x00},
        {"LegsB", "Dangling Legs/Puke Mouth Hack [B]:", 0x16196, 1, "Sometimes Fall Through Platforms, Move With You", 0x61},
        {"DogB", "Human-Headed Dog Hack [B]:", 0x160C4, 2, "Stands Still", 0xEC},
        {"UmbrellaC", "Umbrella Hack [C]:", 0x161A6, 2, "Move Very Slowly To Same Altitude and To Right", 0x9A},
        {"UmbrellaZ", "Umbrella Teleport Offset:", 0x161EC, 255, "255", 0xFF},
        {"DeadFishJ", "Dead Fish Hack [I]:", 0x162F2, 1, "Never Exits Water Unless Already In Range, Then Dies On Reentry.  ", 0xF0},
        {"DeadFishP", "Dead Fish Hack [O]:", 0x16330, 1, "Suicide Fish", 0xF0},
        {"DeadFishQ", "Dead Fish Sprite Number:", 0x16300, 32, "32", 0x20},
        {"TableA", "Table/Chair Hack [A]:", 0x1622F, 3, "Fall To Ground & Die", 0x5D},
        {"TableAA", "Table/Chair Hack [AA]:", 0x1629A, 0, "Normal", 0x00},
        {"StalagL", "Stalag Hack [L]:", 0x164AD, 5, "No Falling, Vanish On Button Press", 0x0D},
        {"DynamiteX", "Dynamite Hack [X]:", 0x1657E, 4, "Hang In Air, Motionless, Invincible.  Never Go Away", 0xCF},
        {"AlligatorD", "Alligator Hack [D]:", 0x1669C, 4, "Teleports Into You, Then Flees Very Fast, Scrambled", 0x75},
        {"PodSprite", "Passive Pod Sprite #:", 0x166DA, 200, "200", 0xC8},
        {"SeaSerpentB", "Sea Serpent Hack [B]:", 0x1676A, 2, "Moves In One Direction, Rapid Spin Instead Of Turn.", 0x3C},
        {"SeaSerpentD", "Sea Serpent Hack [D]:", 0x16994, 4, "No Movement", 0x07},
        {"SharkN", "Shark Hack [N]:", 0x167DA, 5, "Instead Of Hop, Mark Stops Animating", 0x58},
        {"SharkR", "Shark Hopping Sprite #:", 0x167E6, 42, "42", 0x2A},
        {"WitchC", "Witch Hack [C]:", 0x167FA, 3, "Ultimately Negates Other Encounters", 0x8F},
        {"HeadChangeD", "Head-Changer Hack [D]:", 0x16818, 2, "Instead Of Head-Changing Stops Animating ", 0xF9},
        {"ConstellationE", "Constellation Hack [E]:", 0x1683A, 0, "Normal", 0xFF},
        {"ImpL", "Max Imp Elevation:", 0x1688E, 0, "255", 0x00},
        {"ImpO", "Min Imp Elevation:", 0x16896, 55, "200", 0x37},
        {"ImpAF", "Imp Hack [AF]:", 0x168FC, 5, "On Hitting Right Wall, All Over Briefly (different pattern)", 0xD2},
        {"FencerJ", "Fencer Hack [J]:", 0x16948, 2, "Always Charge If Higher", 0x60},
        {"DropA", "Rain Drop Hack [A]:", 0x16964, 2, "Always Visible At Origin", 0xF9},
        {"TSkeletonG", "Teleporting Skeleton Hack [G]:", 0x169E4, 2, "No Vanishing Instead Flickers, Moves", 0x89},
        {"DripA", "Drip Hack [A]:", 0x16A52, 2, "No Shot, Disappear & Reappear At Random Y Coords", 0x05},
        {"MBlockL", "Moving Block Hack [L]:", 0x16A9E, 3, "Moves Left/Right In Slightly Larger Area", 0x59},
        {"SpectreD", "Spectre Y Adjust:", 0x16AD7, 200, "200", 0xC8},
        {"EnPrA", "Enemy Projectile Hack [A]:", 0x16B56, 1, "Can't Bat Projectiles.  Some Follow On X.  Eventual Explosions", 0xF0},
        {"EnPrG", "Enemy Projectile Hack [G]:", 0x16CE0, 4, "Projectile Motion Tied To Mark", 0xAD},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.list) + " entry " + std::to_string(r.entry));
        const ChoiceList& l = List(r.list);
        EXPECT_EQ(l.label, r.label);
        EXPECT_EQ(l.offset, r.offset);
        // Texts are compared exactly, trailing spaces included: CatJ's "? Projectile " ends in one
        // and PunkK's "? Projectile" does not.
        EXPECT_EQ(rom::EntryText(l, r.entry), r.text);
        EXPECT_EQ(rom::ByteOfEntry(l, r.entry), Byte(r.byte));
        // The way back has to find the index and not just the text. PlantB has the same text at
        // entries 1 and 3, and only the bytes 0x09 and 0x49 tell them apart.
        EXPECT_EQ(rom::EntryOfByte(l, r.byte), r.entry);
    }
    struct Count { const char* list; int entries; };
    // Pins the lengths, which the sample rows cannot: a row still passes when entries are added
    // after it.
    const Count counts[] = {{"PlantB", 7}, {"SpiderQ", 18}, {"DragonAG", 11}, {"MeditatingB", 14}, {"RoyceS", 9},
                            {"TableB", 5}, {"SJumpTime", 31}, {"FBGJumpTime", 57}, {"DeadFishR", 58},
                            {"SpectreC", 57}, {"ImpL", 256}};
    for (const Count& c : counts) EXPECT_EQ(rom::EntryCount(List(c.list)), c.entries) << c.list;
}

// The two data faults of the lists, mended: "Pass Through Walls" of SpiderIIE stands for 0x89 both
// ways, and the entry of TableB without a byte writes nothing and is shown for no byte.
TEST(EnemyHackTables, SpiderIIPassThroughWallsAndTheByteLessTableEntry) {
    const ChoiceList& spider = List("SpiderIIE");
    EXPECT_EQ(rom::ByteOfEntry(spider, 3), Byte(0x89));
    EXPECT_EQ(rom::EntryOfByte(spider, 0x89), 3);
    // A byte that no entry stands for must give -1, not a neighbouring entry.
    EXPECT_EQ(rom::EntryOfByte(spider, 0x88), -1);

    const ChoiceList& table = List("TableB");
    EXPECT_EQ(rom::EntryText(table, 4), "Chairs Are Still, Tables Only Shake");
    EXPECT_EQ(rom::ByteOfEntry(table, 4), std::nullopt);
    // Tries all 256 byte values. Each may lead to another entry or to none, but never to entry 4,
    // which has no byte to be recognised by.
    for (int b = 0; b < 256; ++b) EXPECT_NE(rom::EntryOfByte(table, b), 4) << b;
}
