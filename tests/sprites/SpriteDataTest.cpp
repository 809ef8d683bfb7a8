/*
 * Tests rom::ScanSheet, rom::AddSpriteRecord and rom::RemoveSpriteRecord on synthetic images. The
 * edit tests build an image from a SpriteRom, keep a copy as it was before, edit the other copy
 * and compare the two at offsets worked out with DataStart, DataEnd and SpriteAt. An edit shifts
 * data by 4 bytes, the size of one record, so the expectations follow the bytes behind the edit,
 * the pointer table entries with their mirrors, and the embedded pointers. Sheet plans have to be
 * changed before Build, which turns them into bytes and pointers. The later tests cover refusals,
 * neighbouring sheets, bank ends and the optional SpriteEditMemory.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "SpriteFixtures.h"
#include "rom/SpriteData.h"

using namespace sprite_fixtures;
using rom::SpriteEdit;

namespace {

// Makes n records whose y, x and tile count up from base, 4 further on per record, so that bytes
// shifted by one record differ from those they replace: Records(2, 0x10) gives 10 11 12 00 and 14
// 15 16 01. The casts wrap values beyond 0xFF, so the last record of Records(6, 0xEE) starts with
// 0x02.
std::vector<Record> Records(int n, int base) {
    std::vector<Record> r;
    for (int i = 0; i < n; ++i)
        r.push_back({static_cast<std::uint8_t>(base + 4 * i), static_cast<std::uint8_t>(base + 4 * i + 1),
                     static_cast<std::uint8_t>(base + 4 * i + 2), static_cast<std::uint8_t>(i & 3)});
    return r;
}

std::uint8_t At(const rom::RomImage& image, int x) { return image[static_cast<std::size_t>(x)]; }

// Offsets at which two images differ.
std::vector<int> Differences(const rom::RomImage& a, const rom::RomImage& b) {
    // The loop runs over the length of a, so b must be at least as long. Offsets come out in
    // ascending order, which lets the failure messages use element 0 as the first difference.
    std::vector<int> d;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) d.push_back(static_cast<int>(i));
    return d;
}

// Bytes [from, to) of `before` now stand `by` bytes further on in `after`.
void ExpectMoved(const rom::RomImage& before, const rom::RomImage& after, int from, int to, int by) {
    // The distance may be negative, as after a removal. A failed ASSERT_EQ leaves this helper at
    // the first wrong byte, but the calling test goes on.
    for (int x = from; x < to; ++x) ASSERT_EQ(At(after, x + by), At(before, x)) << std::hex << x;
}

TEST(SpriteScan, FindsSpritesTrailingPartsAndEmbeddedPointers) {
    SpriteRom world;
    SheetPlan& s15 = world.sheets[15];
    // Sprite 0 takes a count byte, two records of 4 bytes and a trailing byte, 10 bytes in all.
    s15[0] = {Records(2, 0x10)};
    // The trailing byte of sprite 1 doubles as the count byte of its part. The part therefore
    // starts 1 + 4 = 5 bytes into the sprite, and the two together take 6 + 4 * 3 + 1 = 19 bytes.
    s15[1] = {Records(1, 0x20), Records(3, 0x30)};
    // Here the trailing byte 0xA0 is the high byte of an embedded pointer, 1 + 4 * 3 = 13 bytes
    // into the sprite, followed by the low byte 0xFE and the extra byte 0x5A.
    s15[2] = {Records(3, 0x40), {}, 0xA0, 0xFE};
    // 50 is the highest trailing byte read as a part's count; from 51 on it is a pointer's high
    // byte. The sheet now holds 60 tiles against a budget of 32, and the scan is still expected to
    // report them.
    s15[3] = {Records(1, 0x50), Records(50, 0x00)};
    const rom::RomImage image = world.Build();
    const rom::SheetLayout l = rom::ScanSheet(image, rom::SpriteSheetTable[15]);
    const int start = DataStart(15);
    ASSERT_EQ(l.spriteOffsets.size(), 4u);
    EXPECT_EQ(l.spriteOffsets[0], start);
    EXPECT_EQ(l.spriteOffsets[1], start + 10);
    EXPECT_EQ(l.spriteOffsets[2], start + 10 + 6 + 13);
    // The end of a sprite's data includes what hangs on it, here the three pointer bytes, so it
    // meets the start of the next sprite.
    EXPECT_EQ(l.dataEnds[2], l.spriteOffsets[3]);
    EXPECT_EQ(l.dataEnds[3], DataEnd(s15, start));
    ASSERT_EQ(l.parts.size(), 2u);
    EXPECT_EQ(l.parts[0].offset, start + 10 + 5);
    EXPECT_EQ(l.parts[0].owner, 1);
    EXPECT_EQ(l.parts[1].owner, 3);
    ASSERT_EQ(l.embeddedPointers.size(), 1u);
    EXPECT_EQ(l.embeddedPointers[0], l.spriteOffsets[2] + 13);
    EXPECT_EQ(l.tilesInUse, 2 + 1 + 3 + 3 + 1 + 50);
    // Entries number the sprites first and the trailing parts after them, 4 + 2 = 6. Entry 4 is
    // thus the part of sprite 1 and entry 5 the part of sprite 3; index 6 is past the end and
    // gives -1.
    EXPECT_EQ(l.EntryCount(), 6);
    EXPECT_EQ(l.EntryOffset(4), l.parts[0].offset);
    EXPECT_EQ(l.EntryOwner(5), 3);
    EXPECT_EQ(l.EntryOffset(6), -1);
}

// Adding to sprite 1 of four: the later sprites move up by 4, their entries (and the mirror of
// entry 3) gain 4, the trailing byte goes behind the new record, and nothing else changes.
TEST(SpriteAdd, MovesTheLaterSpritesAndTheirPointers) {
    SpriteRom world;
    world.sheets[15][1] = {Records(2, 0x20)};
    const rom::RomImage before = world.Build();
    rom::RomImage image = before;
    const int s1 = SpriteAt(before, 15, 1), s2 = SpriteAt(before, 15, 2);
    // DataEnd works from the plan and not from the image, so this is the end before the record is
    // added.
    const int end = DataEnd(world.sheets[15], DataStart(15));
    ASSERT_EQ(rom::AddSpriteRecord(image, 15, 1), SpriteEdit::Done);

    const int p = s1 + 9;  // sprite 1's trailing byte
    EXPECT_EQ(At(image, s1), 3);
    // The new record is y 0xC2, x 0xC4, tile 0, attribute 0, and it starts where the old trailing
    // byte stood.
    EXPECT_EQ(At(image, p), 0xC2);
    EXPECT_EQ(At(image, p + 1), 0xC4);
    EXPECT_EQ(At(image, p + 2), 0x00);
    EXPECT_EQ(At(image, p + 3), 0x00);
    ExpectMoved(before, image, p, end, 4);
    // Sprite 1 grows behind its count byte, so its own start stays and its entry with it.
    for (int m : {0, 1}) EXPECT_EQ(PointerEntry(image, 15, m), PointerEntry(before, 15, m)) << m;
    for (int m : {2, 3}) EXPECT_EQ(PointerEntry(image, 15, m), PointerEntry(before, 15, m) + 4) << m;
    EXPECT_EQ(SpriteAt(image, 15, 2), s2 + 4);
    // Entry 3 stands at 0xDC8C + 2 * 3 = 0xDC92 and is repeated at 0xDC94, low byte first.
    EXPECT_EQ(At(image, 0xDC94) | At(image, 0xDC95) << 8, PointerEntry(image, 15, 3));

    // This list is an upper bound. A moved byte can happen to equal the one it replaces and then
    // does not count as changed, so the test asks whether the changes are contained in the list,
    // not whether the two are equal.
    std::vector<int> expected;
    for (int x = p; x < end + 4; ++x) expected.push_back(x);
    for (int x : {s1, 0xDC90, 0xDC91, 0xDC92, 0xDC93, 0xDC94, 0xDC95}) expected.push_back(x);
    std::vector<int> changed = Differences(before, image);
    for (int x : changed) EXPECT_NE(std::find(expected.begin(), expected.end(), x), expected.end()) << std::hex << x;
}

// No sprite starts behind sprite 3, so no table entry has to change although its trailing part
// moves. A part has no table entry; the scan finds it by walking on from its owner. The new record
// goes behind the owner's one record, at 1 + 4 = 5, in front of the part's count byte.
TEST(SpriteAdd, ToTheLastSpriteChangesNoPointer) {
    SpriteRom world;
    world.sheets[15][3] = {Records(1, 0x20), Records(2, 0x60)};
    const rom::RomImage before = world.Build();
    rom::RomImage image = before;
    ASSERT_EQ(rom::AddSpriteRecord(image, 15, 3), SpriteEdit::Done);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(PointerEntry(image, 15, m), PointerEntry(before, 15, m)) << m;
    const int s3 = SpriteAt(before, 15, 3);
    // Its trailing part (count byte, two records, own trailing byte) moved up behind the new record.
    ExpectMoved(before, image, s3 + 5, s3 + 5 + 10, 4);
    EXPECT_EQ(At(image, s3 + 5), 0xC2);
    EXPECT_EQ(rom::ScanSheet(image, rom::SpriteSheetTable[15]).parts[0].offset, s3 + 9);
}

TEST(SpriteAdd, ToATrailingPartMovesOnlyWhatFollowsIt) {
    SpriteRom world;
    world.sheets[15][1] = {Records(1, 0x20), Records(2, 0x60)};
    const rom::RomImage before = world.Build();
    rom::RomImage image = before;
    const int part = SpriteAt(before, 15, 1) + 5;
    // List entries: sprites 0..3, then trailing part 1 as entry 4.
    ASSERT_EQ(rom::AddSpriteRecord(image, 15, 4), SpriteEdit::Done);
    // The edit works on the part's own count byte, 2 to 3, and the new record starts 1 + 4 * 2 = 9
    // bytes into the part. The owner starts before it and keeps its entry.
    EXPECT_EQ(At(image, part), 3);
    EXPECT_EQ(At(image, part + 9), 0xC2);
    ExpectMoved(before, image, part + 9, DataEnd(world.sheets[15], DataStart(15)), 4);
    EXPECT_EQ(PointerEntry(image, 15, 1), PointerEntry(before, 15, 1));
    EXPECT_EQ(PointerEntry(image, 15, 2), PointerEntry(before, 15, 2) + 4);
}

// Removing record 2 of three: record 3 takes its place, the trailing byte follows, all later
// data moves down 4, and the 4 bytes handed back become padding again.
TEST(SpriteRemove, ClosesTheGapAndHandsBackFreeSpace) {
    SpriteRom world;
    world.sheets[15][0] = {Records(3, 0x10)};
    const rom::RomImage before = world.Build();
    rom::RomImage image = before;
    const int s0 = SpriteAt(before, 15, 0);
    const int end = DataEnd(world.sheets[15], DataStart(15));
    // Record indexes start at 0, so 1 is the middle record at s0 + 5, and the data to be moved
    // starts at s0 + 9.
    ASSERT_EQ(rom::RemoveSpriteRecord(image, 15, 0, 1), SpriteEdit::Done);
    EXPECT_EQ(At(image, s0), 2);
    ExpectMoved(before, image, s0 + 9, end, -4);
    // Without a memory the freed bytes take the value of the byte behind the data, which is
    // padding here.
    for (int x = end - 4; x < end; ++x) EXPECT_EQ(At(image, x), kPadding);
    for (int m = 1; m < 4; ++m) EXPECT_EQ(PointerEntry(image, 15, m), PointerEntry(before, 15, m) - 4) << m;
}

// In sheet 2, entries 12, 13 and 17 have repeats between other tables.
TEST(SpriteAdd, WritesEveryMirrorOfAMovedEntry) {
    SpriteRom world;
    const rom::RomImage before = world.Build();
    rom::RomImage image = before;
    // Sprite 11 is the last one in front of entry 12, so this edit moves the three entries that
    // have repeats: 12 at 0xC7DA + 24 = 0xC7F2, 13 at 0xC7F4 and 17 at 0xC7FC.
    ASSERT_EQ(rom::AddSpriteRecord(image, 2, 11), SpriteEdit::Done);
    for (int m = 0; m < 18; ++m)
        EXPECT_EQ(PointerEntry(image, 2, m), PointerEntry(before, 2, m) + (m >= 12 ? 4 : 0)) << m;
    auto word = [&](int x) { return At(image, x) | At(image, x + 1) << 8; };
    // A repeat left at its old value would lead 4 bytes short of the moved sprite's count byte.
    for (int place : {0xCC34, 0xCED8, 0xD2B0, 0xD778, 0xDCA4, 0xDE20, 0xE16C})
        EXPECT_EQ(word(place), PointerEntry(image, 2, 12)) << std::hex << place;
    for (int place : {0xCC36, 0xCEDA, 0xD2B2, 0xD77A, 0xDCA6, 0xDE22, 0xE16E})
        EXPECT_EQ(word(place), PointerEntry(image, 2, 13)) << std::hex << place;
    EXPECT_EQ(word(0xC7FE), PointerEntry(image, 2, 17));
    EXPECT_EQ(word(0xC800), PointerEntry(image, 2, 17));
}

// Embedded pointers are corrected where their bytes moved, on every sheet, and the one behind
// the edited sprite itself too: it moves on adding as on removing.
TEST(SpriteEdits, CorrectEveryEmbeddedPointerThatMoved) {
    // The edit goes to sprite, while pointerSprite carries the embedded pointer. The last four
    // numbers are the pointer's bytes before and after the edit.
    struct Case {
        int sheet, sprite;
        bool add;
        int pointerSprite;
        int high, low, newHigh, newLow;
    };
    // Several values make the step of 4 cross into the high byte: 0xA0FE + 4 = 0xA102 carries and
    // 0xB301 - 4 = 0xB2FD borrows. Changing the low byte alone would fail these rows, while 0x9F10
    // stays within one high byte.
    const Case cases[] = {
        {22, 1, true, 3, 0xA0, 0xFE, 0xA1, 0x02},  {22, 1, false, 3, 0xA0, 0xFE, 0xA0, 0xFA},
        {15, 0, true, 2, 0xA0, 0xFE, 0xA1, 0x02},  {15, 0, false, 2, 0xA0, 0xFE, 0xA0, 0xFA},
        {15, 2, true, 2, 0x9F, 0x10, 0x9F, 0x14},  {15, 2, false, 2, 0x9F, 0x10, 0x9F, 0x0C},
        {23, 4, true, 4, 0xB3, 0xFD, 0xB4, 0x01},  {23, 4, false, 4, 0xB3, 0x01, 0xB2, 0xFD},
    };
    for (const Case& c : cases) {
        SpriteRom world;
        SheetPlan& sheet = world.sheets[static_cast<std::size_t>(c.sheet)];
        // Three records leave two after a removal; the single record a SpriteRom starts with could
        // not be taken away. This has to come before the pointer's offset is computed below,
        // because the owner may be this same sprite and its record count goes into that offset.
        sheet[static_cast<std::size_t>(c.sprite)].records = Records(3, 0x10);
        SpritePlan& owner = sheet[static_cast<std::size_t>(c.pointerSprite)];
        owner.pointerHigh = c.high;
        owner.pointerLow = c.low;
        const rom::RomImage before = world.Build();
        rom::RomImage image = before;
        // Offset of the pointer's high byte, behind the count byte and the records: 5 bytes into a
        // sprite with one record, 13 into one with three.
        const int at = SpriteAt(before, c.sheet, c.pointerSprite) + 4 * static_cast<int>(owner.records.size()) + 1;
        const int delta = c.add ? 4 : -4;
        const SpriteEdit r = c.add ? rom::AddSpriteRecord(image, c.sheet, c.sprite)
                                   : rom::RemoveSpriteRecord(image, c.sheet, c.sprite, 0);
        ASSERT_EQ(r, SpriteEdit::Done) << c.sheet << "/" << c.sprite;
        // The pointer's own bytes shift when it stands behind the edited records, which includes
        // the edited sprite's own pointer.
        const int moved = c.sprite <= c.pointerSprite ? at + delta : at;
        EXPECT_EQ(At(image, moved), c.newHigh) << c.sheet << "/" << c.sprite << (c.add ? " add" : " remove");
        EXPECT_EQ(At(image, moved + 1), c.newLow) << c.sheet << "/" << c.sprite << (c.add ? " add" : " remove");
        // The extra byte travels along unchanged; the step applies to the two bytes before it.
        EXPECT_EQ(At(image, moved + 2), 0x5A);
    }
}

// An addition followed by the removal of the new record gives back the image byte for byte,
// whatever the sprite carries behind it.
TEST(SpriteEdits, AddThenRemoveGivesBackTheImage) {
    // The edits get item, and planSprite is the sprite that receives the plan. They differ where
    // the item is a trailing part, which belongs to a sprite of another number.
    struct Case {
        int sheet, item;
        SpritePlan plan;
        int planSprite;
    };
    // The row with 0x91FE takes a carry to 0x9202 and has to undo it. The last row goes from 39
    // records to 40, the count at which a further add is refused as FullSprite.
    const Case cases[] = {
        {15, 1, {Records(2, 0x20)}, 1},
        {15, 3, {Records(1, 0x20)}, 3},
        {15, 4, {Records(1, 0x20), Records(4, 0x40)}, 1},  // the trailing part, entry 4
        {15, 1, {Records(1, 0x20), Records(4, 0x40)}, 1},  // its owner
        {15, 0, {Records(1, 0x20), {}, 0xA5, 0x02}, 0},
        {2, 11, {Records(2, 0x20)}, 11},
        {22, 5, {Records(3, 0x20), {}, 0x91, 0xFE}, 5},
        {1, 10, {Records(39, 0x00)}, 10},
    };
    for (const Case& c : cases) {
        SpriteRom world;
        world.sheets[static_cast<std::size_t>(c.sheet)][static_cast<std::size_t>(c.planSprite)] = c.plan;
        const rom::RomImage before = world.Build();
        rom::RomImage image = before;
        ASSERT_EQ(rom::AddSpriteRecord(image, c.sheet, c.item), SpriteEdit::Done) << c.sheet << "/" << c.item;
        // Scanning again turns the item into an offset in the same way for a sprite and for a
        // trailing part.
        const rom::SheetLayout l = rom::ScanSheet(image, rom::SpriteSheetTable[static_cast<std::size_t>(c.sheet)]);
        // A new record goes behind the existing ones, so its index is the new count minus 1: a
        // sprite grown from 2 records to 3 has it at index 2.
        const int added = At(image, l.EntryOffset(c.item)) - 1;
        ASSERT_EQ(rom::RemoveSpriteRecord(image, c.sheet, c.item, added), SpriteEdit::Done);
        // This works without a memory because padding lies behind the sheet's data, so the 4 freed
        // bytes are filled with the padding they held before.
        EXPECT_TRUE(image == before) << c.sheet << "/" << c.item << " first difference at "
                                     << (Differences(before, image).empty() ? -1 : Differences(before, image)[0]);
    }
}

// Sheet 16's data 4 bytes behind sheet 15's, the 4 bytes between them all different.
rom::RomImage NeighbourFourBytesBehind(const SpriteRom& world) {
    // The gap gets 0x11, 0x22, 0x33, 0x44, so bytes truly given back can be told from bytes filled
    // with one value. Writing sheet 16 at end + 4 puts it below its own region, where WriteSheet
    // adds no padding, so the gap keeps its contents.
    rom::RomImage image = world.Build();
    const int end = DataEnd(world.sheets[15], DataStart(15));
    for (int i = 0; i < 4; ++i) image[static_cast<std::size_t>(end + i)] = static_cast<std::uint8_t>(0x11 * (i + 1));
    WriteSheet(image, 16, world.sheets[16], end + 4);
    return image;
}

// With a memory, the bytes a sheet's growth took come back when it shrinks again, whatever lies
// behind them and whatever other sheets did meanwhile; without one, the 4 bytes handed back take
// the value of the byte after them, here the count byte of sheet 16's first sprite.
TEST(SpriteEdits, RemovingHandsBackWhatAddingTookWithANeighbourFourBytesBehind) {
    // The record index is used by removals and ignored by additions. The result defaults to Done,
    // so a step names one only where it expects a refusal.
    struct Step {
        bool add;
        int sheet, item, record;
        SpriteEdit result = SpriteEdit::Done;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The sprites start with one record, so the added one has index 1. In the third case sheet 16
    // grows into the padding behind it while sheet 15 fills the gap. In the fourth the first add
    // has used up the gap, and a second would run into sheet 16's first sprite.
    const Case cases[] = {
        {"add, remove the new record", {{true, 15, 0, 0}, {false, 15, 0, 1}}},
        {"add to the last sprite, remove the new record", {{true, 15, 3, 0}, {false, 15, 3, 1}}},
        {"add, let the neighbour grow and shrink, remove",
         {{true, 15, 0, 0}, {true, 16, 2, 0}, {false, 16, 2, 1}, {false, 15, 0, 1}}},
        {"add, a second add refused against the neighbour, remove",
         {{true, 15, 1, 0}, {true, 15, 1, 0, SpriteEdit::OtherSheet}, {false, 15, 1, 1}}},
        {"add, remove, add again, remove again",
         {{true, 15, 2, 0}, {false, 15, 2, 1}, {true, 15, 2, 0}, {false, 15, 2, 1}}},
    };
    SpriteRom world;
    const rom::RomImage before = NeighbourFourBytesBehind(world);
    for (const Case& c : cases) {
        rom::RomImage image = before;
        // The memory lives through the steps of one case and starts empty for the next, so no case
        // sees bytes noted by another.
        rom::SpriteEditMemory memory;
        for (const Step& s : c.steps) {
            const SpriteEdit r = s.add ? rom::AddSpriteRecord(image, s.sheet, s.item, &memory)
                                       : rom::RemoveSpriteRecord(image, s.sheet, s.item, s.record, &memory);
            ASSERT_EQ(r, s.result) << c.what;
        }
        EXPECT_TRUE(image == before) << c.what << " first difference at "
                                     << (Differences(before, image).empty() ? -1 : Differences(before, image)[0]);
        // Once the growth has been given back, the memory must hold no taken bytes any more.
        EXPECT_TRUE(memory.taken.empty()) << c.what;
    }

    // The same pair of edits without a memory: the gap's 11 22 33 44 comes back as 01 01 01 01.
    rom::RomImage image = before;
    ASSERT_EQ(rom::AddSpriteRecord(image, 15, 0), SpriteEdit::Done);
    ASSERT_EQ(rom::RemoveSpriteRecord(image, 15, 0, 1), SpriteEdit::Done);
    const int end = DataEnd(world.sheets[15], DataStart(15));
    rom::RomImage want = before;
    std::fill(want.begin() + end, want.begin() + end + 4, std::uint8_t{1});
    EXPECT_TRUE(image == want);
}

// What is refused changes nothing at all.
TEST(SpriteEdits, RefusalsLeaveTheImageAlone) {
    using Plan = void (*)(SpriteRom&);
    using Patch = void (*)(const SpriteRom&, rom::RomImage&);
    // Plan and Patch are plain function pointers, so the lambdas in the rows cannot capture. A
    // patch is handed the SpriteRom instead, to work out where a sheet's data ends.
    struct Case {
        const char* what;
        Plan plan;    // sheets before the image is built
        Patch patch;  // bytes after
        int sheet, item;
        bool add;
        int record;
        SpriteEdit result;
    };
    // The last repeat of all, 0xDE38-0xDE39, has free bytes behind it: sheet 19 placed there puts
    // its first count byte on one byte of the repeat, which a move would rewrite.
    const Plan twoRecords = [](SpriteRom& w) { w.sheets[19][0] = {Records(2, 0)}; };
    // WriteSheet also points sheet 19's table entries at the new place, so the byte at 0xDE38
    // really is the count byte of its sprite 0.
    const Patch onFirstByte = [](const SpriteRom& w, rom::RomImage& image) {
        WriteSheet(image, 19, w.sheets[19], 0xDE38);
    };
    const Patch onSecondByte = [](const SpriteRom& w, rom::RomImage& image) {
        WriteSheet(image, 19, w.sheets[19], 0xDE39);
    };
    // Sheet 15 has four sprites and no part, so entry 4 is missing. Sheet 1 with 40 records in one
    // sprite is far below its budget of 198, so the sprite's own limit refuses. Swapping the low
    // bytes at 0xDC8E and 0xDC90 swaps entries 1 and 2, whose high bytes are equal. 0x3302 - 4 =
    // 0x32FE has the high byte 50, which would read as a part's count, and 0xFFFD + 4 wraps to
    // 0x0001 with the high byte 0.
    const Case cases[] = {
        {"no such entry", nullptr, nullptr, 15, 4, true, 0, SpriteEdit::NoEntry},
        {"no such sheet", nullptr, nullptr, 24, 0, true, 0, SpriteEdit::NoEntry},
        {"40 records", [](SpriteRom& w) { w.sheets[1][3] = {Records(40, 0)}; }, nullptr, 1, 3, true, 0,
         SpriteEdit::FullSprite},
        {"budget used up", nullptr, nullptr, 3, 0, true, 0, SpriteEdit::BudgetUsed},
        {"the last record", nullptr, nullptr, 15, 0, false, 0, SpriteEdit::TooFew},
        {"no such record", [](SpriteRom& w) { w.sheets[15][0] = {Records(2, 0)}; }, nullptr, 15, 0, false, 2,
         SpriteEdit::NoRecord},
        {"sprites out of table order", nullptr,
         [](const SpriteRom&, rom::RomImage& image) { std::swap(image[0xDC8E], image[0xDC90]); }, 15, 0, true, 0,
         SpriteEdit::OutOfOrder},
        {"a pointer that would turn into a trailing part",
         [](SpriteRom& w) { w.sheets[15][2] = {Records(2, 0), {}, 0x33, 0x02}; }, nullptr, 15, 2, false, 0,
         SpriteEdit::PointerWouldTurn},
        {"a pointer that would wrap round to a trailing part on adding",
         [](SpriteRom& w) { w.sheets[15][2] = {Records(2, 0), {}, 0xFF, 0xFD}; }, nullptr, 15, 1, true, 0,
         SpriteEdit::PointerWouldTurn},
        {"another sheet's sprite in the padding behind", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) {
             // Leads entry 0 of sheet 16, at 0xDC96, to the byte right behind sheet 15's data,
             // which the growth would overwrite.
             const int value = rom::SpritePointerValue(DataEnd(w.sheets[15], DataStart(15)), 3);
             image[0xDC96] = static_cast<std::uint8_t>(value & 0xFF);
             image[0xDC97] = static_cast<std::uint8_t>(value >> 8);
         },
         15, 0, true, 0, SpriteEdit::OtherSheet},
        {"another sheet's sprite inside the moved data", [](SpriteRom& w) { w.sheets[15][3] = {Records(6, 0xEE)}; },
         [](const SpriteRom& w, rom::RomImage& image) {
             // Leads the same entry 10 bytes before the end, in among sprite 3's six records.
             // Adding to sprite 1 would shift those bytes while sheet 16's pointer stayed.
             const int value = rom::SpritePointerValue(DataEnd(w.sheets[15], DataStart(15)) - 10, 3);
             image[0xDC96] = static_cast<std::uint8_t>(value & 0xFF);
             image[0xDC97] = static_cast<std::uint8_t>(value >> 8);
         },
         15, 1, true, 0, SpriteEdit::OtherSheet},
        {"the next sheet's pointer table right behind", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) { WriteSheetEndingAt(image, 6, w.sheets[6], 0xCC1C); }, 6, 0,
         true, 0, SpriteEdit::PointerTable},
        {"the bytes of Brask's Lab right behind", nullptr,
         [](const SpriteRom& w, rom::RomImage& image) { WriteSheetEndingAt(image, 23, w.sheets[23], kLabFirstByte); },
         23, 0, true, 0, SpriteEdit::OtherPage},
        {"the bytes of Brask's Lab inside the moved data", [](SpriteRom& w) { w.sheets[23][16] = {Records(2, 0)}; },
         [](const SpriteRom& w, rom::RomImage& image) {
             // The sheet's last three bytes lie from kLabFirstByte on. Closing the gap in sprite
             // 16 would rewrite them, so a removal is refused as well.
             WriteSheetEndingAt(image, 23, w.sheets[23], kLabFirstByte + 3);
         },
         23, 16, false, 0, SpriteEdit::OtherPage},
        {"an image that ends inside the sheet's bank", nullptr,
         [](const SpriteRom&, rom::RomImage& image) { image.resize(rom::BankEnd(4) - 1); }, 22, 0, false, 0,
         SpriteEdit::ShortImage},
        {"a count byte on a repeat's first byte, adding", twoRecords, onFirstByte, 19, 0, true, 0,
         SpriteEdit::PointerTable},
        {"a count byte on a repeat's first byte, removing", twoRecords, onFirstByte, 19, 0, false, 1,
         SpriteEdit::PointerTable},
        {"a count byte on a repeat's second byte, adding", twoRecords, onSecondByte, 19, 0, true, 0,
         SpriteEdit::PointerTable},
        {"a count byte on a repeat's second byte, removing", twoRecords, onSecondByte, 19, 0, false, 1,
         SpriteEdit::PointerTable},
    };
    for (const Case& c : cases) {
        SpriteRom world;
        if (c.plan) c.plan(world);
        rom::RomImage image = world.Build();
        if (c.patch) c.patch(world, image);
        // Copied after the patch, so that the comparison below shows what the edit did and not
        // what the patch did.
        const rom::RomImage before = image;
        // The row with the shortened image removes from a sprite of one record and still expects
        // ShortImage, not TooFew: the image's length outranks the record count.
        const SpriteEdit r = c.add ? rom::AddSpriteRecord(image, c.sheet, c.item)
                                   : rom::RemoveSpriteRecord(image, c.sheet, c.item, c.record);
        EXPECT_EQ(r, c.result) << c.what;
        EXPECT_TRUE(image == before) << c.what;
    }
}

// Within its budget a sheet grows into the 4 bytes behind its data whatever they hold: an image
// edited before may have left anything there. Nothing beyond them changes.
TEST(SpriteAdd, GrowsOverWhateverLiesBehind) {
    SpriteRom world;
    rom::RomImage image = world.Build();
    const int end = DataEnd(world.sheets[15], DataStart(15));
    // Four values other than padding. What these bytes hold does not stop the add; the refusals
    // above come from what pointers lead to.
    for (int i = 0; i < 4; ++i) image[static_cast<std::size_t>(end + i)] = static_cast<std::uint8_t>(0x11 * (i + 1));
    const rom::RomImage before = image;
    ASSERT_EQ(rom::AddSpriteRecord(image, 15, 0), SpriteEdit::Done);
    for (int i = end + 4; i < rom::RomSize; ++i) ASSERT_EQ(image[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)]) << i;
}

// A sheet grows up to the last byte of its bank and never past it; grown that far, it still
// gives the record back.
TEST(SpriteAdd, NeverGrowsPastTheBank) {
    // The room is the number of bytes between the end of the sheet's data and the end of its bank.
    // A record needs 4, so 3 is refused and 4 just fits.
    struct Case {
        int sheet, room;
        SpriteEdit result;
    };
    const Case cases[] = {
        {21, 3, SpriteEdit::BankEnd}, {21, 4, SpriteEdit::Done},
        {23, 3, SpriteEdit::BankEnd}, {23, 4, SpriteEdit::Done},
    };
    for (const Case& c : cases) {
        SpriteRom world;
        rom::RomImage image = world.Build();
        const SheetPlan& plan = world.sheets[static_cast<std::size_t>(c.sheet)];
        const int bankEnd = rom::BankEnd(rom::SpriteSheetTable[static_cast<std::size_t>(c.sheet)].bank);
        // DataEnd from 0 gives the length of the data. Sheet 21 has 15 sprites of 6 bytes, 90 in
        // all, so with a room of 4 it starts at 0x10010 - 90 - 4 = 0xFFB2.
        const int start = bankEnd - DataEnd(plan, 0) - c.room;
        WriteSheet(image, c.sheet, plan, start);
        // Sheet 23 is placed far behind its own region, so WriteSheet pads nothing there and the
        // room has to be filled here.
        for (int x = start + DataEnd(plan, 0); x < bankEnd; ++x) image[static_cast<std::size_t>(x)] = kPadding;
        const rom::RomImage before = image;
        rom::SpriteEditMemory memory;
        EXPECT_EQ(rom::AddSpriteRecord(image, c.sheet, 0, &memory), c.result) << c.sheet << " room " << c.room;
        if (c.result != SpriteEdit::Done) {
            EXPECT_TRUE(image == before) << c.sheet << " room " << c.room;
            continue;
        }
        // The last data byte stood 4 bytes before the bank's last byte and now fills it.
        EXPECT_EQ(At(image, bankEnd - 1), At(before, bankEnd - 1 - 4)) << c.sheet;
        // Behind sheet 21 this range begins with bank 4, so a shift running past the bank would
        // show up here.
        for (int x = bankEnd; x < rom::RomSize; ++x)
            ASSERT_EQ(At(image, x), At(before, x)) << c.sheet << " " << std::hex << x;
        // The data now ends with the bank, so the byte behind it belongs to no part of the sheet's
        // bank; the memory supplies the 4 bytes to put back.
        EXPECT_EQ(rom::RemoveSpriteRecord(image, c.sheet, 0, 1, &memory), SpriteEdit::Done) << c.sheet;
        EXPECT_TRUE(image == before) << c.sheet;
    }
}

}  // namespace
