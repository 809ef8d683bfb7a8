/*
 * Checks the table of ROM regions, which records what each stretch of the image holds and which
 * editing pages use it. The tests first hold the table against the image and the area list, then
 * against two whole banks byte by byte. The last two cover the lookup that reports another page's
 * region and the text that names a set of pages. Ends are exclusive throughout, and page sets are
 * bit masks.
 */
#include <string>

#include <gtest/gtest.h>

#include "rom/RomRegions.h"
#include "rom/SpriteSheets.h"

namespace {

TEST(RomRegions, EachLiesInTheImageAndTheAreaTablesLieInTheirTwoRows) {
    for (const rom::RomRegion& r : rom::RomRegions) {
        EXPECT_LT(r.first, r.end) << r.contents;
        EXPECT_TRUE(rom::InImage(r.first, r.end - r.first)) << r.contents;
    }
    for (const rom::Area& a : rom::Areas) {
        // One past the last attribute set, at six bytes a set.
        const int end = a.attributeTableOffset + 6 * a.attributeSetCount;
        // Relies on the table's order: its first two rows must stay the area tables, split at
        // 0x4010.
        const rom::RomRegion& row = rom::RomRegions[a.blockTableOffset < 0x4010 ? 0 : 1];
        EXPECT_TRUE(a.blockTableOffset >= row.first && end <= row.end) << a.caption;
    }
}

// Banks 3 and 4 are the sprite workshop's but for the stretch of Brask's Lab: every byte of them
// lies in exactly one row, and the sprites' pointer tables in a row of the workshop.
TEST(RomRegions, BanksThreeAndFourBelongToTheSpritesAndTheLab) {
    for (int x = rom::BankStart(3); x < rom::BankEnd(4); ++x) {
        int rows = 0;
        unsigned pages = 0;
        // Once rows is known to be 1, pages is exactly that single row's mask.
        for (const rom::RomRegion& r : rom::RomRegions)
            if (r.Meets(x, x + 1)) ++rows, pages |= r.pages;
        ASSERT_EQ(rows, 1) << std::hex << x;
        ASSERT_EQ(pages, x >= 0x1033B && x <= 0x115C7 ? rom::kBrasksLab : rom::kSpriteWorkshop) << std::hex << x;
    }
}

// Around the lab's start at 0x1033B, a range ending there misses it, while 0x10338 to 0x1033C
// takes in one byte of it and is reported. The byte at 0x1AEEA gives either answer, depending on
// the asking page.
TEST(RomRegions, OtherPagesRegionFindsTheBytesAnotherPageUses) {
    struct Case {
        int begin, end;
        unsigned own;
        const char* found;  // the region's contents, or nullptr
    };
    const Case cases[] = {
        {0x10337, 0x1033B, rom::kSpriteWorkshop, nullptr},
        {0x10338, 0x1033C, rom::kSpriteWorkshop, "the player's hack bytes and animation and movement tables"},
        {0x115C4, 0x115C8, rom::kSpriteWorkshop, "the player's hack bytes and animation and movement tables"},
        {0x115C8, 0x115CC, rom::kSpriteWorkshop, nullptr},
        {0x1033B, 0x115C8, rom::kBrasksLab, nullptr},
        {0x15E80, 0x15E90, rom::kEnemiesPage, "the first twin-shot Y adjust table"},
        {0x14411, 0x14415, rom::kBrasksLab, "the enemies' hack bytes and the enemy, boss and projectile tables"},
        {0x0FFF0, 0x10030, rom::kSpriteWorkshop, nullptr},
        {0x1FFFC, 0x20014, rom::kSpriteWorkshop, "the character data"},
        {0x1AEEA, 0x1AEEB, rom::kPalettePages, nullptr},
        {0x1AEEA, 0x1AEEB, rom::kBlockPages, "the palette sets"},
        {0x00010, 0x00011, rom::kColumnPages, "the block, column, level and attribute tables of rounds 1 to 6"},
    };
    for (const Case& c : cases) {
        const rom::RomRegion* r = rom::OtherPagesRegion(c.begin, c.end, c.own);
        if (!c.found) {
            EXPECT_EQ(r, nullptr) << std::hex << c.begin << " " << (r ? r->contents : "");
            continue;
        }
        // Must stop here on null, as the next line reads through the pointer.
        ASSERT_NE(r, nullptr) << std::hex << c.begin;
        EXPECT_STREQ(r->contents, c.found) << std::hex << c.begin;
    }
}

TEST(RomRegions, ThePagesOfARegionAreNamedInOneText) {
    EXPECT_EQ(rom::EditingPageNames(rom::kBrasksLab), "Brask's Lab");
    EXPECT_EQ(rom::EditingPageNames(rom::kBlockPages | rom::kColumnPages), "the block pages and the column pages");
    EXPECT_EQ(rom::EditingPageNames(rom::kBlockPages | rom::kColumnPages | rom::kLevelPages),
              "the block pages, the column pages and the level pages");
    EXPECT_EQ(rom::EditingPageNames(0), "");
}

}  // namespace
