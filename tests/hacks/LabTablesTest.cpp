/*
 * Holds the page's lists and pairs against what the image and the other tables say about the same
 * bytes. Lists that edit a single byte are collected by offset, so that two lists on one byte, or
 * a list on a byte of a paired table, are caught. The paired tables are checked against kTables, a
 * separate copy of their offsets, lengths and slots, and the region table must give the page all
 * of these bytes. Sample rows then pin places, texts and bytes. A list that is added, moved or
 * removed needs the totals and kTables to be brought in line.
 */
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "hacks/LabTables.h"
#include "rom/RomImage.h"
#include "rom/RomRegions.h"
#include "support/ChoiceListChecks.h"

using rom::ChoiceKind;
using rom::ChoiceList;

namespace {

// An unknown name is recorded as a failure and the first list is returned, so the caller gets a
// valid reference and the test runs on; later mismatches in that test may just follow from it. The
// reference outlives the call to LabLists, so the lists must lie in storage that lasts.
const ChoiceList& List(std::string_view name) {
    for (const ChoiceList& l : hacks::LabLists())
        if (l.name == name) return l;
    ADD_FAILURE() << "no list " << name;
    return hacks::LabLists().front();
}

// Both ends of a range belong to it, unlike the base and length of kTables, where base + length is
// the first byte behind the table.
bool InPlayerHackBytes(int offset) {
    for (const hacks::ByteRange& r : hacks::kPlayerHackBytes)
        if (offset >= r.first && offset <= r.last) return true;
    return false;
}

// The tables the pairs edit in the game's program: selector, value list, first byte, length, and
// the FrameEntryOffset slot that follows the selector (-1 for none).
struct Table { const char* selector; const char* value; int base, length, slot; };
// The length counts bytes, which is also the number of steps: TransFrame's 190 steps reach from
// 0x10932 to 0x10932 + 189 = 0x109EF, short of the next table at 0x109F4.
constexpr Table kTables[] = {
    {"TransFrame", "TransSprite", 0x10932, 190, 0},        {"TransFrame2", "TransMove", 0x109F4, 189, 1},
    {"WalkFrame", "WalkSprite", 0x10EC3, 32, 2},           {"CrawlFrame", "CrawlSprite", 0x10EE4, 32, 3},
    {"BWalkFrame", "BWalkSprite", 0x10F10, 32, 4},         {"BCrawlFrame", "BCrawlSprite", 0x10F31, 39, 5},
    {"ClimbFrame", "ClimbSprite", 0x10F59, 43, 6},         {"BClimbFrame", "BClimbSprite", 0x10F85, 43, 7},
    {"FlyingFrame", "FlyingSprite", 0x10FB1, 37, 8},       {"WWalkingFrame", "WWalkingSprite", 0x10FFD, 8, 9},
    {"BWWalkingFrame", "BWWalkingSprite", 0x11006, 8, 10}, {"Shot1Time", "Shot1YAdjust", 0x15E8D, 25, -1},
    {"Shot2Time", "Shot2YAdjust", 0x15EA7, 25, -1},        {"Round", "Bosses", 0x1146B, 9, -1},
};

}  // namespace

