/*
 * Checks the rules that turn an entry of a list into a byte, a byte into an entry, and an entry
 * into its text, without a widget or an image. Most tests walk a table of rows that probe both
 * sides of a limit, with -1 standing for "no byte", "no entry" or "no offset". Writing and loading
 * are tested separately first, then together as a round trip, so a failure shows which direction
 * broke. The last test covers how a pair's step becomes an offset.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "rom/ChoiceList.h"

using rom::ChoiceEntry;
using rom::ChoiceKind;
using rom::ChoiceList;

namespace {

// 0x00 and 0xFF are ordinary bytes here, so code that took either of them for "nothing chosen"
// would fail.
constexpr ChoiceEntry kOptions[] = {{"Normal", 0xF0}, {"Zero", 0x00}, {"Top", 0xFF}, {"Mid", 0x86}};
// An entry that stands for no byte, last and in the middle of a list.
constexpr ChoiceEntry kWithGap[] = {{"Normal", 0xBD}, {"Still", rom::kNoByte}, {"Slow", 0x0D}};

constexpr ChoiceList kOption{"Opt", "Opt:", 0, 0, 0x100, ChoiceKind::Option, kOptions};
constexpr ChoiceList kGap{"Gap", "Gap:", 0, 0, 0x100, ChoiceKind::Option, kWithGap};
// In a Number list the byte equals the entry, so the count alone sets the limit: with 128 entries,
// 127 writes 0x7F and 128 writes nothing.
constexpr ChoiceList kNumber128{"N128", "", 0, 0, 0x100, ChoiceKind::Number, {}, 128};
constexpr ChoiceList kNumber256{"N256", "", 0, 0, 0x100, ChoiceKind::Number, {}, 256};
constexpr ChoiceList kNumber49{"N49", "", 0, 0, 0x100, ChoiceKind::Number, {}, 49};
// The byte is the entry plus one, so the 44 entries cover 0x01 to 0x2C and 0x00 selects nothing.
constexpr ChoiceList kShifted{"Sh", "", 0, 0, 0x100, ChoiceKind::Shifted, {}, 44};
// Entries 0 to 20 are the bytes 0x00 to 0x14. From 21 on the bytes count down from 0xFF as
// negative amounts: entry 62 is 20 - 62 = -42, and 256 - 42 = 214 = 0xD6.
constexpr ChoiceList kSigned{"Si", "", 0, 0, 0x100, ChoiceKind::Signed, {}, rom::kSignedCount};
// Entries 0 to 48 write their own number, while the last one, 49, writes 0xFF.
constexpr ChoiceList kSprite{"Sp", "", 0, 0, 0x100, ChoiceKind::Sprite, {}, rom::kSpriteCount};
// A Step list picks a place in a table and has no byte of its own, so both directions give nothing
// for it.
constexpr ChoiceList kStep{"St", "", 0, 0, 0x100, ChoiceKind::Step, {}, 25};

std::string Name(const ChoiceList& l) { return std::string(l.name); }

}  // namespace

TEST(ChoiceRules, ChoosingAnEntryWritesItsKindsByte) {
    constexpr int none = -1;
    // The byte is held as an int so that -1 can mean "writes nothing"; no value of a uint8_t is
    // free for that, as kNumber256 uses all 256.
    struct Row { const ChoiceList* list; int entry; int byte; };
    const Row rows[] = {
        {&kOption, 0, 0xF0}, {&kOption, 1, 0x00}, {&kOption, 2, 0xFF}, {&kOption, 3, 0x86},
        {&kOption, 4, none}, {&kOption, -1, none}, {&kOption, -2, none},
        {&kGap, 0, 0xBD},    {&kGap, 1, none},    {&kGap, 2, 0x0D},
        // No entry chosen writes nothing for the built kinds too (not 0xFF or 0x00).
        {&kNumber128, 0, 0x00}, {&kNumber128, 100, 0x64}, {&kNumber128, 127, 0x7F}, {&kNumber128, 128, none},
        {&kNumber128, -1, none}, {&kNumber256, 255, 0xFF}, {&kNumber256, 256, none}, {&kNumber49, 48, 0x30},
        {&kNumber49, 49, none},
        {&kShifted, 0, 0x01}, {&kShifted, 1, 0x02}, {&kShifted, 43, 0x2C}, {&kShifted, 44, none}, {&kShifted, -1, none},
        {&kSigned, 0, 0x00}, {&kSigned, 20, 0x14}, {&kSigned, 21, 0xFF}, {&kSigned, 22, 0xFE}, {&kSigned, 62, 0xD6},
        {&kSigned, 63, none}, {&kSigned, -1, none},
        {&kSprite, 0, 0x00}, {&kSprite, 12, 0x0C}, {&kSprite, 48, 0x30}, {&kSprite, 49, 0xFF}, {&kSprite, 50, none},
        {&kSprite, -1, none},
        {&kStep, 0, none}, {&kStep, 24, none},
    };
    for (const Row& r : rows) {
        const std::optional<std::uint8_t> got = rom::ByteOfEntry(*r.list, r.entry);
        // The test for none has to come before the cast, which would turn -1 into 0xFF and make
        // "nothing" look like a real byte.
        const auto want = r.byte == none ? std::nullopt : std::optional<std::uint8_t>(static_cast<std::uint8_t>(r.byte));
        EXPECT_EQ(got, want) << Name(*r.list) << " entry " << r.entry;
    }
}

TEST(ChoiceRules, AByteSelectsTheEntryThatWritesIt) {
    struct Row { const ChoiceList* list; int byte; int entry; };
    // Bytes between the two halves of the signed list, 0x15 to 0xD5, belong to no entry, so both
    // edges of that gap are probed. EntryOfByte also takes a value outside the byte range, such as
    // -1, and answers -1.
    const Row rows[] = {
        {&kOption, 0xF0, 0}, {&kOption, 0x00, 1}, {&kOption, 0xFF, 2}, {&kOption, 0x86, 3}, {&kOption, 0x01, -1},
        {&kOption, -1, -1},  {&kGap, 0x0D, 2},     {&kGap, 0xBD, 0},     {&kGap, 0x50, -1},
        {&kNumber128, 0x7F, 127}, {&kNumber128, 0x80, -1}, {&kNumber256, 0xFF, 255}, {&kNumber49, 0x31, -1},
        {&kShifted, 0x00, -1}, {&kShifted, 0x02, 1}, {&kShifted, 0x2C, 43}, {&kShifted, 0x2D, -1},
        {&kSigned, 0x00, 0}, {&kSigned, 0x14, 20}, {&kSigned, 0x15, -1}, {&kSigned, 0x80, -1}, {&kSigned, 0xD5, -1},
        {&kSigned, 0xD6, 62}, {&kSigned, 0xFE, 22}, {&kSigned, 0xFF, 21},
        // 0x31 shows "end animation early" like 0xFF; 0x32 to 0xFE show nothing.
        {&kSprite, 0x00, 0}, {&kSprite, 0x30, 48}, {&kSprite, 0x31, 49}, {&kSprite, 0xFF, 49}, {&kSprite, 0x32, -1},
        {&kSprite, 0xFE, -1}, {&kStep, 0x00, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(rom::EntryOfByte(*r.list, r.byte), r.entry) << Name(*r.list) << " byte " << r.byte;
}

// The trip runs from entry to byte and back, not the other way round. A byte need not survive
// loading and writing: 0x31 selects sprite entry 49, which writes 0xFF. Entries without a byte,
// such as the middle one of kGap, are passed over.
TEST(ChoiceRules, EveryWrittenByteLoadsBackAsItsEntry) {
    for (const ChoiceList* l : {&kOption, &kGap, &kNumber128, &kNumber256, &kNumber49, &kShifted, &kSigned, &kSprite})
        for (int k = 0; k < rom::EntryCount(*l); ++k)
            if (const auto b = rom::ByteOfEntry(*l, k)) {
                EXPECT_EQ(rom::EntryOfByte(*l, *b), k) << Name(*l) << " " << k;
            }
}

// The two faulty rows of the Enemies page's tables, as the shared rule holds them: the Spider II
// entry "Pass Through Walls" has one byte, 0x89, for writing and loading alike, and the table
// entry without a byte writes nothing and is selected by no byte.
TEST(ChoiceRules, EnemyListsThatWereFaultyAreConsistent) {
    static constexpr ChoiceEntry spider[] = {{"Normal", 0x49}, {"Face Left, Pass Right Wall", 0xF9},
                                      {"After Wall Slight Speed-Up", 0x69}, {"Pass Through Walls", 0x89},
                                      {"Pass Through Walls, Slight Speed-Down", 0x59}};
    // The kinds and bytes matter here; the place on the page is left at 0, 0 because no widget is
    // built.
    constexpr ChoiceList spiderIIE{"SpiderIIE", "Spider II Boss Hack [E]:", 0, 0, 0x156DE, ChoiceKind::Option, spider};
    EXPECT_EQ(rom::ByteOfEntry(spiderIIE, 3), std::optional<std::uint8_t>(0x89));
    EXPECT_EQ(rom::EntryOfByte(spiderIIE, 0x89), 3);
    EXPECT_EQ(rom::EntryOfByte(spiderIIE, 0x88), -1);

    static constexpr ChoiceEntry table[] = {{"Normal", 0xBD}, {"Chairs Dont Turn, Move Slow, Table's Only Shake", 0x0D},
                                     {"Chairs Dont Turn, Move Slow, Table's Only Shake, Cant Pass Table", 0x8D},
                                     {"Chairs Dont Turn, Move Slow", 0xFD},
                                     {"Chairs Are Still, Tables Only Shake", rom::kNoByte}};
    constexpr ChoiceList tableB{"TableB", "Table/Chair Hack [B]:", 0, 0, 0x16231, ChoiceKind::Option, table};
    EXPECT_FALSE(rom::ByteOfEntry(tableB, 4));
    // All 256 values are tried, which also catches a kNoByte that was cut down to eight bits and
    // could then match a real byte.
    for (int b = 0; b < 256; ++b) EXPECT_NE(rom::EntryOfByte(tableB, b), 4) << b;
    EXPECT_EQ(rom::EntryOfByte(tableB, 0x8D), 2);
}

TEST(ChoiceRules, BuiltEntriesAreWordedByTheirTexts) {
    // Remarks are keyed by the entry and follow the number directly, so the text has to bring its
    // own colon or space.
    const ChoiceList jump{"JumpM", "", 0, 0, 0, ChoiceKind::Number, {}, 128,
                          {.remarks = {{{4, ": 3 block height (normal)"}, {100, ": 9 block height"}}}}};
    // The number shown is first plus the entry, brought into the byte range: entry 0 gives -1,
    // shown as 255, and entry 3 gives 2. The remark for "2 life" is therefore keyed by 3, and it
    // comes after the suffix.
    const ChoiceList heart{"HeartValue", "", 0, 0, 0, ChoiceKind::Number, {}, 256,
                           {.suffix = " life", .first = -1, .remarks = {{{3, " (normal)"}}}}};
    // With a step of -1 the number is 255 minus the entry, so entry 255 reads "0".
    const ChoiceList down{"SpiderR", "", 0, 0, 0, ChoiceKind::Number, {}, 256, {.first = 255, .step = -1}};
    const ChoiceList sound{"TransA", "", 0, 0, 0, ChoiceKind::Shifted, {}, 44,
                           {.prefix = "Music/Sound #", .first = 1, .remarks = {{{1, " (normal)"}}}}};
    // The backward half takes backPrefix and shows the amount without a sign: entry 22 is 22 - 20
    // = 2 backward.
    const ChoiceList adjust{"InjuryZY", "", 0, 0, 0, ChoiceKind::Signed, {}, 63,
                            {.prefix = "Adjust Forward by ", .backPrefix = "Adjust Backward by ",
                             .remarks = {{{22, " (normal)"}}}}};
    // The prefix applies to entries 0 to 48; entry 49 has a fixed text that does not use it.
    const ChoiceList sprite{"WalkSprite", "", 0, 0, 0, ChoiceKind::Sprite, {}, 50, {.prefix = "Sprite #"}};
    const ChoiceList round{"Round", "", 0, 0, 0, ChoiceKind::Step, {}, 9, {.first = 1}};
    struct Row { const ChoiceList* list; int entry; const char* text; };
    // An entry outside the list, such as 128 of 128 or -1, gives an empty text.
    const Row rows[] = {
        {&jump, 0, "0"}, {&jump, 4, "4: 3 block height (normal)"}, {&jump, 100, "100: 9 block height"},
        {&jump, 128, ""}, {&heart, 0, "255 life"}, {&heart, 1, "0 life"}, {&heart, 3, "2 life (normal)"},
        {&heart, 255, "254 life"}, {&down, 0, "255"}, {&down, 255, "0"}, {&sound, 0, "Music/Sound #1"},
        {&sound, 1, "Music/Sound #2 (normal)"}, {&sound, 43, "Music/Sound #44"}, {&adjust, 20, "Adjust Forward by 20"},
        {&adjust, 21, "Adjust Backward by 1"}, {&adjust, 22, "Adjust Backward by 2 (normal)"},
        {&adjust, 62, "Adjust Backward by 42"}, {&sprite, 48, "Sprite #48"},
        {&sprite, 49, "end animation early at this point"}, {&round, 0, "1"}, {&round, 8, "9"},
        {&kOption, 2, "Top"}, {&kOption, -1, ""},
    };
    for (const Row& r : rows) EXPECT_EQ(rom::EntryText(*r.list, r.entry), r.text) << Name(*r.list) << " " << r.entry;
}

// The offset is the base plus the step, as long as the step lies from 0 to steps - 1. Step 25 of a
// table of 25 would already be the byte behind it, so the answer there is -1, which no image
// offset can be mistaken for.
TEST(ChoiceRules, APairShowsAndWritesOnlyInsideItsTable) {
    struct Row { int base, steps, step, want; };
    const Row rows[] = {
        {0x15E8D, 25, 0, 0x15E8D}, {0x15E8D, 25, 24, 0x15E8D + 24}, {0x15E8D, 25, 25, -1},
        {0x15E8D, 25, -1, -1},     {0x1146B, 9, 8, 0x1146B + 8},    {0x10932, 190, 189, 0x10932 + 189},
    };
    for (const Row& r : rows)
        EXPECT_EQ(rom::PairEntryOffset(r.base, r.steps, r.step), r.want) << r.base << " step " << r.step;
}
