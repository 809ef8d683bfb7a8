/*
 * Holds the choice lists of a page that patches bytes of the game's ROM image, each list tying a
 * control's name, label and position to an offset. The constexpr builders at the top fill one
 * ChoiceList apiece: lists with named values take their entries from the k-tables, numeric ones
 * carry a count and label texts instead. kLabLists gathers the lists, kLabPairs names those that
 * work together on a table of bytes, and two functions hand out views of both. Everything is fixed
 * at compile time, so there is no mutable state and no order of calls to keep.
 */
#include "LabTables.h"

namespace hacks {

namespace {

using rom::ChoiceEntry;
using rom::ChoiceKind;
using rom::ChoiceList;
using rom::ChoicePair;
using rom::NumberTexts;

// The entries are held as a span, so the table passed in must have static storage, as the k-tables
// below do; a local array would leave the list pointing at dead memory. The count stays 0 and the
// texts empty because the entries bring their own number and labels. CrawLeftB, for example,
// becomes a list of three choices for the byte at 0x10401.
constexpr ChoiceList Option(const char* name, const char* label, int left, int top, int offset,
                            std::span<const ChoiceEntry> entries) {
    // These values are positional and must follow the field order of ChoiceList. Swapping left and
    // top, both int, would still compile and misplace the control.
    return {name, label, left, top, offset, ChoiceKind::Option, entries, 0, {}};
}
// Common base of the lists whose choices are counted rather than spelled out: entries is empty and
// count says how many there are. Lists of different kinds can carry the same numbers, so the kind
// alone tells them apart; the wrappers below fix it, and the rows of kLabLists never pass it.
constexpr ChoiceList Built(ChoiceKind kind, const char* name, const char* label, int left, int top, int offset,
                           int count, NumberTexts texts) {
    return {name, label, left, top, offset, kind, {}, count, texts};
}
// A count of 256 gives a choice for each value of a byte, as in BatLeft. The jump boosts stop at
// 128, which still covers their highest remark at 100, and the swing sprites at 49, for 0 to 48.
constexpr ChoiceList Numbers(const char* name, const char* label, int left, int top, int offset, int count,
                             NumberTexts texts) {
    return Built(ChoiceKind::Number, name, label, left, top, offset, count, texts);
}
// Takes the same arguments as Numbers and differs only in the kind. TransA is its one user, with
// 44 choices and a first number of 1.
constexpr ChoiceList Shifted(const char* name, const char* label, int left, int top, int offset, int count,
                             NumberTexts texts) {
    return Built(ChoiceKind::Shifted, name, label, left, top, offset, count, texts);
}
// Takes no count, since rom::kSignedCount fixes it for each signed list. The texts carry two
// prefixes because a value can count either way. InjuryZY and InjuryZZ swap them, so the same sign
// reads as forward for one facing and as backward for the other.
constexpr ChoiceList Signed(const char* name, const char* label, int left, int top, int offset,
                            NumberTexts texts) {
    return Built(ChoiceKind::Signed, name, label, left, top, offset, rom::kSignedCount, texts);
}
// A Step list picks a position in a table of bytes instead of a value: offset is the table's first
// byte and count its length. Round, with nine steps from 0x1146B, therefore ends at 0x11473. Each
// Step list on this page has a partner in kLabPairs that edits the byte picked.
constexpr ChoiceList Steps(const char* name, const char* label, int left, int top, int offset, int count,
                           NumberTexts texts) {
    return Built(ChoiceKind::Step, name, label, left, top, offset, count, texts);
}
// The frame list of an animation table: "#0" for its first byte onward.
constexpr ChoiceList Frames(const char* name, const char* label, int left, int top, int offset, int count) {
    // The count must not run past the table: WalkFrame's 32 frames from 0x10EC3 end at 0x10EE2,
    // and CrawlFrame's table starts at 0x10EE4.
    return Steps(name, label, left, top, offset, count, {.prefix = "#"});
}
// The sprite shown in the frame that the list above it names.
constexpr ChoiceList Sprites(const char* name, int left, int top, int offset) {
    // The offset must be that of the frame list it belongs to; WalkFrame and WalkSprite share
    // 0x10EC3. The label is fixed and speaks of the control above, so the list has to stand right
    // under its frame list, 32 lower on this page (1984 and 2016).
    return Built(ChoiceKind::Sprite, name, "Sprite Used For Above:", left, top, offset, rom::kSpriteCount,
                 {.prefix = "Sprite #"});
}

// Jump height boosts: the values that give a jump 4 to 9 blocks high, and the game's own (3 blocks).
constexpr NumberTexts JumpHeights(int normal) {
    // The boost rises by 16 for each further block: 20 gives 4 blocks, so 6 blocks need 20 + 2 *
    // 16 = 52. The three jump lists differ only in the game's own value (4, 3 and 0), which comes
    // in as normal. It must not equal one of the six fixed values, or two remarks would claim the
    // same number.
    return {.remarks = {{{normal, ": 3 block height (normal)"}, {20, ": 4 block height"}, {36, ": 5 block height"},
                         {52, ": 6 block height"}, {68, ": 7 block height"}, {84, ": 8 block height"},
                         {100, ": 9 block height"}}}};
}
// Flight boosts: heights in pixels, and the game's own value.
constexpr NumberTexts FlightHeights(int normal, const char* normalRemark) {
    // Here the boost is the pixel height itself, 36 for 36 pixels, with no conversion into blocks.
    // The normal remark is passed in whole because its text names the height, 2 for FlyingL and 0
    // for FlyingM. It has to be static text, since the lists are built at compile time and live
    // for the whole run.
    return {.remarks = {{{normal, normalRemark}, {20, ": 20 pixel height"}, {36, ": 36 pixel height"},
                         {52, ": 52 pixel height"}, {68, ": 68 pixel height"}, {84, ": 84 pixel height"},
                         {100, ": 100 pixel height"}}}};
}

constexpr ChoiceEntry kCrawLeftA[] = {
    {"Normal", 0xF0}, {"Cant Crawl Left", 0xF9}, {"Crawl Left Fast", 0xF6}, {"Crawl Left Faster", 0xF5},
    {"Crawl Left Fastest", 0xF4}, {"Psychic On Left Hack", 0xEE},
};
// Byte 0x10401, right after kCrawLeftA's. "Bunny Left" is also offered by kCrawLeftC and
// kCrawLeftP, at other offsets and with other values (0x1C, 0x08, 0x31), so values cannot be moved
// between tables.
constexpr ChoiceEntry kCrawLeftB[] = {{"Normal", 0x10}, {"Bunny Left", 0x1C}, {"Concede Defeat Left", 0x6F}};
// First of three tables on consecutive bytes: this one at 0x10403, D at 0x10404 and E at 0x10405.
constexpr ChoiceEntry kCrawLeftC[] = {{"Normal", 0x03}, {"Bunny Left", 0x08}, {"Bert Dont Allow It", 0x0F}};
// The choices fill 0x83 to 0x89 around the normal 0x84, then 0x8C and 0x8D. A byte holding 0x8A or
// 0x8B matches no entry here.
constexpr ChoiceEntry kCrawLeftD[] = {
    {"Normal", 0x84}, {"Super Crawl (1 frame)", 0x85}, {"Rapid-fire Right Swing", 0x86}, {"Electro", 0x87},
    {"Death On Left", 0x88}, {"Cease To Exist (ends game)", 0x89}, {"Twilight Zone (crash possible)", 0x8C},
    {"Dive Into Water", 0x8D}, {"Confused And On The Move", 0x83},
};
constexpr ChoiceEntry kCrawLeftE[] = {{"Normal", 0xB1}, {"Stalled", 0x21}, {"Very Fast", 0xA1}};
// For 0x10408. 0xF9 changes only the high digit of the normal 0x09, while 0x00 and 0x02 change
// only the low one.
constexpr ChoiceEntry kCrawLeftF[] = {
    {"Normal", 0x09}, {"Rapid And Still", 0xF9}, {"Rapid Animated", 0x00}, {"Fast But Wobbly & Woozy", 0x02},
};
// At 0x1040E. The faster choice is four below normal; in kCrawLeftA, too, lower means faster.
constexpr ChoiceEntry kCrawLeftG[] = {{"Normal", 0xFE}, {"Somewhat Faster", 0xFA}};
constexpr ChoiceEntry kCrawLeftH[] = {{"Normal", 0x8D}, {"It's Raining Mark", 0x8E}, {"Refuse", 0x8B}};
constexpr ChoiceEntry kCrawLeftI[] = {{"Normal", 0x60}, {"Charge Forward", 0x90}, {"Spastic", 0x30}};
// From here the letters run backwards through the image, starting at 0x103FE, two bytes before
// kCrawLeftA's.
constexpr ChoiceEntry kCrawLeftJ[] = {{"Normal", 0x29}, {"Slightly Faster", 0x09}, {"Slow Crawl", 0x24}};
constexpr ChoiceEntry kCrawLeftK[] = {
    {"Normal", 0x03}, {"Delerious (if injured in this state game can lock)", 0x33},
};
constexpr ChoiceEntry kCrawLeftL[] = {
    {"Normal", 0x30}, {"Invisibility Deal With The Devil", 0xC0}, {"Earn Points", 0xC4},
    {"Crawl Out Of Low Cloud", 0xCB},
};
// Bytes 0x103F6, 0x103F7 and 0x103F8 belong to kCrawLeftO, kCrawLeftN and this table, the reverse
// of the letters.
constexpr ChoiceEntry kCrawLeftM[] = {
    {"Normal", 0x20}, {"Short-term Glow", 0xF0}, {"Short-term Glow Stop", 0x32},
};
constexpr ChoiceEntry kCrawLeftN[] = {
    {"Normal", 0x09}, {"Teleport Blur", 0xA3}, {"Teleport On Standing", 0xA9},
};
// The two timed crawls are the values below the normal 0x03; 0xF3 and 0xC3 keep its low digit.
constexpr ChoiceEntry kCrawLeftO[] = {
    {"Normal", 0x03}, {"No Left Crawl", 0xF3}, {"Short-Term Glow", 0xC3},
    {"Lingering Short-Term Glow Timed Crawl", 0x02}, {"Short-Term Glow Timed Crawl", 0x00},
};
// At 0x103F2. 0x00 stops the crawl, which kCrawLeftO does with 0xF3 at another byte: equal labels
// name equal effects, not equal patches.
constexpr ChoiceEntry kCrawLeftP[] = {
    {"Normal", 0x01}, {"No Left Crawl", 0x00}, {"Bunny Left", 0x31}, {"Continuous Jumping Left", 0x71},
    {"Flying Bert Crawl", 0x72}, {"Spastic", 0x77}, {"Concede Defeat", 0x7E}, {"3 Dots", 0x6A},
    {"Frozen Bert", 0x68},
};
// At 0x103EF. kCrawLeftT has the same normal 0x24 and the same choice 0x23 for 0x103E7, but with a
// different effect.
constexpr ChoiceEntry kCrawLeftQ[] = {
    {"Normal", 0x24}, {"Opposite Of Life", 0x94}, {"Clairvoyant Crackhead", 0x23},
};
constexpr ChoiceEntry kCrawLeftR[] = {{"Normal", 0x30}, {"Very Slow Left Crawl", 0x36}};
// At 0x103E9. 0xF1 is just one above normal and still changes the game badly, so closeness to the
// normal value says nothing about how mild a choice is.
constexpr ChoiceEntry kCrawLeftS[] = {
    {"Normal", 0xF0}, {"Death Wave (crashes round 2)", 0xF7}, {"Non-Stop Bat Death (can get stuck)", 0xF1},
};
constexpr ChoiceEntry kCrawLeftT[] = {{"Normal", 0x24}, {"Higher Difficulty (can crash)", 0x23}};
// Tables A, B and C of the crawl to the right sit on 0x103E1, 0x103E2 and 0x103E3; D starts again
// lower, at 0x103D0. kInjuryAC has the same normal 0xF7 and likewise ties 0xC7 and 0xD7 to water.
constexpr ChoiceEntry kCrawRightA[] = {
    {"Normal", 0xF7}, {"Glow Death Pick-A-Door (wrong door crashes)", 0x01},
    {"No Movement Crawl Fall", 0x17}, {"It's Raining Mark", 0x57}, {"Teleporter Color-Change", 0x77},
    {"Fall Into Water Invincible", 0xC7}, {"Invincible Stuck In Water", 0xD7},
    {"Crawl Through Screen", 0x00}, {"Crawl Fall Left Through Screen", 0x04},
    {"Glow Death Pick-A-Door With Pain & Gain", 0x0A}, {"Pussy Planet", 0x0E},
};
// 0x7C and 0xBC keep the low digit of the normal 0x8C; the others keep its high digit and run from
// 0x84 to 0x8A in steps of two.
constexpr ChoiceEntry kCrawRightB[] = {
    {"Normal", 0x8C}, {"End Of Reason", 0x7C}, {"Reset", 0xBC}, {"No Movement", 0x84},
    {"Unpredictable Vanishing Wave Teleporter", 0x86}, {"Glowing Vanishing Wave Teleporter (crashes)", 0x88},
    {"Game Over", 0x8A},
};
constexpr ChoiceEntry kCrawRightC[] = {
    {"Normal", 0x60}, {"Nothing", 0x50}, {"Faster Crawl", 0x61}, {"Erratic Faster Crawl", 0x69},
};
// At 0x103D0, the lowest byte of both crawl directions. 0x02 slows more than 0x01, so the effect
// does not run evenly down from the normal 0x03.
constexpr ChoiceEntry kCrawRightD[] = {
    {"Normal", 0x03}, {"Slight Speedup", 0x93}, {"Slowdown", 0x01}, {"Slowdown More", 0x02},
};
constexpr ChoiceEntry kCrawRightE[] = {
    {"Normal", 0xF0}, {"Moderate Speedup", 0xC0}, {"Massive Slowdown", 0xD0}, {"Crawl Left", 0xCA},
};
// At 0x103D4. Among the choices without animation a higher value is slower: 0xA3 is super speed,
// 0xD3 very fast, 0xE3 fast.
constexpr ChoiceEntry kCrawRightF[] = {
    {"Normal", 0x03}, {"Super Speed", 0x53}, {"Skipping Stone", 0x93}, {"Super Speed No Animation", 0xA3},
    {"Very Fast Speed No Animation", 0xD3}, {"Fast Speed No Animation", 0xE3}, {"Low Skipping Stone", 0x95},
    {"Hop Into Game Over", 0x90},
};
constexpr ChoiceEntry kCrawRightG[] = {
    {"Normal", 0xB1}, {"Fast Speed Regular Animation", 0x01}, {"Animate But No Move", 0x91},
};
constexpr ChoiceEntry kCrawRightH[] = {
    {"Normal", 0x12}, {"Slight Speed Increase", 0x02}, {"Slightly Higher Speed Increase", 0x22},
    {"Quick", 0x72}, {"Fast But Uneven", 0x10}, {"Somewhat Fast ButUneven", 0x1F},
};
constexpr ChoiceEntry kCrawRightI[] = {
    {"Normal", 0x09}, {"No Crawl Jump Repeatedly", 0x68}, {"Fuck The Score", 0x07},
};
// At 0x103DE, directly before kCrawRightK's byte. With the high digit kept, a low digit of 0 slows
// the crawl and 5 quickens it.
constexpr ChoiceEntry kCrawRightJ[] = {
    {"Normal", 0xA9}, {"No Movement, Fuck The Score", 0x59}, {"Slow", 0xA0}, {"Somewhat Fast", 0xA5},
};
// For 0x103DF. The labels behave as if the byte were a signed step: 0x01 crawls very slowly, 0x02
// is normal, 0x03, 0x05 and 0x0A get faster, while 0xFF (-1), 0xFD (-3) and 0xF9 (-7) go backwards
// with growing speed. Large steps such as 0x32 (50) turn choppy.
constexpr ChoiceEntry kCrawRightK[] = {
    {"Normal", 0x02}, {"Fast Choppy Crawl (can crash on frequent use)", 0x32},
    {"Fast Backwards Horizontal Wrapping", 0xF2}, {"Fastish Backwards Horizontal Wrapping", 0xF0},
    {"Fastish Backwards", 0xF9}, {"Backwards", 0xFD}, {"Slow Backwards", 0xFF}, {"Very Slow Crawl", 0x01},
    {"Slight Speed Increase", 0x03}, {"Moderate Speed Increase", 0x05}, {"Somewhat Fast Choppy Crawl", 0x0A},
};
// The labels of the three kCrawl tables name no direction. Their bytes, 0x10415, 0x10417 and
// 0x10419, lie two apart.
constexpr ChoiceEntry kCrawlA[] = {{"Normal", 0x30}, {"Bert Sprites", 0x90}};
constexpr ChoiceEntry kCrawlB[] = {{"Normal", 0xA9}, {"Storm God Hack (ends game)", 0x46}};
constexpr ChoiceEntry kCrawlC[] = {{"Normal", 0x20}, {"Bunny", 0x29}, {"Speed King", 0x10}};
constexpr ChoiceEntry kBertCrawlA[] = {{"Normal", 0x60}, {"Bunny", 0x91}};
// At 0x10425, with kJumpB on the next byte. Each of the two tables can remove the jump, with 0x60
// here and 0x4F there.
constexpr ChoiceEntry kJumpA[] = {
    {"Normal", 0x10}, {"No Jump", 0x60}, {"Short Infinite Jump", 0x11}, {"Tall Infinite Jump", 0x18},
    {"Sorta Double-Jump", 0x1D},
};
constexpr ChoiceEntry kJumpB[] = {{"Normal", 0x0F}, {"No Jump", 0x4F}, {"Mock Jump", 0x6F}};
constexpr ChoiceEntry kJumpC[] = {{"Normal", 0x3C}, {"Infinite Climbing Jump", 0x3F}};
constexpr ChoiceEntry kJumpD[] = {{"Normal", 0x03}, {"Unresponsive Jump Button", 0x02}};
// At 0x10444, right after kJumpD's byte. kJumpH offers the same effect as 0x3B at 0x10454.
constexpr ChoiceEntry kJumpE[] = {{"Normal", 0x24}, {"Stop Enemy Jumps", 0x27}};
// For 0x10449. The normal value is 0x00, the third entry, and higher values cut the jump in uneven
// steps. 0x01 to 0x04 take a quarter block each (3 - 4 * 0.25 = 2), 0x05 to 0x09 a fifth (2 - 5 *
// 0.2 = 1), and 0x0A to 0x12 a tenth, which ends at 0.1.
constexpr ChoiceEntry kJumpF[] = {
    {"Double-Vision Jump", 0xA7}, {"Double-Vision Jump Into Floor", 0xA9},
    {"Normal Jump Height (3 blocks)", 0x00}, {"2.75 block Jump Height", 0x01},
    {"2.5 block Jump Height", 0x02}, {"2.25 block Jump Height", 0x03}, {"2 block Jump Height", 0x04},
    {"1.8 block Jump Height", 0x05}, {"1.6 block Jump Height", 0x06}, {"1.4 block Jump Height", 0x07},
    {"1.2 block Jump Height", 0x08}, {"1 block Jump Height", 0x09}, {"0.9 block Jump Height", 0x0A},
    {"0.8 block Jump Height", 0x0B}, {"0.7 block Jump Height", 0x0C}, {"0.6 block Jump Height", 0x0D},
    {"0.5 block Jump Height", 0x0E}, {"0.4 block Jump Height", 0x0F}, {"0.3 block Jump Height", 0x10},
    {"0.2 block Jump Height", 0x11}, {"0.1 block Jump Height", 0x12},
};
// At 0x1044E. The small values resemble those of kLandingA, kSwingL and kTransE: in all four
// tables 0x07 brings a water effect and 0x05 some kind of jump.
constexpr ChoiceEntry kJumpG[] = {
    {"Normal", 0x05}, {"Infinite Enemy Kill (crashes)", 0x25}, {"Strobelight Paralysis Till Injured", 0xE5},
    {"Water Walking Till Injured", 0x07}, {"Parapalegic", 0x06}, {"Damage Reaction", 0x03},
    {"Attack Instead Of Jump", 0x02},
};
// Lists of three groups share the consecutive bytes 0x10454 to 0x10457: this one, kFlyingI,
// kBertAttackA and kJumpI, in that order.
constexpr ChoiceEntry kJumpH[] = {
    {"Normal", 0x30}, {"Always Attack To Right", 0x36}, {"Stop Enemy Jumps", 0x3B},
};
// For 0x10457. The value equals the number in the label, as in #26 = 0x1A, up to #48 = 0x30, the
// same 49 sprites the swing animation lists count. Being an Option list lets it add 0x53, which
// lies outside that run. The game's own value is #3, not the first entry.
constexpr ChoiceEntry kJumpI[] = {
    {"Jump With Sprite #0", 0x00}, {"Jump With Sprite #1", 0x01}, {"Jump With Sprite #2 (functional)", 0x02},
    {"Jump With Sprite #3 (Normal)", 0x03}, {"Jump With Sprite #4", 0x04}, {"Jump With Sprite #5", 0x05},
    {"Jump With Sprite #6", 0x06}, {"Jump With Sprite #7", 0x07}, {"Jump With Sprite #8", 0x08},
    {"Jump With Sprite #9", 0x09}, {"Jump With Sprite #10", 0x0A}, {"Jump With Sprite #11", 0x0B},
    {"Jump With Sprite #12", 0x0C}, {"Jump With Sprite #13", 0x0D}, {"Jump With Sprite #14", 0x0E},
    {"Jump With Sprite #15", 0x0F}, {"Jump With Sprite #16", 0x10}, {"Jump With Sprite #17", 0x11},
    {"Jump With Sprite #18", 0x12}, {"Jump With Sprite #19", 0x13}, {"Jump With Sprite #20", 0x14},
    {"Jump With Sprite #21", 0x15}, {"Jump With Sprite #22", 0x16}, {"Jump With Sprite #23", 0x17},
    {"Jump With Sprite #24", 0x18}, {"Jump With Sprite #25", 0x19}, {"Jump With Sprite #26", 0x1A},
    {"Jump With Sprite #27", 0x1B}, {"Jump With Sprite #28", 0x1C}, {"Jump With Sprite #29", 0x1D},
    {"Jump With Sprite #30", 0x1E}, {"Jump With Sprite #31", 0x1F}, {"Jump With Sprite #32", 0x20},
    {"Jump With Sprite #33", 0x21}, {"Jump With Sprite #34", 0x22}, {"Jump With Sprite #35", 0x23},
    {"Jump With Sprite #36", 0x24}, {"Jump With Sprite #37", 0x25}, {"Jump With Sprite #38", 0x26},
    {"Jump With Sprite #39", 0x27}, {"Jump With Sprite #40", 0x28}, {"Jump With Sprite #41", 0x29},
    {"Jump With Sprite #42", 0x2A}, {"Jump With Sprite #43", 0x2B}, {"Jump With Sprite #44", 0x2C},
    {"Jump With Sprite #45", 0x2D}, {"Jump With Sprite #46", 0x2E}, {"Jump With Sprite #47", 0x2F},
    {"Jump With Sprite #48", 0x30}, {"Invisible Jump", 0x53},
};
constexpr ChoiceEntry kJumpJ[] = {{"Normal", 0x84}, {"Gambling Man", 0x74}, {"Bert Attack Sound", 0x86}};
// At 0x10461. The next byte belongs to kFlyingJ, so a jump list and a flight list meet here.
constexpr ChoiceEntry kJumpK[] = {{"Normal", 0xA5}, {"Bert Flying Animation", 0x05}};
// At 0x1046F, right after kFlyingK's byte. JumpM, JumpN and JumpO have no table after this one:
// they are numeric lists with remarks from JumpHeights.
constexpr ChoiceEntry kJumpL[] = {{"Normal", 0x4C}, {"Game Over", 0x46}};
constexpr ChoiceEntry kLandingA[] = {
    {"Normal", 0x00}, {"Strobelight Paralysis Till Injured", 0xF0}, {"Ouch", 0x03}, {"Springboard", 0x05},
    {"Broken Back", 0x06}, {"Water landing", 0x07},
};
// At 0x10562, two after kLandingA's byte. Both tables have a "Springboard", 0x05 there and 0x0C
// here.
constexpr ChoiceEntry kLandingB[] = {
    {"Normal", 0x3C}, {"Springboard", 0x0C}, {"Telekinetic Springboard", 0x7C}, {"Teleport Landing", 0x30},
    {"Reverse Momentum Springboard", 0x34},
};
constexpr ChoiceEntry kJumpSwingA[] = {{"Normal", 0xCB}, {"Restart", 0xBB}, {"Enemy Be-Gone", 0xDB}};
constexpr ChoiceEntry kJumpSwingB[] = {
    {"Normal", 0xAD}, {"Glow & Lunge", 0xFD}, {"Teleport", 0xA8}, {"No Jump Swing", 0xAB},
};
// At 0x105F8, directly before kJumpSwingD's byte. Lunges are also offered by kSwingR to kSwingV,
// from 0x10751 on.
constexpr ChoiceEntry kJumpSwingC[] = {{"Normal", 0x03}, {"Lunge", 0xF3}, {"Glow or Lunge", 0x00}};
constexpr ChoiceEntry kJumpSwingD[] = {
    {"Normal", 0x09}, {"Glow Instead of Attack (invulnerable while glowing)", 0x05},
};
// At 0x10600, with kJumpSwingF on the following byte. kJumpSwingG reaches "Pull-Down" too, with
// 0x30 at 0x10603.
constexpr ChoiceEntry kJumpSwingE[] = {{"Normal", 0x8D}, {"Pull-Down", 0x80}};
// The pair 0x48 and 0x40 returns in kSwingM and kInjuryN, where 0x40 stops a projectile as well.
constexpr ChoiceEntry kJumpSwingF[] = {{"Normal", 0x48}, {"Projectile Stop", 0x40}};
constexpr ChoiceEntry kJumpSwingG[] = {{"Normal", 0x60}, {"Pull-Down", 0x30}};
// Tables A, B and C of the flight group sit on 0x10428, 0x10429 and 0x1042A, shortly after
// kJumpB's 0x10426.
constexpr ChoiceEntry kFlyingA[] = {{"Normal", 0x0B}, {"Can't Fly", 0x1B}};
constexpr ChoiceEntry kFlyingB[] = {
    {"Normal", 0x8D}, {"Erratic Flight", 0x2D}, {"Super Climb", 0x8E}, {"No Altitude Gain", 0x90},
    {"Kamikaze (unstable)", 0x91},
};
constexpr ChoiceEntry kFlyingC[] = {{"Normal", 0x54}, {"Somewhat Erratic Flight", 0x55}};
// At 0x1042E. All values but 0x74 lie in the run 0x83 to 0x86 around the normal 0x84.
constexpr ChoiceEntry kFlyingD[] = {
    {"Normal", 0x84}, {"Gods (gets stuck)", 0x74}, {"Cant Fly", 0x85}, {"Flightless Healer", 0x83},
    {"Shoot Instead", 0x86},
};
constexpr ChoiceEntry kFlyingE[] = {
    {"Normal", 0x04}, {"Vertical Wrap", 0xA4}, {"Glide", 0xF4}, {"Hard Flight", 0xF8},
};
constexpr ChoiceEntry kFlyingF[] = {{"Normal", 0x85}, {"Teleport To Top", 0x25}, {"Choppy Flight", 0x84}};
// Last of the block from 0x10428 to 0x10435; tables H to K lie further on, in between the jump
// bytes.
constexpr ChoiceEntry kFlyingG[] = {
    {"Normal", 0x84}, {"Attack Flight", 0x85}, {"Transform Into Broken Game", 0x88}, {"Fall Back", 0x87},
    {"Sky Pond", 0x8C}, {"Show Stopper (can be unstable)", 0x8D},
};
constexpr ChoiceEntry kFlyingH[] = {{"Normal", 0xA5}, {"Fuck Bert", 0x95}};
constexpr ChoiceEntry kFlyingI[] = {{"Normal", 0x05}, {"Turn Left", 0xB5}, {"Warp (unstable)", 0xD5}};
constexpr ChoiceEntry kFlyingJ[] = {{"Normal", 0x5E}, {"No Animation", 0x0E}};
// At 0x1046E. FlyingL and FlyingM, the next letters, are numeric lists that take their remarks
// from FlightHeights.
constexpr ChoiceEntry kFlyingK[] = {
    {"Normal", 0x03}, {"Difficult Erratic Flight", 0x83}, {"Difficult Flight", 0x04},
    {"Teleport To Last Entry", 0x02},
};
// Its byte, 0x10456, lies amid the jump bytes, though kLabLists groups it with shooting.
constexpr ChoiceEntry kBertAttackA[] = {
    {"Normal", 0xA9}, {"Ducking Attack Normal Height / Mark Crawl Actions", 0xA8},
};
// At 0x10655. kShootB starts from the same 0xCB at 0x10664, and there, too, 0xC0 fixes the height
// of the shot.
constexpr ChoiceEntry kCShotA[] = {
    {"Normal", 0xCB}, {"Always From Top", 0x0B}, {"Always From Lower Mid-Height", 0xC0},
};
// At 0x10662, directly before kShootA's 0x10663 and kShootB's 0x10664, so the crouch shot and
// plain shot lists meet here.
constexpr ChoiceEntry kCShotB[] = {
    {"Normal", 0x86}, {"Tearing Of The Veil (can end game)", 0x76}, {"No Crouch Shot", 0x96},
    {"Color Change Instead", 0x80}, {"Teleport To Another Reality", 0x88},
};
constexpr ChoiceEntry kShootA[] = {
    {"Normal", 0xAD}, {"Variable Height or Nothing", 0xFD}, {"Inverse Altitude", 0xED},
    {"Gaining Altitude (crouch shot recalibrates)", 0xBD},
};
constexpr ChoiceEntry kShootB[] = {
    {"Normal", 0xCB}, {"Always Middle Altitude", 0xC0}, {"No Shot", 0xC3}, {"Migrating Altitude", 0xCF},
};
// At 0x10667, right in front of ShootYAd at 0x10668. Both affect the height at which a shot
// starts, this one by named effects and the other by pixels.
constexpr ChoiceEntry kShootC[] = {
    {"Normal", 0xE9}, {"Lower Shot Origin", 0x09}, {"Slightly Lower Shot Origin", 0xC9},
};
// The same arrangement for the other axis: 0x1066B comes before ShootXAd at 0x1066C, and kShootE
// follows at 0x1066D.
constexpr ChoiceEntry kShootD[] = {
    {"Normal", 0xA9}, {"Origin Behind You", 0x09}, {"Twinshot Is Single / Chaos", 0xAF},
    {"Twinshot Is Single / Chaos #2", 0xAE}, {"X Origin Location Dependent", 0xAC},
};
constexpr ChoiceEntry kShootE[] = {{"Normal", 0x85}, {"Chaotic Shot", 0x05}, {"Shifting X Origin", 0x8F}};
// At 0x10675. It acts on shots to the left; kShootG, three bytes on, is the counterpart for shots
// to the right.
constexpr ChoiceEntry kShootF[] = {
    {"Normal", 0x0B}, {"Left Shot From Behind.  ", 0x6B}, {"No Left Shot", 0xAB},
    {"Twinshot To Left Is Single", 0xCB}, {"Shooting Left Distortion (can break game)", 0xFB},
    {"Left Shot Origin Ahead Of Bert", 0x0F},
};
constexpr ChoiceEntry kShootG[] = {{"Normal", 0x03}, {"Right Shot Starts Behind You", 0x06}};
constexpr ChoiceEntry kShootH[] = {
    {"Normal", 0xAD}, {"Left Shot Way Ahead", 0xFD}, {"Left Shot May Screen Wrap", 0xBD},
};
constexpr ChoiceEntry kShootI[] = {
    {"Normal", 0x97}, {"No Shot, Drop Down (can crouch jump)", 0x07}, {"Twinshot Has Single Bullet", 0x17},
    {"Twinshot Has SIngle Bullet, Chaos On Single Shot", 0x47},
};
// At 0x10691. 0x9E cuts the twin shot to one bullet and leaves the single shot alone, whereas 0x1E
// removes the single shot too. kShootI has the milder form as 0x17.
constexpr ChoiceEntry kShootJ[] = {
    {"Normal", 0x8E}, {"Twinshot Has 1 Bullet, No Single Shot", 0x1E}, {"Twinshot Has 1 Bullet", 0x9E},
};
// 0x10702 opens a second stretch of shooting bytes, which reaches to kShootS at 0x10717.
constexpr ChoiceEntry kShootK[] = {
    {"Normal", 0xA5}, {"High Shots Go Low", 0x05}, {"Erratic Shot Altitude", 0xB5},
    {"Altitude Increase Decreases Shot Altitude", 0xF5},
};
constexpr ChoiceEntry kShootL[] = {{"Normal", 0xCC}, {"Short Term Pause / Short Term Invincibility", 0x0C}};
constexpr ChoiceEntry kShootM[] = {
    {"Normal", 0xA5}, {"Shot X Origin Corresponds To Altitude ", 0x05}, {"Confusing Origin", 0x65},
    {"Confusing Origin #2", 0x95}, {"Confusing Origin #3", 0xF5},
};
// The "Strangeville" effect spans tables N to Q, at 0x1070A, 0x1070C, 0x1070E and 0x1070F.
constexpr ChoiceEntry kShootN[] = {{"Normal", 0xD7}, {"No Shoot, Banished To Strangeville", 0xC7}};
constexpr ChoiceEntry kShootO[] = {
    {"Normal", 0x98}, {"No Shoot, Banished To Strangeville+", 0xF8},
    {"No Shoot, Banished To Strangeville+ #2", 0xA8},
};
constexpr ChoiceEntry kShootP[] = {{"Normal", 0x69}, {"Banished To Strangeville+", 0x09}};
constexpr ChoiceEntry kShootQ[] = {
    {"Normal", 0x01}, {"Banished To Strangeville+TeleAttack", 0x11},
    {"Banished To Strangeville+TeleAttack #2", 0x81},
    {"Twinshot Causes Banished To Strangeville+TeleAttack", 0xF1},
};
constexpr ChoiceEntry kShootR[] = {{"Normal", 0xF5}, {"Shooting Alters Score", 0x05}};
// At 0x10717, after kShootR's byte. ShootYAd and ShootXAd, listed next on the page, are numeric
// and need no table.
constexpr ChoiceEntry kShootS[] = {
    {"Normal", 0xCB}, {"Cant Lose", 0x6B}, {"Cant Win", 0x7B}, {"Drop Down From Platform", 0x8B},
};
// At 0x1071E, with kSwingB on the next byte. 0x18, 0x19 and 0x1A are neighbours but have separate
// effects, so a value between two known ones cannot be predicted.
constexpr ChoiceEntry kSwingA[] = {
    {"Normal", 0x11}, {"Why'd You Hit Yourself?", 0xA1}, {"Lost In The Sound", 0x18},
    {"Bat Extended Statue", 0x19}, {"Frozen", 0x1A}, {"No Swing", 0x1D},
};
// 0x77 and 0x97 lie 16 either side of the normal 0x87; the rest runs from 0x84 to 0x8A with 0x89
// left out.
constexpr ChoiceEntry kSwingB[] = {
    {"Normal", 0x87}, {"The Death Statue", 0x77}, {"False Afterlife", 0x97},
    {"Hop, Tap Again To Leap", 0x84}, {"Falling Falling Falling", 0x85}, {"Lost In The Sound", 0x86},
    {"Reaper's Tone", 0x88}, {"Die", 0x8A},
};
constexpr ChoiceEntry kSwingC[] = {{"Normal", 0xEE}, {"To Freeze Or Not To Freeze?", 0xFE}};
constexpr ChoiceEntry kSwingD[] = {
    {"Normal", 0xC0}, {"No Swing, No Jump", 0x50}, {"Multi-Hit", 0x70}, {"Unresponsive Bat", 0xC7},
};
constexpr ChoiceEntry kSwingE[] = {{"Normal", 0xB0}, {"Reappearing Statue", 0xBF}};
// Three tables on consecutive bytes: F at 0x1072B, G at 0x1072C and H at 0x1072D.
constexpr ChoiceEntry kSwingF[] = {{"Normal", 0xB9}, {"Incompetant Batter", 0x99}};
constexpr ChoiceEntry kSwingG[] = {
    {"Normal", 0x77}, {"Stream-lined Swing", 0x87}, {"Blink Swing", 0x73}, {"Fast Swing", 0x7F},
};
constexpr ChoiceEntry kSwingH[] = {{"Normal", 0x87}, {"WTF Bert!?!", 0x89}};
// At 0x10730. Like kSwingJ and kSwingK it changes the swing made in a jump, which kJumpSwingA to
// kJumpSwingG patch at 0x105F5 to 0x10603.
constexpr ChoiceEntry kSwingI[] = {{"Normal", 0xD0}, {"Jump Swing Gimp", 0xDF}};
// At 0x10733, with kSwingK on the next byte. Zero makes the bat heavy in both tables, but only for
// a time in K.
constexpr ChoiceEntry kSwingJ[] = {{"Normal", 0x30}, {"Jump Swing Heavy Bat", 0x00}};
constexpr ChoiceEntry kSwingK[] = {{"Normal", 0x03}, {"Jump Swing Temporary Heavy Bat", 0x00}};
// At 0x1073A. As in kLandingA the normal value is zero, 0xF0 freezes with a strobelight and 0x07
// brings water.
constexpr ChoiceEntry kSwingL[] = {
    {"Normal", 0x00}, {"Extended Bat Strobelight Freeze", 0xF0}, {"Coward", 0xB0}, {"Water Effect", 0x07},
    {"Parapalegic", 0x06}, {"Jump Swing Sometimes", 0x05},
};
constexpr ChoiceEntry kSwingM[] = {{"Normal", 0x48}, {"Halt Projectile", 0x40}};
constexpr ChoiceEntry kSwingN[] = {{"Normal", 0x8D}, {"Cant Stop", 0x0D}};
// At 0x1073F, right after kSwingN's byte. kLandingB also has 0x3C as normal and 0x30 for a
// teleport.
constexpr ChoiceEntry kSwingO[] = {{"Normal", 0x3C}, {"Teleport Swing", 0x30}};
constexpr ChoiceEntry kSwingP[] = {{"Normal", 0x29}, {"Glowing Jump Swing", 0x09}};
constexpr ChoiceEntry kSwingQ[] = {
    {"Normal", 0x8D}, {"Jump Swing Scatter (can crash)", 0x82}, {"Jump Swing Teleport", 0x8F},
};
// 0x10751 opens a row of five tables, R to V, that each offer some kind of lunge.
constexpr ChoiceEntry kSwingR[] = {
    {"Normal", 0x24}, {"Jump Swing Lunge", 0x04}, {"Fall At Angle After Jump Swing", 0x27},
};
// At 0x10757. The lunge is weak one below the normal 0x03 and strong one above it.
constexpr ChoiceEntry kSwingS[] = {
    {"Normal", 0x03}, {"Weak Jump Swing Lunge", 0x02}, {"Strong Jump Swing Lunge", 0x04},
};
// At 0x1075B. 0x21 and 0x27 keep the high digit of the normal 0x2A; the other choices keep its low
// digit A.
constexpr ChoiceEntry kSwingT[] = {
    {"Normal", 0x2A}, {"Jump Swing Lunge Right Regardless", 0x0A}, {"Jump Swing Lunge Left", 0x1A},
    {"Why Are You Hitting Yourself? (Jump Swing)", 0x4A}, {"Helpless Hypochondriac On Jump Swing", 0x5A},
    {"Jump Swing Shooting Sound Effect", 0x8A}, {"Slide To Victory On Jump Swing", 0xAA},
    {"Jump Swing Lunge Left Regardless", 0x21}, {"Kamikaze Super Lunge Right On Jump Swing", 0x27},
};
constexpr ChoiceEntry kSwingU[] = {{"Normal", 0xC9}, {"Static Slide + Jump Swing Lunge", 0xF7}};
// At 0x10761, the last table of the group. The SwingAn lists after it are fifteen numeric lists on
// the consecutive bytes 0x10788 to 0x10796.
constexpr ChoiceEntry kSwingV[] = {
    {"Normal", 0xF0}, {"Unstable Lunge (can crash)", 0xF9},
    {"Lunge Right, Deadly Enemies (occasional crash) ", 0xFF},
};
// At 0x1079B. Letters and offsets rise together from here to kInjuryAD at 0x10888, unlike in the
// crawl tables.
constexpr ChoiceEntry kInjuryA[] = {
    {"Normal", 0xC0}, {"Fast, Invisible, Invincible (ends if you enter a door)", 0x10},
    {"Invincible, No Items", 0x40},
};
// At 0x107A0. kInjuryQ at 0x107F2 shares the normal 0xC0 and the choices 0x00, 0x10 and 0xCF, with
// like effects.
constexpr ChoiceEntry kInjuryB[] = {
    {"Normal", 0xC0}, {"Frozen", 0x00}, {"Stop A Projectile For A Moment", 0x10},
    {"A Projectile Is Lost", 0x40}, {"Lower/Raise Projectile", 0xCF},
};
// At 0x107A2. kInjuryJ offers the same bargain, invincible but unable to swim, as 0xCC at 0x107CC.
constexpr ChoiceEntry kInjuryC[] = {{"Normal", 0xAD}, {"Invincible (But Cant Swim)", 0xFD}};
constexpr ChoiceEntry kInjuryD[] = {
    {"Normal", 0x01}, {"One Shot Kill", 0x11}, {"Invincible But Pushable", 0x41}, {"Pretend Injured", 0x0F},
    {"Most Enemies Do Double Damage", 0x0C},
};
constexpr ChoiceEntry kInjuryE[] = {
    {"Normal", 0x9E}, {"Brain Damaged", 0x90}, {"Invincible, Math Challenged", 0x91},
};
// At 0x107BC. kInjuryL also removes the recovery period, but only for a figure facing right.
constexpr ChoiceEntry kInjuryF[] = {
    {"Normal", 0x04}, {"No Period Of Invulnerability", 0x24}, {"No Nerves, Weak Body", 0x94},
    {"Vanish Into Death", 0xE2},
};
constexpr ChoiceEntry kInjuryG[] = {{"Normal", 0xC9}, {"No Injury Sound Effect", 0xF9}};
constexpr ChoiceEntry kInjuryH[] = {
    {"Normal", 0xA9}, {"Explosion Noise", 0xA0}, {"Sometimes Healing Sound", 0xA1},
    {"Sometimes Explosion Noise, Beeping", 0xA5}, {"Mostly Beeping Noise", 0xA7},
};
constexpr ChoiceEntry kInjuryI[] = {
    {"Normal", 0x20}, {"Soundless, Teleport On Injury Recover", 0x21},
    {"Soundless, Next Jump Is With Swing", 0x24},
};
constexpr ChoiceEntry kInjuryJ[] = {
    {"Normal", 0xCB}, {"Reset", 0xFB}, {"Concussion In Color", 0xC9}, {"Invincible (but cant swim)", 0xCC},
};
constexpr ChoiceEntry kInjuryK[] = {
    {"Normal", 0x30}, {"After Injury Teleport On Button Press", 0xF0}, {"Teleport To Escape The Pain", 0xE0},
};
// At 0x107D0. Two of its choices apply only when facing right; kInjuryAA to kInjuryAD are the
// tables for facing left.
constexpr ChoiceEntry kInjuryL[] = {
    {"Normal", 0x09}, {"No Recovery Period If Facing Right", 0x19}, {"Teleport", 0x29},
    {"Massive Damage If Facing Right", 0x04},
};
constexpr ChoiceEntry kInjuryM[] = {{"Normal", 0xD0}, {"Dazed", 0xF0}, {"KO'd", 0xF1}};
constexpr ChoiceEntry kInjuryN[] = {
    {"Normal", 0x48}, {"Spazz Out (effect ends on door enter)", 0x58}, {"Halt A Projectile", 0x40},
};
constexpr ChoiceEntry kInjuryO[] = {{"Normal", 0xA9}, {"Tolerance To Pain", 0xF9}, {"Immune To Pain", 0xC9}};
constexpr ChoiceEntry kInjuryP[] = {{"Normal", 0x03}, {"Brain Damage", 0x00}};
// The next letter has no table: InjuryR is a numeric list of 49 sprites at 0x107F9, with 8 as the
// normal one.
constexpr ChoiceEntry kInjuryQ[] = {
    {"Normal", 0xC0}, {"Frozen, Invincible", 0x00}, {"Halt A Projectile For A Moment", 0x10},
    {"Change A Projectile's Altitude", 0xCF},
};
constexpr ChoiceEntry kInjuryS[] = {
    {"Normal", 0xEE}, {"Eternally Moved", 0x0E}, {"Moved Until Harmed Again", 0x3E},
    {"Eternally Moved & Fragile", 0x7E}, {"Eternally Moved & Wont Die", 0x9E},
};
constexpr ChoiceEntry kInjuryT[] = {{"Normal", 0x48}, {"Unpredictable", 0x40}, {"Feel No Pain", 0x42}};
// At 0x10808. The low digit 9 stays throughout. kInjuryG also starts from 0xC9, yet concerns only
// the sound.
constexpr ChoiceEntry kInjuryU[] = {
    {"Normal", 0xC9}, {"Fall Back Very Far (sometimes get out of it)", 0x09}, {"One Shot Kill", 0x19},
    {"Fall Back Very Far (second injury ends it)", 0x29}, {"Exaggerated Injury", 0x69},
};
// At 0x1083A. 0xCF protects until a door here, while in kInjuryB and kInjuryQ it moves a
// projectile.
constexpr ChoiceEntry kInjuryV[] = {{"Normal", 0xC0}, {"Invincible Till Door", 0xCF}};
constexpr ChoiceEntry kInjuryW[] = {{"Normal", 0xD0}, {"Unconcious", 0xF0}};
// At 0x10858. "Above 2" in the last label means the two entries before it, 0x0D and 0xFD, so the
// order of the entries must be kept.
constexpr ChoiceEntry kInjuryX[] = {
    {"Normal", 0x8D}, {"Fall Back Eternally (Slower)", 0x0D},
    {"Freeze, Attempted Ressurection On Death", 0xFD}, {"Combination Of Above 2", 0xBD},
};
constexpr ChoiceEntry kInjuryY[] = {{"Normal", 0x03}, {"Head Trauma", 0x23}};
constexpr ChoiceEntry kInjuryZ[] = {{"Normal", 0x04}, {"Face Right", 0xF4}, {"Face Left", 0x74}};
// At 0x10868. InjuryZY, the pixel-wise adjustment for the opposite facing, lies six bytes later at
// 0x1086E.
constexpr ChoiceEntry kInjuryAA[] = {
    {"Normal", 0x12}, {"Facing Left You're Pain-Free", 0xF2}, {"Death If Facing Left", 0xA2},
    {"Bert Injury If Facing Left", 0x52}, {"Become Bert If Facing Left (Revert On 2nd Hit)", 0x32},
    {"Change Direction If Facing Left", 0x02}, {"False Lockup Death On Left", 0x16},
    {"Score Is Knocked Instead On Left", 0x19},
};
constexpr ChoiceEntry kInjuryAB[] = {{"Normal", 0x00}, {"Facing Left Death With Warped Audio", 0x50}};
constexpr ChoiceEntry kInjuryAC[] = {
    {"Normal", 0xF7}, {"Facing Left Fall Lightweight", 0x07}, {"Facing Left Platform Down", 0x17},
    {"Facing Left Teleport Climb", 0x67}, {"Facing Left Fall Into Water", 0xC7},
    {"Facing Left Stuck In Water", 0xD7},
};
// For 0x10888. Read against the labels, the values combine bits: 0x20 set goes with the
// background, 0x80 set with flipped, and 0x40 clear with facing right. 0xF0 has the first two,
// 0x20 the first and the last, and the normal 0x40 none.
constexpr ChoiceEntry kInjuryAD[] = {
    {"Normal", 0x40}, {"Background & Flipped If Left", 0xF0}, {"Flipped If Left", 0xD0},
    {"Background & Face Right If Left", 0x20}, {"Background If Left", 0x60},
};
// At 0x108A2. The transformation tables begin with B because TransA, the music or sound number at
// 0x108A0, is a Shifted list. Their offsets rise with the letters up to S.
constexpr ChoiceEntry kTransB[] = {
    {"Normal", 0xE8}, {"Sounds Off, Fucked Vision", 0x08}, {"Dink Noise", 0x28}, {"Silence", 0xA8},
    {"Atonal Transformation", 0xE6},
};
constexpr ChoiceEntry kTransC[] = {
    {"Normal", 0x30}, {"Failed Transformation", 0xF0}, {"Change In Sound Only", 0x60},
};
// At 0x108AE. kTransJ has the same normal 0xA9, but 0x09 shortens the transformation here and
// makes it much longer there.
constexpr ChoiceEntry kTransD[] = {
    {"Normal", 0xA9}, {"Short Transformation", 0x09}, {"Shorter Transformation", 0xA6},
};
// At 0x108B4. The values fill the run 0x02 to 0x07 around the normal 0x04, with 0x14 standing
// apart.
constexpr ChoiceEntry kTransE[] = {
    {"Normal", 0x04}, {"Mark Wont Move Or Shut Up", 0x14}, {"Poison Pill", 0x06}, {"Bert's All Wet", 0x07},
    {"Instant Leap Into Bert", 0x05}, {"Instant Bert", 0x03}, {"Transformation Paralysis", 0x02},
};
// At 0x108BC. 0xFF adds the one bit missing from 0x7F. kTransG, two bytes on, also makes Bert
// permanent, with 0xFE.
constexpr ChoiceEntry kTransF[] = {{"Normal", 0x7F}, {"Cant Change Back To Mark", 0xFF}};
constexpr ChoiceEntry kTransG[] = {
    {"Normal", 0x5E}, {"Teleport Instead Of Change Back", 0x50}, {"Forever Bert", 0xFE},
};
constexpr ChoiceEntry kTransH[] = {{"Normal", 0x8D}, {"Return With Wrong Colors", 0x0D}};
constexpr ChoiceEntry kTransI[] = {{"Normal", 0x03}, {"Return With Wrong Colors/Visions", 0x00}};
// At 0x108CA. Sorted by value the change gets shorter: 0x09 much longer, 0x69 longer, 0xA7 long,
// 0xA9 normal, 0xF9 instant. The entries are not listed in that order.
constexpr ChoiceEntry kTransJ[] = {
    {"Normal", 0xA9}, {"Much Longer Transformation", 0x09}, {"Instant Transformation", 0xF9},
    {"Transformation Length Parody", 0x29}, {"Longer Transformation", 0x69}, {"Long Transformation", 0xA7},
};
constexpr ChoiceEntry kTransK[] = {{"Normal", 0xC1}, {"Reset", 0x81}};
constexpr ChoiceEntry kTransL[] = {
    {"Normal", 0x88}, {"Reset On Change Back", 0xF8}, {"Bert Freezes On Change Back", 0x80},
};
// At 0x108E0. From 0xA1 to 0xC1 each step of 16 speeds up the change: slightly, about twice, about
// four times. 0x91 and 0xD1 also move the figure sideways.
constexpr ChoiceEntry kTransM[] = {
    {"Normal", 0x21}, {"Transform Moves You Right", 0x91}, {"Slightly Faster Transformation", 0xA1},
    {"Transform About Twice As Fast", 0xB1}, {"Transform About 4 Times As Fast", 0xC1},
    {"Very Fast Transformation Moved Left", 0xD1},
};
// At 0x108E8. 0x74 turns the figure upside down and into the background, as it does in kWalkingC.
constexpr ChoiceEntry kTransN[] = {
    {"Normal", 0x04}, {"Bert Starts Facing Left", 0x44}, {"Background Upside Down Bert", 0x74},
};
constexpr ChoiceEntry kTransO[] = {{"Normal", 0x23}, {"Bert Is Color Confused", 0xF3}};
// At 0x108F0. kInjuryX has the same 0x8D, 0x0D and 0xFD, and there as well 0x0D makes the effect
// eternal.
constexpr ChoiceEntry kTransP[] = {
    {"Normal", 0x8D}, {"Transform Eternally", 0x0D}, {"Transform Eternally, Vanish", 0xFD},
};
constexpr ChoiceEntry kTransQ[] = {{"Normal", 0xB9}, {"Invisible Transformation", 0xF9}};
constexpr ChoiceEntry kTransR[] = {
    {"Normal", 0xD6}, {"Transform In Place, Stop Enemies", 0x06}, {"Transform In Place", 0xDF},
};
// At 0x10926, twelve bytes before the table of transformation frames that TransFrame and
// TransSprite work on.
constexpr ChoiceEntry kTransS[] = {
    {"Normal", 0x29}, {"Look Right At Distortion When Change Back", 0xF9},
    {"Transform Into The Background", 0x09},
};
// At 0x10D36, with kWalkingB on the next byte. Below the normal 0x14, lower is faster: 0x09 is
// very fast and 0x04 faster still.
constexpr ChoiceEntry kWalkingA[] = {
    {"Normal", 0x14}, {"Cant Walk Right", 0xF4}, {"Walk Right Very Fast", 0x09},
    {"Walk Right Super-Speed", 0x04},
};
constexpr ChoiceEntry kWalkingB[] = {
    {"Normal", 0x18}, {"Walk Right Faster (background dependant)", 0xF8}, {"Walk Right Faster", 0x38},
};
// At 0x10D40. Each value keeps the low digit 4. kWalkingK, at 0x10DAC, starts from the same 0x04
// for walking left.
constexpr ChoiceEntry kWalkingC[] = {
    {"Normal", 0x04}, {"Walk Right Change Color #1", 0xF4}, {"Walk Right Y Flip", 0xD4},
    {"Walk Right Y Flip, Change Color, Enter Background", 0xC4}, {"Walk Right Enter Background", 0xB4},
    {"Walk Right Y Flip, Change Color, Enter Background #2", 0x74},
};
constexpr ChoiceEntry kWalkingD[] = {
    {"Normal", 0x23}, {"Walk Left, Walk Right Backwards", 0xF3},
    {"Walk Left, Walk Right Backwards W/Insanity", 0x13},
};
// At 0x10D4A. kWalkingF blocks the walk right over ladders too, with 0x48 at 0x10D54.
constexpr ChoiceEntry kWalkingE[] = {{"Normal", 0x8D}, {"Cant Walk Right Over Ladder", 0x6D}};
constexpr ChoiceEntry kWalkingF[] = {
    {"Normal", 0x38}, {"Walking Right Backwards Over Ladder", 0x58}, {"Cant Walk Right Over Ladder", 0x48},
};
constexpr ChoiceEntry kWalkingG[] = {
    {"Normal", 0x85}, {"Walk Left Faster", 0x05}, {"Walk Left Faster Over Ladders", 0x95},
};
// At 0x10DA2. Counterpart of kWalkingA, with the same normal 0x14 and the same 0xF4 to block the
// walk; 0x04 is again the fastest, but moves backwards to the right.
constexpr ChoiceEntry kWalkingH[] = {
    {"Normal", 0x14}, {"Cant Walk Left", 0xF4}, {"Walking Left Does Very Fast Backwards Right", 0x34},
    {"Walking Left Does Super Backwards Right", 0x04},
};
constexpr ChoiceEntry kWalkingI[] = {
    {"Normal", 0x6D}, {"Teleport Trap On Walk Left", 0x0D},
    {"Rapid Left, Double Vision (Can break game)", 0x4D}, {"Cant Walk Left", 0x60},
};
// At 0x10DAA. All values keep the low digit D, so only the high half of the byte selects the
// colours.
constexpr ChoiceEntry kWalkingJ[] = {
    {"Normal", 0xAD}, {"Walking Left Changes Color", 0x0D}, {"Walking Left Colors In Flux", 0x3D},
    {"Walking Left Colors In Flux #2", 0x4D}, {"Walking Left Cosmetic Craziness", 0x5D},
    {"Walking Left Cosmetic Stark Raving Madness", 0x6D},
};
constexpr ChoiceEntry kWalkingK[] = {
    {"Normal", 0x04}, {"Walking Left Flip Y, Change Color, Enter Background", 0x64},
};
// For 0x10DAE. By the labels, 0x80 set goes with Flip Y and 0x40 clear with Flip X: 0x80 meets
// both and flips X/Y, 0x00 only the second and flips X. 0xA0, 0x60 and 0x20, all with 0x20 set,
// enter the background.
constexpr ChoiceEntry kWalkingL[] = {
    {"Normal", 0x40}, {"Walking Left Flip Y", 0xF0}, {"Walking Left Flip X/Y, Enter Background", 0xA0},
    {"Walking Left Flip X/Y", 0x80}, {"Walking Left Enter Background", 0x60},
    {"Walking Left Flip X, Enter Background", 0x20}, {"Walking Left Flip X", 0x00},
};
// At 0x10CC0, well before the other ladder bytes, which start at 0x10DD3.
constexpr ChoiceEntry kLadderA[] = {{"Normal", 0x60}, {"Waterfall", 0xF0}};
constexpr ChoiceEntry kLadderB[] = {
    {"Normal", 0x0C}, {"Climb Into Hell", 0x5C}, {"Cant Climb From Bottom", 0x00},
};
constexpr ChoiceEntry kLadderC[] = {{"Normal", 0x0A}, {"Cant Climb Up", 0xFA}};
// At 0x10DDF. kLadderE has the same normal 0x8D at 0x10E56, but its 0x80 leads to the top instead
// of to the left.
constexpr ChoiceEntry kLadderD[] = {
    {"Normal", 0x8D}, {"Climb Left", 0x80}, {"Climb Left (cant freeze with bat)", 0x81},
    {"Climb To Undisclosed Location (Can end game)", 0x8F},
};
constexpr ChoiceEntry kLadderE[] = {{"Normal", 0x8D}, {"Cant Climb Down", 0x0D}, {"Climb Down To Top", 0x80}};
// At 0x10BD6. Platforms lose their solidity with 0x74 here, 0x71 in kPlatformB and 0x75 in
// kPlatformC; each keeps the low digit of its own normal value.
constexpr ChoiceEntry kPlatformA[] = {
    {"Normal", 0x14}, {"Pulldown Platforms (Waterfall Effect)", 0xF4}, {"Not Solid Platforms", 0x74},
};
constexpr ChoiceEntry kPlatformB[] = {
    {"Normal", 0x01}, {"BumpUp, Not Solid Platforms", 0xF1}, {"Not Solid Platforms", 0x71},
};
constexpr ChoiceEntry kPlatformC[] = {
    {"Normal", 0x05}, {"Not Solid, Slows Fall", 0x75}, {"Difficult Magnetic Platform", 0x45},
    {"Trampoline", 0x1F},
};
constexpr ChoiceEntry kPlatformD[] = {
    {"Normal", 0xB0}, {"Conveyor Belt", 0x90}, {"Can Walk Over Short Gap", 0xB5},
};
// At 0x10C56, two bytes before kFallingB's. By their labels these two change only Bert's fall,
// while kFallingC names no character.
constexpr ChoiceEntry kFallingA[] = {
    {"Normal", 0x24}, {"Bert Cant Glide", 0xC4}, {"Bert Always Falls/Shoots Right", 0x94},
};
constexpr ChoiceEntry kFallingB[] = {
    {"Normal", 0xF0}, {"Bert Slides Instead Of Flying", 0x60}, {"Bert's Opposite Reaction", 0xFF},
};
// At 0x10C5E. Zero is a real choice here, the slow fall, and not a missing value.
constexpr ChoiceEntry kFallingC[] = {
    {"Normal", 0x10}, {"Wont Fall", 0xF0}, {"Sky Trap", 0x80}, {"Slow Fall", 0x00},
};
// At 0x10BD2, four bytes before kPlatformA's; several choices make a doorway act as a platform.
constexpr ChoiceEntry kDoorwayA[] = {
    {"Normal", 0x8B}, {"Doorway Is Also Platform", 0xDB}, {"Doorway is Lunatic Platform", 0x7B},
    {"Doorway Rolls You Off", 0x87}, {"Watery Platform", 0x8C}, {"Pulldown Doorways", 0x8D},
};
// At 0x11102. Both heart tables change how healing hearts work; the amount a heart gives is the
// numeric HeartValue at 0x1110A.
constexpr ChoiceEntry kHeartA[] = {{"Normal", 0x03}, {"Eternal Full Healing Hearts", 0x73}};
constexpr ChoiceEntry kHeartB[] = {{"Normal", 0x20}, {"Lingering Full Healing Hearts", 0x50}};
// At 0x1119C, directly before kQuestionB's byte. Both invisibility values keep the low digit C.
constexpr ChoiceEntry kQuestionA[] = {{"Normal", 0xAC}, {"Invisibility", 0x0C}, {"Invisibility (alt)", 0x5C}};
constexpr ChoiceEntry kQuestionB[] = {{"Normal", 0xE1}, {"Generally Better Results", 0xEC}};
// At 0x1153A. There is no entry called Normal: the two characters are told apart by the top bit
// alone.
constexpr ChoiceEntry kStartAs[] = {{"Mark", 0x00}, {"Bert", 0x80}};

// Rows follow the page's subjects, not the image: offsets jump back and forth, and left and top
// alone place a control. A name that kLabPairs uses must be spelled the same in both places. Two
// lists share an offset only when they form a pair, as TransFrame and TransSprite do at 0x10932.
// Step counts must stay inside their own table: Shot1Time has 25 steps from 0x15E8D, so its last
// byte is 0x15EA5, and Shot2Time's first at 0x15EA7 is not reached.
constexpr ChoiceList kLabLists[] = {
    // Crawling
    Option("CrawLeftA", "Crawling Left Hack [A]:", 128, 128, 0x10400, kCrawLeftA),
    Option("CrawLeftB", "Crawling Left Hack [B]:", 128, 160, 0x10401, kCrawLeftB),
    Option("CrawLeftC", "Crawling Left Hack [C]:", 128, 192, 0x10403, kCrawLeftC),
    Option("CrawLeftD", "Crawling Left Hack [D]:", 128, 224, 0x10404, kCrawLeftD),
    Option("CrawLeftE", "Crawling Left Hack [E]:", 128, 256, 0x10405, kCrawLeftE),
    Option("CrawLeftF", "Crawling Left Hack [F]:", 128, 288, 0x10408, kCrawLeftF),
    Option("CrawLeftG", "Crawling Left Hack [G]:", 128, 320, 0x1040E, kCrawLeftG),
    Option("CrawLeftH", "Crawling Left Hack [H]:", 128, 352, 0x10411, kCrawLeftH),
    Option("CrawLeftI", "Crawling Left Hack [I]:", 128, 384, 0x10412, kCrawLeftI),
    Option("CrawLeftJ", "Crawling Left Hack [J]:", 128, 416, 0x103FE, kCrawLeftJ),
    Option("CrawLeftK", "Crawling Left Hack [K]:", 128, 448, 0x103FB, kCrawLeftK),
    Option("CrawLeftL", "Crawling Left Hack [L]:", 128, 480, 0x103FA, kCrawLeftL),
    Option("CrawLeftM", "Crawling Left Hack [M]:", 128, 512, 0x103F8, kCrawLeftM),
    Option("CrawLeftN", "Crawling Left Hack [N]:", 128, 544, 0x103F7, kCrawLeftN),
    Option("CrawLeftO", "Crawling Left Hack [O]:", 128, 576, 0x103F6, kCrawLeftO),
    Option("CrawLeftP", "Crawling Left Hack [P]:", 128, 608, 0x103F2, kCrawLeftP),
    Option("CrawLeftQ", "Crawling Left Hack [Q]:", 128, 640, 0x103EF, kCrawLeftQ),
    Option("CrawLeftR", "Crawling Left Hack [R]:", 128, 672, 0x103ED, kCrawLeftR),
    Option("CrawLeftS", "Crawling Left Hack [S]:", 128, 704, 0x103E9, kCrawLeftS),
    Option("CrawLeftT", "Crawling Left Hack [T]:", 128, 736, 0x103E7, kCrawLeftT),
    Option("CrawRightA", "Crawling Right Hack [A]:", 128, 808, 0x103E1, kCrawRightA),
    Option("CrawRightB", "Crawling Right Hack [B]:", 128, 840, 0x103E2, kCrawRightB),
    Option("CrawRightC", "Crawling Right Hack [C]:", 128, 872, 0x103E3, kCrawRightC),
    Option("CrawRightD", "Crawling Right Hack [D]:", 128, 904, 0x103D0, kCrawRightD),
    Option("CrawRightE", "Crawling Right Hack [E]:", 128, 936, 0x103D1, kCrawRightE),
    Option("CrawRightF", "Crawling Right Hack [F]:", 128, 968, 0x103D4, kCrawRightF),
    Option("CrawRightG", "Crawling Right Hack [G]:", 128, 1000, 0x103D6, kCrawRightG),
    Option("CrawRightH", "Crawling Right Hack [H]:", 128, 1032, 0x103D7, kCrawRightH),
    Option("CrawRightI", "Crawling Right Hack [I]:", 128, 1064, 0x103D9, kCrawRightI),
    Option("CrawRightJ", "Crawling Right Hack [J]:", 128, 1096, 0x103DE, kCrawRightJ),
    Option("CrawRightK", "Crawling Right Hack [K]:", 128, 1128, 0x103DF, kCrawRightK),
    Option("CrawlA", "Crawling Hack [A]:", 384, 128, 0x10415, kCrawlA),
    Option("CrawlB", "Crawling Hack [B]:", 384, 160, 0x10417, kCrawlB),
    Option("CrawlC", "Crawling Hack [C]:", 384, 192, 0x10419, kCrawlC),
    Option("BertCrawlA", "Bert Crawling Hack [A]:", 384, 248, 0x10422, kBertCrawlA),
    // Jumping and landing
    Option("JumpA", "Jump Hack [A]:", 648, 128, 0x10425, kJumpA),
    Option("JumpB", "Jump Hack [B]:", 648, 160, 0x10426, kJumpB),
    Option("JumpC", "Jump Hack [C]:", 648, 192, 0x1043B, kJumpC),
    Option("JumpD", "Jump Hack [D]:", 648, 224, 0x10443, kJumpD),
    Option("JumpE", "Jump Hack [E]:", 648, 256, 0x10444, kJumpE),
    Option("JumpF", "Jump Hack [F]:", 648, 288, 0x10449, kJumpF),
    Option("JumpG", "Jump Hack [G]:", 648, 320, 0x1044E, kJumpG),
    Option("JumpH", "Jump Hack [H]:", 648, 352, 0x10454, kJumpH),
    Option("JumpI", "Jump Hack [I]:", 648, 384, 0x10457, kJumpI),
    Option("JumpJ", "Jump Hack [J]:", 648, 416, 0x1045A, kJumpJ),
    Option("JumpK", "Jump Hack [K]:", 648, 448, 0x10461, kJumpK),
    Option("JumpL", "Jump Hack [L]:", 648, 480, 0x1046F, kJumpL),
    Numbers("JumpM", "Jump Height Boost (Beg.):", 664, 512, 0x10565, 128, JumpHeights(4)),
    Numbers("JumpN", "Jump Height Boost (Mid.):", 664, 544, 0x1056C, 128, JumpHeights(3)),
    Numbers("JumpO", "Jump Height Boost (Apex):", 664, 576, 0x10578, 128, JumpHeights(0)),
    Option("LandingA", "Landing Hack [A]:", 648, 608, 0x10560, kLandingA),
    Option("LandingB", "Landing Hack [B]:", 648, 640, 0x10562, kLandingB),
    Option("JumpSwingA", "Jump Swing Hack [A]:", 912, 200, 0x105F5, kJumpSwingA),
    Option("JumpSwingB", "Jump Swing Hack [B]:", 912, 232, 0x105F6, kJumpSwingB),
    Option("JumpSwingC", "Jump Swing Hack [C]:", 912, 264, 0x105F8, kJumpSwingC),
    Option("JumpSwingD", "Jump Swing Hack [D]:", 912, 296, 0x105F9, kJumpSwingD),
    Option("JumpSwingE", "Jump Swing Hack [E]:", 912, 328, 0x10600, kJumpSwingE),
    Option("JumpSwingF", "Jump Swing Hack [F]:", 912, 360, 0x10601, kJumpSwingF),
    Option("JumpSwingG", "Jump Swing Hack [G]:", 912, 392, 0x10603, kJumpSwingG),
    // Flying
    Option("FlyingA", "Flying Hack [A]:", 384, 296, 0x10428, kFlyingA),
    Option("FlyingB", "Flying Hack [B]:", 384, 328, 0x10429, kFlyingB),
    Option("FlyingC", "Flying Hack [C]:", 384, 360, 0x1042A, kFlyingC),
    Option("FlyingD", "Flying Hack [D]:", 384, 392, 0x1042E, kFlyingD),
    Option("FlyingE", "Flying Hack [E]:", 384, 424, 0x10430, kFlyingE),
    Option("FlyingF", "Flying Hack [F]:", 384, 456, 0x10431, kFlyingF),
    Option("FlyingG", "Flying Hack [G]:", 384, 488, 0x10435, kFlyingG),
    Option("FlyingH", "Flying Hack [H]:", 384, 520, 0x10452, kFlyingH),
    Option("FlyingI", "Flying Hack [I]:", 384, 552, 0x10455, kFlyingI),
    Option("FlyingJ", "Flying Hack [J]:", 384, 584, 0x10462, kFlyingJ),
    Option("FlyingK", "Flying Hack [K]:", 384, 616, 0x1046E, kFlyingK),
    Numbers("FlyingL", "Flight Boost (Beg.):", 384, 648, 0x105B3, 128, FlightHeights(2, ": 2 pixel height (normal)")),
    Numbers("FlyingM", "Flight Boost (Apex.):", 384, 680, 0x105C3, 128, FlightHeights(0, ": 0 pixel height (normal)")),
    // Shooting
    Option("BertAttackA", "Bert Attack Hack [A]:", 912, 136, 0x10456, kBertAttackA),
    Option("CShotA", "Crouch Shot Hack [A]:", 912, 440, 0x10655, kCShotA),
    Option("CShotB", "Crouch Shot Hack [B]:", 912, 472, 0x10662, kCShotB),
    Option("ShootA", "Shooting Hack [A]:", 912, 512, 0x10663, kShootA),
    Option("ShootB", "Shooting Hack [B]:", 912, 544, 0x10664, kShootB),
    Option("ShootC", "Shooting Hack [C]:", 912, 576, 0x10667, kShootC),
    Option("ShootD", "Shooting Hack [D]:", 912, 608, 0x1066B, kShootD),
    Option("ShootE", "Shooting Hack [E]:", 912, 640, 0x1066D, kShootE),
    Option("ShootF", "Shooting Hack [F]:", 912, 672, 0x10675, kShootF),
    Option("ShootG", "Shooting Hack [G]:", 912, 704, 0x10678, kShootG),
    Option("ShootH", "Shooting Hack [H]:", 912, 736, 0x10681, kShootH),
    Option("ShootI", "Shooting Hack [I]:", 912, 768, 0x1068A, kShootI),
    Option("ShootJ", "Shooting Hack [J]:", 912, 800, 0x10691, kShootJ),
    Option("ShootK", "Shooting Hack [K]:", 912, 832, 0x10702, kShootK),
    Option("ShootL", "Shooting Hack [L]:", 912, 864, 0x10705, kShootL),
    Option("ShootM", "Shooting Hack [M]:", 912, 896, 0x10707, kShootM),
    Option("ShootN", "Shooting Hack [N]:", 912, 928, 0x1070A, kShootN),
    Option("ShootO", "Shooting Hack [O]:", 912, 960, 0x1070C, kShootO),
    Option("ShootP", "Shooting Hack [P]:", 912, 992, 0x1070E, kShootP),
    Option("ShootQ", "Shooting Hack [Q]:", 912, 1024, 0x1070F, kShootQ),
    Option("ShootR", "Shooting Hack [R]:", 912, 1056, 0x10716, kShootR),
    Option("ShootS", "Shooting Hack [S]:", 912, 1088, 0x10717, kShootS),
    Numbers("ShootYAd", "Shot Origin Y Adjustment:", 912, 1120, 0x10668, 256, {.suffix = " pixel", .remarks = {{{8, " (normal)"}, {24, " (1 block higher)"}}}}),
    Numbers("ShootXAd", "Shot Origin X Adjustment:", 912, 1152, 0x1066C, 256, {.suffix = " pixel", .remarks = {{{8, " (normal)"}, {24, " (1 block further)"}}}}),
    // Swinging
    Option("SwingA", "Swing Hack [A]:", 648, 688, 0x1071E, kSwingA),
    Option("SwingB", "Swing Hack [B]:", 648, 720, 0x1071F, kSwingB),
    Option("SwingC", "Swing Hack [C]:", 648, 752, 0x10721, kSwingC),
    Option("SwingD", "Swing Hack [D]:", 648, 784, 0x10727, kSwingD),
    Option("SwingE", "Swing Hack [E]:", 648, 816, 0x10729, kSwingE),
    Option("SwingF", "Swing Hack [F]:", 648, 848, 0x1072B, kSwingF),
    Option("SwingG", "Swing Hack [G]:", 648, 880, 0x1072C, kSwingG),
    Option("SwingH", "Swing Hack [H]:", 648, 912, 0x1072D, kSwingH),
    Option("SwingI", "Swing Hack [I]:", 648, 944, 0x10730, kSwingI),
    Option("SwingJ", "Swing Hack [J]:", 648, 976, 0x10733, kSwingJ),
    Option("SwingK", "Swing Hack [K]:", 648, 1008, 0x10734, kSwingK),
    Option("SwingL", "Swing Hack [L]:", 648, 1040, 0x1073A, kSwingL),
    Option("SwingM", "Swing Hack [M]:", 648, 1072, 0x1073C, kSwingM),
    Option("SwingN", "Swing Hack [N]:", 640, 1104, 0x1073E, kSwingN),
    Option("SwingO", "Swing Hack [O]:", 640, 1136, 0x1073F, kSwingO),
    Option("SwingP", "Swing Hack [P]:", 648, 1168, 0x10745, kSwingP),
    Option("SwingQ", "Swing Hack [Q]:", 648, 1200, 0x10747, kSwingQ),
    Option("SwingR", "Swing Hack [R]:", 648, 1232, 0x10751, kSwingR),
    Option("SwingS", "Swing Hack [S]:", 648, 1264, 0x10757, kSwingS),
    Option("SwingT", "Swing Hack [T]:", 648, 1296, 0x1075B, kSwingT),
    Option("SwingU", "Swing Hack [U]:", 648, 1328, 0x1075F, kSwingU),
    Option("SwingV", "Swing Hack [V]:", 648, 1360, 0x10761, kSwingV),
    Numbers("SwingAn1", "Swing Animation Sprite #1:", 648, 1392, 0x10788, 49, {.prefix = "#", .remarks = {{{0, " (normal)"}}}}),
    Numbers("SwingAn2", "Swing Animation Sprite #2:", 648, 1424, 0x10789, 49, {.prefix = "#", .remarks = {{{0, " (normal)"}}}}),
    Numbers("SwingAn3", "Swing Animation Sprite #3:", 648, 1456, 0x1078A, 49, {.prefix = "#", .remarks = {{{0, " (normal)"}}}}),
    Numbers("SwingAn4", "Swing Animation Sprite #4:", 648, 1488, 0x1078B, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn5", "Swing Animation Sprite #5:", 648, 1520, 0x1078C, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn6", "Swing Animation Sprite #6:", 648, 1552, 0x1078D, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn7", "Swing Animation Sprite #7:", 648, 1584, 0x1078E, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn8", "Swing Animation Sprite #8:", 648, 1616, 0x1078F, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn9", "Swing Animation Sprite #9:", 648, 1648, 0x10790, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn10", "Swing Animation Sprite #10:", 648, 1680, 0x10791, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn11", "Swing Animation Sprite #11:", 648, 1712, 0x10792, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn12", "Swing Animation Sprite #12:", 648, 1744, 0x10793, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn13", "Swing Animation Sprite #13:", 648, 1776, 0x10794, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn14", "Swing Animation Sprite #14:", 648, 1808, 0x10795, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("SwingAn15", "Swing Animation Sprite #15:", 648, 1840, 0x10796, 49, {.prefix = "#", .remarks = {{{2, " (normal)"}}}}),
    Numbers("BatLeft", "Adjust Bat Collision Left:", 648, 1880, 0x1107B, 256, {.suffix = " pixel adjust", .remarks = {{{248, " (normal)"}}}}),
    Numbers("BatRight", "Adjust Bat Collision Right:", 648, 1912, 0x11080, 256, {.suffix = " pixel adjust", .remarks = {{{8, " (normal)"}}}}),
    // Injury
    Option("InjuryA", "Injury Hack (A):", 384, 744, 0x1079B, kInjuryA),
    Option("InjuryB", "Injury Hack (B):", 384, 776, 0x107A0, kInjuryB),
    Option("InjuryC", "Injury Hack (C):", 384, 808, 0x107A2, kInjuryC),
    Option("InjuryD", "Injury Hack (D):", 384, 840, 0x107A8, kInjuryD),
    Option("InjuryE", "Injury Hack (E):", 384, 872, 0x107B8, kInjuryE),
    Option("InjuryF", "Injury Hack (F):", 384, 904, 0x107BC, kInjuryF),
    Option("InjuryG", "Injury Hack (G):", 384, 936, 0x107C4, kInjuryG),
    Option("InjuryH", "Injury Hack (H):", 384, 968, 0x107C8, kInjuryH),
    Option("InjuryI", "Injury Hack (I):", 384, 1000, 0x107CA, kInjuryI),
    Option("InjuryJ", "Injury Hack (J):", 384, 1032, 0x107CC, kInjuryJ),
    Option("InjuryK", "Injury Hack (K):", 384, 1064, 0x107CE, kInjuryK),
    Option("InjuryL", "Injury Hack (L):", 384, 1096, 0x107D0, kInjuryL),
    Option("InjuryM", "Injury Hack (M):", 384, 1128, 0x107DA, kInjuryM),
    Option("InjuryN", "Injury Hack (N):", 384, 1160, 0x107E4, kInjuryN),
    Option("InjuryO", "Injury Hack (O):", 384, 1192, 0x107E6, kInjuryO),
    Option("InjuryP", "Injury Hack (P):", 384, 1224, 0x107EA, kInjuryP),
    Option("InjuryQ", "Injury Hack (Q):", 384, 1256, 0x107F2, kInjuryQ),
    Numbers("InjuryR", "Injury Hack (R):", 384, 1288, 0x107F9, 49, {.prefix = "Injury Sprite is #", .remarks = {{{8, " (normal)"}}}}),
    Option("InjuryS", "Injury Hack (S):", 384, 1320, 0x10802, kInjuryS),
    Option("InjuryT", "Injury Hack (T):", 384, 1352, 0x10806, kInjuryT),
    Option("InjuryU", "Injury Hack (U):", 368, 1384, 0x10808, kInjuryU),
    Option("InjuryV", "Injury Hack (V):", 368, 1416, 0x1083A, kInjuryV),
    Option("InjuryW", "Injury Hack (W):", 368, 1448, 0x10846, kInjuryW),
    Option("InjuryX", "Injury Hack (X):", 368, 1480, 0x10858, kInjuryX),
    Option("InjuryY", "Injury Hack (Y):", 368, 1512, 0x10860, kInjuryY),
    Option("InjuryZ", "Injury Hack (Z):", 368, 1544, 0x10864, kInjuryZ),
    Option("InjuryAA", "Injury Hack (AA):", 368, 1576, 0x10868, kInjuryAA),
    Option("InjuryAB", "Injury Hack (AB):", 368, 1608, 0x1087C, kInjuryAB),
    Option("InjuryAC", "Injury Hack (AC):", 368, 1640, 0x10882, kInjuryAC),
    Option("InjuryAD", "Injury Hack (AD):", 368, 1672, 0x10888, kInjuryAD),
    Signed("InjuryZY", "Facing Right Injury Reaction Adjustment:", 368, 1728, 0x1086E, {.prefix = "Adjust Forward by ", .backPrefix = "Adjust Backward by ", .remarks = {{{22, " (normal)"}}}}),
    Signed("InjuryZZ", "Facing Left Injury Reaction Adjustment:", 368, 1760, 0x10880, {.prefix = "Adjust Backward by ", .backPrefix = "Adjust Forward by ", .remarks = {{{2, " (normal)"}}}}),
    // Transformation
    Shifted("TransA", "Transformation Hack [A]:", 128, 1184, 0x108A0, 44, {.prefix = "Music/Sound #", .first = 1, .remarks = {{{1, " (normal)"}}}}),
    Option("TransB", "Transformation Hack [B]:", 128, 1216, 0x108A2, kTransB),
    Option("TransC", "Transformation Hack [C]:", 128, 1248, 0x108A6, kTransC),
    Option("TransD", "Transformation Hack [D]:", 128, 1280, 0x108AE, kTransD),
    Option("TransE", "Transformation Hack [E]:", 128, 1312, 0x108B4, kTransE),
    Option("TransF", "Transformation Hack [F]:", 128, 1344, 0x108BC, kTransF),
    Option("TransG", "Transformation Hack [G]:", 128, 1376, 0x108BE, kTransG),
    Option("TransH", "Transformation Hack [H]:", 128, 1408, 0x108C6, kTransH),
    Option("TransI", "Transformation Hack [I]:", 128, 1440, 0x108C8, kTransI),
    Option("TransJ", "Transformation Hack [J]:", 128, 1472, 0x108CA, kTransJ),
    Option("TransK", "Transformation Hack [K]:", 128, 1504, 0x108CE, kTransK),
    Option("TransL", "Transformation Hack [L]:", 128, 1536, 0x108D8, kTransL),
    Option("TransM", "Transformation Hack [M]:", 128, 1568, 0x108E0, kTransM),
    Option("TransN", "Transformation Hack [N]:", 128, 1600, 0x108E8, kTransN),
    Option("TransO", "Transformation Hack [O]:", 128, 1632, 0x108EC, kTransO),
    Option("TransP", "Transformation Hack [P]:", 128, 1664, 0x108F0, kTransP),
    Option("TransQ", "Transformation Hack [Q]:", 128, 1696, 0x108FA, kTransQ),
    Option("TransR", "Transformation Hack [R]:", 128, 1784, 0x1090A, kTransR),
    Option("TransS", "Transformation Hack [S]:", 128, 1816, 0x10926, kTransS),
    Frames("TransFrame", "Transformation frame:", 128, 1864, 0x10932, 190),
    Sprites("TransSprite", 128, 1896, 0x10932),
    Frames("TransFrame2", "Transformation frame:", 120, 2064, 0x109F4, 189),
    Numbers("TransMove", "Move it:", 120, 2096, 0x109F4, 256, {.suffix = " pixels"}),
    // Walking, ladders, platforms, falling and doorways
    Option("WalkingA", "Walking Hack [A]:", 912, 1208, 0x10D36, kWalkingA),
    Option("WalkingB", "Walking Hack [B]:", 912, 1240, 0x10D37, kWalkingB),
    Option("WalkingC", "Walking Hack [C]:", 912, 1272, 0x10D40, kWalkingC),
    Option("WalkingD", "Walking Hack [D]:", 912, 1304, 0x10D44, kWalkingD),
    Option("WalkingE", "Walking Hack [E]:", 912, 1336, 0x10D4A, kWalkingE),
    Option("WalkingF", "Walking Hack [F]:", 912, 1368, 0x10D54, kWalkingF),
    Option("WalkingG", "Walking Hack [G]:", 912, 1400, 0x10D5E, kWalkingG),
    Option("WalkingH", "Walking Hack [H]:", 912, 1432, 0x10DA2, kWalkingH),
    Option("WalkingI", "Walking Hack [I]:", 912, 1464, 0x10DA4, kWalkingI),
    Option("WalkingJ", "Walking Hack [J]:", 912, 1496, 0x10DAA, kWalkingJ),
    Option("WalkingK", "Walking Hack [K]:", 912, 1528, 0x10DAC, kWalkingK),
    Option("WalkingL", "Walking Hack [L]:", 912, 1560, 0x10DAE, kWalkingL),
    Option("LadderA", "Ladder Hack [A]:", 921, 1800, 0x10CC0, kLadderA),
    Option("LadderB", "Ladder Hack [B]:", 921, 1832, 0x10DD3, kLadderB),
    Option("LadderC", "Ladder Hack [C]:", 921, 1864, 0x10DDB, kLadderC),
    Option("LadderD", "Ladder Hack [D]:", 921, 1896, 0x10DDF, kLadderD),
    Option("LadderE", "Ladder Hack [E]:", 921, 1928, 0x10E56, kLadderE),
    Option("PlatformA", "Platform Hack [A]:", 921, 2016, 0x10BD6, kPlatformA),
    Option("PlatformB", "Platform Hack [B]:", 921, 2048, 0x10BE0, kPlatformB),
    Option("PlatformC", "Platform Hack [C]:", 921, 2080, 0x10BE2, kPlatformC),
    Option("PlatformD", "Platform Hack [D]:", 921, 2112, 0x10BEA, kPlatformD),
    Option("FallingA", "Falling Hack [A]:", 368, 1864, 0x10C56, kFallingA),
    Option("FallingB", "Falling Hack [B]:", 368, 1896, 0x10C58, kFallingB),
    Option("FallingC", "Falling Hack [C]:", 368, 1928, 0x10C5E, kFallingC),
    Option("DoorwayA", "Doorway Hack [A]:", 920, 1968, 0x10BD2, kDoorwayA),
    // Animation frame tables
    Frames("WalkFrame", "Walking frame:", 408, 1984, 0x10EC3, 32),
    Sprites("WalkSprite", 408, 2016, 0x10EC3),
    Frames("CrawlFrame", "Crawling frame:", 408, 2072, 0x10EE4, 32),
    Sprites("CrawlSprite", 408, 2104, 0x10EE4),
    Frames("BWalkFrame", "Bert walking frame:", 408, 2160, 0x10F10, 32),
    Sprites("BWalkSprite", 408, 2192, 0x10F10),
    Frames("BCrawlFrame", "Bert crawling frame:", 408, 2248, 0x10F31, 39),
    Sprites("BCrawlSprite", 408, 2280, 0x10F31),
    Frames("ClimbFrame", "Climbing frame:", 408, 2336, 0x10F59, 43),
    Sprites("ClimbSprite", 408, 2368, 0x10F59),
    Frames("BClimbFrame", "Bert climbing frame:", 408, 2424, 0x10F85, 43),
    Sprites("BClimbSprite", 408, 2456, 0x10F85),
    Frames("FlyingFrame", "Flying frame:", 408, 2512, 0x10FB1, 37),
    Sprites("FlyingSprite", 408, 2544, 0x10FB1),
    Frames("WWalkingFrame", "Water Walking frame:", 408, 2600, 0x10FFD, 8),
    Sprites("WWalkingSprite", 408, 2632, 0x10FFD),
    Frames("BWWalkingFrame", "Bert water walking frame:", 408, 2688, 0x11006, 8),
    Sprites("BWWalkingSprite", 408, 2720, 0x11006),
    // Items
    Option("HeartA", "Heart Hack [A]:", 648, 1976, 0x11102, kHeartA),
    Option("HeartB", "Heart Hack [B]:", 648, 2008, 0x11106, kHeartB),
    Numbers("HeartValue", "Heart Value:", 648, 2064, 0x1110A, 256, {.suffix = " life", .first = -1, .remarks = {{{3, " (normal)"}}}}),
    Numbers("QuestionValue", "? Value:", 648, 2096, 0x11126, 256, {.suffix = " life", .first = -1, .remarks = {{{5, " (normal)"}}}}),
    Option("QuestionA", "? Hack [A]:", 648, 2160, 0x1119C, kQuestionA),
    Option("QuestionB", "? Hack [B]:", 648, 2192, 0x1119D, kQuestionB),
    // Starting values, bosses per round and twin shot
    Numbers("TitleDelay", "Title Screen Delay Between Monsters::", 752, 2248, 0x115C7, 256, {.remarks = {{{16, " (normal)"}}}}),
    Steps("Shot1Time", "Shot 1 Time:", 120, 2280, 0x15E8D, 25, {}),
    Numbers("Shot1YAdjust", "Shot 1 Y Adjust:", 120, 2312, 0x15E8D, 256, {}),
    Steps("Shot2Time", "Shot 2 Time:", 120, 2344, 0x15EA7, 25, {}),
    Numbers("Shot2YAdjust", "Shot 2 Y Adjust:", 120, 2376, 0x15EA7, 256, {}),
    Numbers("SLife", "Starting Life:", 648, 2336, 0x11542, 256, {.suffix = " Life", .remarks = {{{12, " (normal)"}}}}),
    Option("StartAs", "Starting As:", 648, 2440, 0x1153A, kStartAs),
    Numbers("LifeBonus", "Life Bonus:", 648, 2504, 0x1033B, 256, {.suffix = " Life", .remarks = {{{8, " (normal)"}}}}),
    Steps("Round", "Round:", 648, 2664, 0x1146B, 9, {.first = 1}),
    Numbers("Bosses", "# Of Bosses:", 648, 2688, 0x1146B, 256, {}),
};

// The first name picks a position and the second edits the byte there, so both lists start at the
// same offset: with TransFrame at #5, TransSprite works on 0x10932 + 5 = 0x10937. A misspelt name
// still compiles. The third value numbers the eleven frame tables from 0 to 10, and the two shot
// pairs leave it at its default. Round spells out -1 because the fourth value cannot be given by
// position without the third.
constexpr ChoicePair kLabPairs[] = {
    {"TransFrame", "TransSprite", 0},    {"TransFrame2", "TransMove", 1},       {"WalkFrame", "WalkSprite", 2},
    {"CrawlFrame", "CrawlSprite", 3},    {"BWalkFrame", "BWalkSprite", 4},      {"BCrawlFrame", "BCrawlSprite", 5},
    {"ClimbFrame", "ClimbSprite", 6},    {"BClimbFrame", "BClimbSprite", 7},    {"FlyingFrame", "FlyingSprite", 8},
    {"WWalkingFrame", "WWalkingSprite", 9}, {"BWWalkingFrame", "BWWalkingSprite", 10},
    {"Shot1Time", "Shot1YAdjust"},       {"Shot2Time", "Shot2YAdjust"},
    // The round chosen stays chosen across openings of the page and loads of another image.
    {"Round", "Bosses", -1, true},
};

}  // namespace

// Returns a view, not a copy. The array has static storage, so the span stays valid for the whole
// run, and its elements are const, so callers can read the lists but not change them.
std::span<const rom::ChoiceList> LabLists() { return kLabLists; }
// Also a view of static data. A pair holds only names, so its two lists have to be found by name
// among those of LabLists.
std::span<const rom::ChoicePair> LabPairs() { return kLabPairs; }

}  // namespace hacks