// The whole table: names, kinds and counts, offsets inside the image and inside the regions the
// page edits, no byte edited by two lists, and entries that write distinct bytes.
TEST(LabTables, EveryListEditsItsOwnByteInsideThePagesRegions) {
    const auto lists = hacks::LabLists();
    ASSERT_EQ(lists.size(), 249u);

    std::map<ChoiceKind, int> kinds;
    std::set<std::string_view> names;
    std::map<int, std::string_view> singles;  // byte -> list
    int builtEntries = 0;
    for (const ChoiceList& l : lists) {
        SCOPED_TRACE(std::string(l.name));
        EXPECT_TRUE(names.insert(l.name).second) << "name twice";
        EXPECT_TRUE(l.label.ends_with(":")) << l.label;
        EXPECT_TRUE(rom::InImage(l.offset));
        ++kinds[l.kind];
        const int n = rom::EntryCount(l);
        // A list with fewer than two entries would leave nothing to choose.
        EXPECT_GE(n, 2);
        if (rom::IsBuilt(l)) builtEntries += n;
        // A remark without text passes whatever its entry says; one with text has to name an entry
        // that exists, or it would not be shown.
        for (const rom::Remark& r : l.texts.remarks) EXPECT_TRUE(r.text.empty() || (r.entry >= 0 && r.entry < n));

        // Each entry stands for its own byte, so every byte loads back as the entry that wrote it.
        testing_support::ExpectEntriesStandForTheirOwnBytes(l, [&l](int) { return l.kind == ChoiceKind::Step; });
        // The two lists of a pair have the same offset by design and would collide in singles, so
        // they are kept out of it and checked through kTables instead. The test goes by kind and
        // by name, so a new value list that is neither a Sprite list nor named this way must be
        // added here.
        const bool inPair = l.kind == ChoiceKind::Step || l.kind == ChoiceKind::Sprite || l.name == "TransMove" ||
                            l.name.ends_with("YAdjust") || l.name == "Bosses";
        if (!inPair) {
            EXPECT_TRUE(InPlayerHackBytes(l.offset)) << std::hex << l.offset;
            // emplace leaves an existing key alone, so after a clash singles still holds the first
            // list on that byte, and the message names it.
            EXPECT_TRUE(singles.emplace(l.offset, l.name).second) << "shares its byte with " << singles[l.offset];
        }
    }
    // The six counts add up to the whole table: 188 + 34 + 1 + 2 + 10 + 14 = 249.
    EXPECT_EQ(kinds[ChoiceKind::Option], 188);
    EXPECT_EQ(kinds[ChoiceKind::Number], 34);
    EXPECT_EQ(kinds[ChoiceKind::Shifted], 1);
    EXPECT_EQ(kinds[ChoiceKind::Signed], 2);
    EXPECT_EQ(kinds[ChoiceKind::Sprite], 10);
    EXPECT_EQ(kinds[ChoiceKind::Step], 14);
    // The 14 pairs take 28 lists, which leaves 249 - 28 = 221 with a byte of their own.
    EXPECT_EQ(singles.size(), 221u);
    // The built lists less Round, whose entries stand on the page from the start.
    EXPECT_EQ(builtEntries - 9, 6125);

    // The stretches of the game's program hold exactly these many single bytes.
    const std::pair<int, int> stretches[] = {{0x103D0, 59}, {0x10560, 125}, {0x10BD2, 25}, {0x11102, 6}};
    for (const auto& [first, count] : stretches) {
        // If no range starts exactly at first, last stays equal to it. At most one byte is then
        // counted, and the check fails, since each stretch expects at least 6.
        int last = first;
        for (const hacks::ByteRange& r : hacks::kPlayerHackBytes)
            if (r.first == first) last = r.last;
        int inside = 0;
        // The comparison counts as 0 or 1. The four stretches together hold 59 + 125 + 25 + 6 =
        // 215 of the 221 single bytes, so the other six lie elsewhere.
        for (const auto& [offset, name] : singles) inside += offset >= first && offset <= last;
        EXPECT_EQ(inside, count) << std::hex << first;
    }

    // The tables lie where the game keeps them, each inside the image, apart from every single
    // byte and from each other.
    std::set<int> tableBytes;
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.value);
        EXPECT_EQ(List(t.value).offset, t.base);
        EXPECT_TRUE(rom::InImage(t.base, t.length));
        for (int x = t.base; x < t.base + t.length; ++x) {
            EXPECT_FALSE(singles.contains(x)) << std::hex << x;
            // The two transformation tables are read with different frame counts but do not overlap.
            EXPECT_TRUE(tableBytes.insert(x).second) << std::hex << x;
        }
    }
}

// The image's one table of regions gives every byte the page edits to Brask's Lab.
TEST(LabTables, TheRegionTableGivesEveryByteThePageEditsToIt) {
    // The pages value is a set of bits, so a region that is shared with other pages counts as
    // well, as long as this page's bit is set.
    auto ours = [](int x) {
        for (const rom::RomRegion& r : rom::RomRegions)
            if (r.Meets(x, x + 1) && (r.pages & rom::kBrasksLab)) return true;
        return false;
    };
    // Lists with a negative field are checked at their one offset. For a paired table that is just
    // the first byte, so the loop over kTables goes on to test the whole length.
    for (const ChoiceList& l : hacks::LabLists())
        if (l.field < 0) {
            EXPECT_TRUE(ours(l.offset)) << l.name;
        }
    for (const Table& t : kTables)
        for (int x = t.base; x < t.base + t.length; ++x) EXPECT_TRUE(ours(x)) << t.value << " " << std::hex << x;
}

TEST(LabTables, PairsJoinASelectorToAValueListOverItsTable) {
    const auto pairs = hacks::LabPairs();
    ASSERT_EQ(pairs.size(), 14u);
    std::set<int> slots;
    for (const rom::ChoicePair& p : pairs) {
        SCOPED_TRACE(std::string(p.value));
        const ChoiceList& selector = List(p.selector);
        const ChoiceList& value = List(p.value);
        EXPECT_EQ(selector.kind, ChoiceKind::Step);
        EXPECT_NE(value.kind, ChoiceKind::Step);
        // The selector's step is added to this common offset to reach the byte that the value list
        // edits.
        EXPECT_EQ(selector.offset, value.offset);
        const Table* table = nullptr;
        for (const Table& t : kTables)
            if (p.value == t.value) table = &t;
        // This must be an ASSERT, because the lines below read through the pointer.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(p.selector, table->selector);
        // One step for each byte: with fewer steps the end of the table could not be reached, and
        // with more the last ones would point behind it.
        EXPECT_EQ(rom::EntryCount(selector), table->length);
        EXPECT_EQ(p.slot, table->slot);
        // The slot -1 is shared by three pairs, so uniqueness is asked of the real slots alone;
        // the 11 others must fill 0 to 10 without a gap.
        if (p.slot >= 0) {
            EXPECT_TRUE(slots.insert(p.slot).second);
        }
        EXPECT_EQ(p.keepsStep, p.selector == "Round");
    }
    EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The order of the pairs is fixed too: the pair at index 8 is the one with slot 8.
    EXPECT_EQ(pairs[0].selector, "TransFrame");
    EXPECT_EQ(pairs[8].selector, "FlyingFrame");
    EXPECT_EQ(pairs[8].slot, 8);
}

// Sample rows: place on the page, byte, entries and their texts.
TEST(LabTables, RowsHoldTheirPlacesBytesAndTexts) {
    struct Row { const char* list; int left, top, offset, entry; const char* text; int byte; };
    // Texts are compared exactly, so the trailing spaces in some rows belong to them. InjuryZY and
    // InjuryZZ are both signed but worded in opposite directions: "Backward by 2" is entry 22 with
    // byte 0xFE in the first, and entry 2 with byte 0x02 in the second. For HeartValue the byte is
    // one more than the life shown, so byte 0x03 reads "2 life".
    const Row rows[] = {
        {"CrawLeftA", 128, 128, 0x10400, 2, "Crawl Left Fast", 0xF6},
        {"CrawLeftS", 128, 704, 0x103E9, 2, "Non-Stop Bat Death (can get stuck)", 0xF1},
        {"CrawRightK", 128, 1128, 0x103DF, 10, "Somewhat Fast Choppy Crawl", 0x0A},
        {"BertCrawlA", 384, 248, 0x10422, 1, "Bunny", 0x91},
        {"JumpF", 648, 288, 0x10449, 2, "Normal Jump Height (3 blocks)", 0x00},
        {"JumpI", 648, 384, 0x10457, 3, "Jump With Sprite #3 (Normal)", 0x03},
        {"JumpI", 648, 384, 0x10457, 49, "Invisible Jump", 0x53},
        {"JumpM", 664, 512, 0x10565, 100, "100: 9 block height", 0x64},
        {"JumpN", 664, 544, 0x1056C, 3, "3: 3 block height (normal)", 0x03},
        {"JumpO", 664, 576, 0x10578, 0, "0: 3 block height (normal)", 0x00},
        {"FlyingL", 384, 648, 0x105B3, 2, "2: 2 pixel height (normal)", 0x02},
        {"FlyingM", 384, 680, 0x105C3, 0, "0: 0 pixel height (normal)", 0x00},
        {"FlyingM", 384, 680, 0x105C3, 2, "2", 0x02},
        {"ShootF", 912, 672, 0x10675, 1, "Left Shot From Behind.  ", 0x6B},
        {"ShootM", 912, 896, 0x10707, 1, "Shot X Origin Corresponds To Altitude ", 0x05},
        {"ShootYAd", 912, 1120, 0x10668, 8, "8 pixel (normal)", 0x08},
        {"ShootXAd", 912, 1152, 0x1066C, 24, "24 pixel (1 block further)", 0x18},
        {"SwingN", 640, 1104, 0x1073E, 1, "Cant Stop", 0x0D},
        {"SwingV", 648, 1360, 0x10761, 2, "Lunge Right, Deadly Enemies (occasional crash) ", 0xFF},
        {"SwingAn1", 648, 1392, 0x10788, 0, "#0 (normal)", 0x00},
        {"SwingAn15", 648, 1840, 0x10796, 2, "#2 (normal)", 0x02},
        {"BatLeft", 648, 1880, 0x1107B, 248, "248 pixel adjust (normal)", 0xF8},
        {"InjuryR", 384, 1288, 0x107F9, 8, "Injury Sprite is #8 (normal)", 0x08},
        {"InjuryAD", 368, 1672, 0x10888, 4, "Background If Left", 0x60},
        {"InjuryZY", 368, 1728, 0x1086E, 22, "Adjust Backward by 2 (normal)", 0xFE},
        {"InjuryZZ", 368, 1760, 0x10880, 2, "Adjust Backward by 2 (normal)", 0x02},
        {"InjuryZZ", 368, 1760, 0x10880, 62, "Adjust Forward by 42", 0xD6},
        {"TransA", 128, 1184, 0x108A0, 1, "Music/Sound #2 (normal)", 0x02},
        {"TransS", 128, 1816, 0x10926, 2, "Transform Into The Background", 0x09},
        {"TransSprite", 128, 1896, 0x10932, 49, "end animation early at this point", 0xFF},
        {"TransMove", 120, 2096, 0x109F4, 255, "255 pixels", 0xFF},
        {"LadderE", 921, 1928, 0x10E56, 2, "Climb Down To Top", 0x80},
        {"DoorwayA", 920, 1968, 0x10BD2, 5, "Pulldown Doorways", 0x8D},
        {"FallingB", 368, 1896, 0x10C58, 2, "Bert's Opposite Reaction", 0xFF},
        {"BWWalkingSprite", 408, 2720, 0x11006, 12, "Sprite #12", 0x0C},
        {"HeartValue", 648, 2064, 0x1110A, 3, "2 life (normal)", 0x03},
        {"QuestionValue", 648, 2096, 0x11126, 0, "255 life", 0x00},
        {"QuestionB", 648, 2192, 0x1119D, 1, "Generally Better Results", 0xEC},
        {"TitleDelay", 752, 2248, 0x115C7, 16, "16 (normal)", 0x10},
        {"SLife", 648, 2336, 0x11542, 12, "12 Life (normal)", 0x0C},
        {"StartAs", 648, 2440, 0x1153A, 1, "Bert", 0x80},
        {"LifeBonus", 648, 2504, 0x1033B, 8, "8 Life (normal)", 0x08},
        {"Bosses", 648, 2688, 0x1146B, 2, "2", 0x02},
    };
    for (const Row& r : rows) {
        // Names the list and entry in each failure, since one list can have several rows.
        SCOPED_TRACE(std::string(r.list) + " entry " + std::to_string(r.entry));
        const ChoiceList& l = List(r.list);
        EXPECT_EQ(l.left, r.left);
        EXPECT_EQ(l.top, r.top);
        EXPECT_EQ(l.offset, r.offset);
        EXPECT_EQ(rom::EntryText(l, r.entry), r.text);
        EXPECT_EQ(rom::ByteOfEntry(l, r.entry), std::optional<std::uint8_t>(static_cast<std::uint8_t>(r.byte)));
    }
    struct Count { const char* list; int entries; };
    // Several of these lists have no sample row above, so this is where their length is pinned;
    // the two transformation selectors differ by one step, 190 against 189.
    const Count counts[] = {{"CrawLeftD", 9}, {"CrawRightA", 11}, {"JumpF", 21}, {"JumpI", 50}, {"SwingT", 9},
                            {"InjuryAA", 8},  {"TransFrame", 190}, {"TransFrame2", 189}, {"BCrawlFrame", 39},
                            {"Shot1Time", 25}, {"Round", 9},       {"InjuryR", 49},      {"JumpM", 128}};
    for (const Count& c : counts) EXPECT_EQ(rom::EntryCount(List(c.list)), c.entries) << c.list;
}
