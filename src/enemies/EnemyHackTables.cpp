/*
 * Builds the catalogue of choice lists for the enemies, where a list holds a name, a caption, a
 * place on the page, an offset and either fixed texts with their bytes or numbered entries. The
 * constant data climbs in layers: entry arrays are named by Hack rows, rows are grouped into
 * HackRun, and kHackRuns fixes the order of the runs. On the first request Table() walks kHackRuns
 * once and derives names, captions and vertical places from a row's position in its run. The three
 * public functions return views of that one stored result, and the caption columns match the lists
 * index by index.
 */
#include "EnemyHackTables.h"

#include <deque>
#include <string>
#include <vector>

namespace enemies {

namespace {

using rom::ChoiceEntry;
using rom::ChoiceKind;
using rom::ChoiceList;
using rom::NumberTexts;

// Entry k shows k; the game's own entry, if any, is marked.
constexpr NumberTexts Up(int normal = -1) { return {.remarks = {{{normal, normal < 0 ? "" : " (normal)"}}}}; }
// Entry k shows 255 - k (so a higher number stands for a lower byte); the game's own entry, if any, is marked.
constexpr NumberTexts Down(int normal = -1) {
    // The subtraction is carried by first and step: entry 0 reads 255, entry 31 reads 224 and
    // entry 255 reads 0. The remark slot is filled in either case; with the default -1 its text is
    // empty, so no wording is added to an entry.
    return {.first = 255, .step = -1, .remarks = {{{normal, normal < 0 ? "" : " (normal)"}}}};
}


// The entries of the value lists. Texts are the page's own, blanks and spelling included.
// "Pass Through Walls" of SpiderIIE stands for 0x89 both when written and when read back; the last
// entry of TableB stands for no byte: choosing it writes nothing.
constexpr ChoiceEntry kStudentA[] = {{"Normal", 0x03}, {"Avoid Mark, Short Hop", 0xF3}};
// An entry array reaches the page through the Hack row that names it, and the span there takes its
// length from the initialiser. An entry can therefore be added here without correcting a count
// elsewhere. Nothing on the page moves either, because a list takes one row whatever the number of
// its entries.
constexpr ChoiceEntry kStudentB[] = {{"Normal", 0x40}, {"Suicidal Jumper", 0x4F}};
constexpr ChoiceEntry kStudentC[] = {{"Normal", 0x30}, {"Avoid Mark", 0x10}};
constexpr ChoiceEntry kStudentD[] = {{"Normal", 0x03}, {"Sink", 0xF3}};
constexpr ChoiceEntry kStudentE[] = {{"Normal", 0xE5}, {"Sink Faster", 0x65}};
constexpr ChoiceEntry kStudentF[] = {{"Normal", 0x04}, {"Uses Bert's Projectile", 0xF4}};
constexpr ChoiceEntry kStudentG[] = {{"Normal", 0xBD}, {"Projectile At Mark's Y", 0x0D}};
// Each of these arrays starts with its "Normal" entry, and what follows isn't sorted by byte: here
// 0xF3 stands before 0x43. The span is handed on in this order, so sorting the array would change
// which text sits at which index.
constexpr ChoiceEntry kPlantA[] = {{"Normal", 0x03}, {"Faces Right", 0xF3}, {"Faces Right If Mark Thirdway", 0x43}};
// A text need not be unique within its list: "Unpredictable Projectiles If To Left" stands for
// 0x09 and again for 0x49. The byte, which occurs once here, is what tells two entries apart, so
// don't look an entry up by its text.
constexpr ChoiceEntry kPlantB[] = {
    {"Normal", 0xA9}, {"Unpredictable Projectiles If To Left", 0x09}, {"Faces Right", 0x29},
    {"Unpredictable Projectiles If To Left", 0x49}, {"Faces Right With Unpredictable Projectiles If To Left", 0x89},
    {"Faces Right With Mixed Up Projectiles", 0xC9}, {"Faces Right, No Projectiles", 0xA4},
};
constexpr ChoiceEntry kPlantC[] = {
    {"Normal", 0x02}, {"Frozen If To Left", 0xF2}, {"Faces Right With Invisible Projectiles If To Left", 0x62},
    {"Frozen, Takes Damage, If To Left", 0x32},
};
// An entry gives the whole byte, not a part of it. The first four alternatives (0xF4, 0x94, 0x64,
// 0x44) keep the low hex digit of the normal 0x04, while the last one, 0x0F, keeps the high digit
// and changes the low one. A list may mix both kinds, as the row has no mask.
constexpr ChoiceEntry kPlantD[] = {
    {"Normal", 0x04}, {"Fast Fly Projectiles If To Right", 0xF4}, {"Unpredictable Projectiles If To Right", 0x94},
    {"Crawling Fly Projectiles If To Right", 0x64}, {"Sometimes Crawling Fly Projectiles If To Right", 0x44},
    {"Always Faces Left", 0x0F},
};
constexpr ChoiceEntry kPlantE[] = {{"Normal", 0x03}, {"Sometimes Fly Projectiles", 0x43}, {"Fly Projectiles", 0x63}};
// The entries are given just a text and a byte, so a side effect the user has to know about, such
// as getting stuck, has to be written into the text itself, in brackets.
constexpr ChoiceEntry kDeadA[] = {{"Normal", 0x03}, {"Never Turns On (makes you stuck)", 0x83}};
constexpr ChoiceEntry kDeadB[] = {{"Normal", 0x08}, {"More Rapid Damage", 0xF8}, {"Very Rapid Damage", 0x01}};
constexpr ChoiceEntry kDeadC[] = {{"Normal", 0x03}, {"Awakened Fly Vanishes", 0xF3}};
constexpr ChoiceEntry kPumpkinA[] = {{"Normal", 0x03}, {"Stuck In Ceiling", 0x43}};
// Zero is an ordinary value here, in fact the normal one. It can't double as a sign for "leave the
// byte alone"; an entry of that sort needs rom::kNoByte, as the last entry of kTableB has.
constexpr ChoiceEntry kPumpkinB[] = {{"Normal", 0x00}, {"Stand In Place, Vibrate", 0x40}};
constexpr ChoiceEntry kPumpkinC[] = {{"Normal", 0x03}, {"Crash Into Wall", 0xF3}};
constexpr ChoiceEntry kPumpkinD[] = {
    {"Normal", 0x08}, {"Erratic Walking Speed, Ignore Walls", 0xF8}, {"Faster When Walking Right", 0x68},
    {"Slower When Walking Right", 0x38}, {"Ignore Walls", 0x00},
};
constexpr ChoiceEntry kPumpkinE[] = {{"Normal", 0xCB}, {"Sink Through Floor, Fall From Ceiling", 0xFB}};
constexpr ChoiceEntry kPumpkinF[] = {
    {"Normal", 0x98}, {"No Hop", 0x08}, {"Sinks Into Floor, Pops Out", 0xF8}, {"Constant Hop, Slight Sink", 0xA8},
    {"Fast Partial Sink, Pop Out", 0xB8}, {"Sinks Past Head, Pop Out", 0xC8}, {"Sinks Till Gone, Pop Out", 0xD8},
    {"Rapid Short Hop", 0x9F},
};
constexpr ChoiceEntry kPumpkinG[] = {
    {"Normal", 0x0D}, {"Some Projectiles Slide On Floor", 0x3D}, {"Levitating Blur After Hop", 0x1D},
    {"No Hop", 0x00},
};
constexpr ChoiceEntry kPumpkinH[] = {
    {"Normal", 0x98}, {"Ceiling-To-Floor", 0x08}, {"High Jump, Pull Down", 0x58}, {"Ceiling Jump, Pull Down", 0x38},
    {"Rapid Jerky Hopping", 0x88}, {"Slides Through Floor", 0xA8},
};
constexpr ChoiceEntry kPumpkinI[] = {
    {"Normal", 0xCB}, {"One Projectile Hangs In Air", 0x0B}, {"Pumpkin/Projectiles Hit From Distance", 0xFB},
    {"Pumpkin Cant Be Hit", 0xC0},
};
constexpr ChoiceEntry kPumpkinJ[] = {{"Normal", 0x64}, {"More Frequent Hopping", 0x04}};
constexpr ChoiceEntry kPumpkinK[] = {{"Normal", 0xD0}, {"Maximum Shots", 0xFF}, {"No Shots", 0xA0}};
constexpr ChoiceEntry kPumpkinL[] = {{"Normal", 0x0F}, {"Fast Shots", 0xFF}};
constexpr ChoiceEntry kPumpkinM[] = {{"Normal", 0x09}, {"Shots Hang In Air", 0x0B}};
// This list, kMedusaD and kWellA offer one another's normal value: 0x03 is normal here and the
// pumpkin projectile there, while 0x04 and 0x05 are alternatives here and normal in kMedusaD and
// kWellA in turn. They are still not interchangeable: 0x08 and 0x12 have an entry in the other two
// but none here.
constexpr ChoiceEntry kPumpkinN[] = {
    {"Normal", 0x03}, {"Medusa Projectile", 0x04}, {"Wishing Well Projectile", 0x05},
    {"Mark-Seeking Projectiles", 0x11}, {"Jumbled Mess From Sky Projectiles", 0xF4},
};
constexpr ChoiceEntry kPumpkinO[] = {{"Normal", 0x20}, {"Pumpkin Fail", 0xF0}};
constexpr ChoiceEntry kMedusaA[] = {{"Normal", 0x04}, {"No Snakes", 0xF4}};
constexpr ChoiceEntry kMedusaB[] = {{"Normal", 0x1F}, {"Less Snakes", 0xFF}, {"Max Snakes", 0x10}};
constexpr ChoiceEntry kMedusaC[] = {{"Normal", 0x09}, {"Snake Fail", 0x01}};
constexpr ChoiceEntry kMedusaD[] = {
    {"Normal", 0x04}, {"Pumpkin Projectile", 0x03}, {"Wishing Well Projectile", 0x05},
    {"Arc Then Across Floor Projectile", 0x08}, {"Mark-Seeking Projectiles", 0x11},
    {"Mark-Seeking Projectiles, Lower", 0x12}, {"Jumbled Mess From Sky Projectiles", 0xF4},
};
constexpr ChoiceEntry kWellA[] = {
    {"Normal", 0x05}, {"Pumpkin Projectile", 0x03}, {"Medusa Projectile", 0x04},
    {"Arc Then Across Floor Projectile", 0x08}, {"Mark-Seeking Projectiles", 0x11},
    {"Mark-Seeking Projectiles, Lower", 0x12}, {"Jumbled Mess From Sky Projectiles", 0xF4},
};
constexpr ChoiceEntry kFFoodA[] = {
    {"Normal", 0x02}, {"Jump Through Ceiling", 0xF2}, {"No Hop", 0x00}, {"High Hop", 0x01},
    {"Short Rapid Hopping", 0x08}, {"Fall Through Floor, Stuck In Ceiling", 0x62},
    {"Vibrate, Sink In Floor, Pop Out", 0x92}, {"Vibrate Up Through Ceiling", 0xA2},
};
constexpr ChoiceEntry kFFoodB[] = {{"Normal", 0x03}, {"Awakens", 0xF3}};
constexpr ChoiceEntry kFFoodC[] = {{"Normal", 0x0A}, {"2 Shrimps, 0 Shishkabobs", 0xFA}};
constexpr ChoiceEntry kFFoodD[] = {{"Normal", 0x60}, {"Bonus Snakes", 0xF0}};
constexpr ChoiceEntry kFFoodE[] = {{"Normal", 0xF0}, {"Spazz Shrimp, Nothing Else", 0xE0}};
constexpr ChoiceEntry kFFoodF[] = {{"Normal", 0xDE}, {"Dormant", 0xFE}, {"Trapped In The High Score Room", 0xD0}};
constexpr ChoiceEntry kFFoodG[] = {{"Normal", 0x03}, {"Endless Shrimp Buffet", 0x05}, {"Just One Shrimp", 0x00}};
constexpr ChoiceEntry kFFoodH[] = {{"Normal", 0x69}, {"Endless Onion Rings", 0x09}};
constexpr ChoiceEntry kFFoodI[] = {{"Normal", 0x01}, {"Just 2 Shrimps", 0x03}};
constexpr ChoiceEntry kFFoodJ[] = {{"Normal", 0x18}, {"Shrimp Fake Out", 0xF8}};
constexpr ChoiceEntry kFFoodK[] = {{"Normal", 0xA4}, {"Janitorial Failure", 0x04}};
constexpr ChoiceEntry kFFoodL[] = {{"Normal", 0x00}, {"Vibrate In Place, Turn On Injury", 0xF0}};
constexpr ChoiceEntry kFFoodM[] = {
    {"Normal", 0x0B}, {"Hops In Floor", 0x1B}, {"Fast Shrimp, Clone Projectiles (too many sprites crash)", 0x2B},
    {"Slow Phantom Food", 0x8B}, {"Hops In Floor, Score Up", 0xEB}, {"No Hop, Slide In Floor", 0x0F},
};
constexpr ChoiceEntry kFFoodN[] = {{"Normal", 0x24}, {"Wall Stuck", 0xF4}};
constexpr ChoiceEntry kFFoodO[] = {
    {"Normal", 0x08}, {"Goes Through Wall, Speeds Up", 0xF8}, {"Turn Around Speed Up, Pass Some Walls", 0x78},
    {"Slowly Pass Wall", 0x38}, {"Slight Speed Up On Wall, Rare Pass Through", 0x18},
};
constexpr ChoiceEntry kFFoodP[] = {{"Normal", 0x24}, {"Face One Way, Pass Walls", 0xF4}};
// The texts form a scale that is easier to follow in byte order than in the order given: 0x00 to
// 0x04 sink through the floor, 0x05 has no hop height, 0x0F a very low one, 0x1F is slightly below
// and 0x3F slightly above the normal 0x2F, 0x5F is very high and 0xFF chaotic.
constexpr ChoiceEntry kFFoodQ[] = {
    {"Normal", 0x2F}, {"Chaotic Hopping Height", 0xFF}, {"Very High Hop", 0x5F}, {"Slightly Higher Hop", 0x3F},
    {"Slighly Lower Hop Height", 0x1F}, {"No Hop, Sinks Through Floor, Falls From Ceiling", 0x00},
    {"No Hop, Sinks Through Floor, Falls From Ceiling, Slower", 0x01},
    {"No Hop, Sinks Through Floor, Falls From Ceiling, Very Slow", 0x03},
    {"No Hop, Sinks Through Floor, Falls From Ceiling, Slow Parody", 0x04}, {"No Hop Height", 0x05},
    {"Very Low Hop Height", 0x0F},
};
constexpr ChoiceEntry kFFoodR[] = {
    {"Normal", 0x42}, {"Teleport Attack Defense, No Movement", 0xF2}, {"Always Face One Way", 0x72},
    {"Fatal Hop", 0x22},
};
constexpr ChoiceEntry kFFoodS[] = {{"Normal", 0x60}, {"Food Boss Fail", 0x70}};
constexpr ChoiceEntry kSpiderA[] = {
    {"Normal", 0x02}, {"Leap Through Ceiling, Up Through Floor", 0xF2}, {"Rapid Jerky Hopping", 0x92},
    {"No Hopping", 0x52},
};
constexpr ChoiceEntry kSpiderB[] = {{"Normal", 0x78}, {"Leaps To Ceiling, Stuck There", 0xD8}};
constexpr ChoiceEntry kSpiderC[] = {
    {"Normal", 0x0B}, {"Rapid Back/Forth Hop, No Shots", 0x7B}, {"Slow Motion Teleport Fight", 0xFB},
};
constexpr ChoiceEntry kSpiderD[] = {
    {"Normal", 0xBD}, {"After Wall Faster, Through Walls", 0x0D}, {"Gets Stuck In Wall", 0x3D},
    {"Walks Through Wall, Erratic Speed", 0xFD},
};
constexpr ChoiceEntry kSpiderE[] = {
    {"Normal", 0x08}, {"After Wall Wrong Facing, Erratic Speed, Through Walls", 0xF8},
    {"After Wall Slight Speed Up", 0x18}, {"Walks Through Walls", 0x28},
};
constexpr ChoiceEntry kSpiderF[] = {
    {"Normal", 0x24}, {"After Wall Wrong Facing, Through Walls", 0xF4},
    {"Walks Through Walls / Wobbly Movement", 0x84},
};
constexpr ChoiceEntry kSpiderG[] = {{"Normal", 0xB9}, {"Sink Into Floor, Pop Out", 0xF9}};
constexpr ChoiceEntry kSpiderH[] = {{"Normal", 0x03}, {"Sink Into Floor, Fall From Ceiling", 0xF3}, {"No Hop", 0x73}};
// The list isn't exhaustive. Its ten bytes end in the hex digit D, as sixteen possible bytes do,
// and one such as 0x2D has no text here. A byte found in the game may thus match none of the
// entries.
constexpr ChoiceEntry kSpiderI[] = {
    {"Normal", 0x0D}, {"Walks About Half-Height Of Room", 0xFD},
    {"Shoots Less, Hops Less, Animation Challenged", 0x3D}, {"Walks About Half-Height Of Room, Vibrates", 0x1D},
    {"Runs, Stuck In Both Walls", 0x4D}, {"Erratic Walking/Facing", 0x5D},
    {"Invisible/Invincible, Score Rises, Stuck", 0x9D}, {"Walks/Hops Fast About 1 Block Above Ground", 0xAD},
    {"Walks About 1 Tile Above Ground, Jerky Movement", 0xBD}, {"Vibrating, No Hopping", 0xDD},
};
constexpr ChoiceEntry kSpiderJ[] = {
    {"Normal", 0xA0}, {"Ceiling To Floor Movement", 0x00}, {"Ceiling To Floor Movement +Horizontal", 0x20},
    {"Falls From Just Below Ceiling", 0x50}, {"Tall Hop Teleport Movement", 0x70}, {"Rapid Jerky Short Hops", 0x90},
    {"Walks On Staus Bar, No Hop", 0xB0}, {"Walks 1 Tile In Ground, No Hop", 0xA8},
};
constexpr ChoiceEntry kSpiderK[] = {{"Normal", 0xCB}, {"Rare Lost Hanging Projectile, No Hop", 0x0B}};
constexpr ChoiceEntry kSpiderL[] = {{"Normal", 0x00}, {"Short Frequent Hopping", 0xF0}};
constexpr ChoiceEntry kSpiderM[] = {
    {"Normal", 0x14}, {"Shots Rain Down From Ceiling", 0x04}, {"NonStop Hopping", 0x00},
    {"Up Through Ceiling, Color Damage, Extreme Danger", 0x08}, {"Up Through Ceiling, Color Damage", 0x07},
    {"Maximum # Shots, Less Hopping", 0x0D}, {"Maximum # Shots", 0x13},
};
constexpr ChoiceEntry kSpiderN[] = {
    {"Normal", 0x0D}, {"Hops To Ceiling", 0xFD}, {"Stuck In Wall", 0x7D}, {"Run From Wall 1, Stuck In Wall 2", 0x3D},
};
constexpr ChoiceEntry kSpiderO[] = {{"Normal", 0x0F}, {"Faster Projectiles", 0xFF}};
constexpr ChoiceEntry kSpiderP[] = {{"Normal", 0x09}, {"No Projectiles", 0x08}};
// The normal entry 0x06 is this boss's own projectile, so there's no separate "Spider Projectile"
// line; kPhantomN, whose normal is 0x07, offers 0x06 under that name. The two entries for 0x0B and
// 0x0C have the same text and differ by their byte alone.
constexpr ChoiceEntry kSpiderQ[] = {
    {"Normal", 0x06}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile (normally crashes)", 0x03}, {"Medusa Projectile (normally crashes)", 0x04},
    {"Wishing Well Projectile", 0x05}, {"Phantom Projectile", 0x07}, {"Minotaur Projectiles", 0x08},
    {"Cat Projectile", 0x09}, {"Punk Projectile", 0x0A}, {"? Projectile (normally crashes)", 0x0B},
    {"? Projectile (normally crashes)", 0x0C}, {"Slowpoke Projectile (normally crashes)", 0x0D},
    {"Javelin Man Projectile", 0x0E}, {"Reaper Projectile", 0x0F}, {"Spider II Projectile (normally crashes)", 0x10},
    {"Final Boss? Projectile", 0x11}, {"Jumbled Mess From Sky Projectiles (normally crashes)", 0xF5},
};
constexpr ChoiceEntry kPhantomA[] = {{"Normal", 0x00}, {"Stuck On Right Wall", 0xF0}, {"Stuck On Left Wall", 0x10}};
constexpr ChoiceEntry kPhantomB[] = {{"Normal", 0xF0}, {"Walks Through Walls", 0x10}};
constexpr ChoiceEntry kPhantomC[] = {{"Normal", 0x13}, {"In Both Walls, Slow Motion", 0xF3}};
constexpr ChoiceEntry kPhantomD[] = {
    {"Normal", 0x0C}, {"Suddenly Through Ceiling, Out Floor", 0xFC},
    {"Syddenly Through Ceiling, Out Floor (Alt)", 0xDC}, {"Psycho Movement After Wall", 0xAC},
};
constexpr ChoiceEntry kPhantomE[] = {
    {"Normal", 0x10}, {"After Wall Very Fast, Through Walls", 0xF0},
    {"After Wall Very Fast, Through Walls (Alt)", 0x20},
};
constexpr ChoiceEntry kPhantomF[] = {
    {"Normal", 0x05}, {"Stuck In Wall, Then All Over The Place", 0xF5}, {"After Wall, Fast, Through Walls", 0x15},
};
constexpr ChoiceEntry kPhantomG[] = {{"Normal", 0x60}, {"Fidgit In Place, Change Facing On Injury", 0x00}};
constexpr ChoiceEntry kPhantomH[] = {{"Normal", 0x04}, {"Consistant Pacing", 0xF4}};
constexpr ChoiceEntry kPhantomI[] = {
    {"Normal", 0x08}, {"Projectiles Slide On Floor", 0x68}, {"Faster, Sliding Projectiles", 0x28},
};
constexpr ChoiceEntry kPhantomJ[] = {
    {"Normal", 0x03}, {"Moves To Middle", 0xF3}, {"Sink Into Floor Very Slow", 0x53},
};
constexpr ChoiceEntry kPhantomK[] = {
    {"Normal", 0x08}, {"Alternate Normal & Psycho Movement", 0xF8},
    {"Alternate Normal & Mildly Psycho Movement", 0x98}, {"Erratic Walking Speed, Occasional Sink", 0x48},
    {"Erratic Walking Speed", 0x28}, {"Erratic Walking Speed, Trends Faster", 0x18},
};
constexpr ChoiceEntry kPhantomL[] = {
    {"Normal", 0x37}, {"Maximum Projectiles", 0xF7}, {"No Projectiles", 0x57},
    {"Infrequent But Numerous Projectiles", 0x17},
};
constexpr ChoiceEntry kPhantomM[] = {{"Normal", 0x0F}, {"Faster Projectiles", 0xFF}};
// This resembles kSpiderQ but can't share its array. Besides the different normal entry, the crash
// remarks belong to the boss as well as to the byte: 0x04 is marked "(normally crashes)" for the
// spider and carries no such remark here.
constexpr ChoiceEntry kPhantomN[] = {
    {"Normal", 0x07}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile (normally crashes)", 0x03}, {"Medusa Projectile", 0x04}, {"Wishing Well Projectile", 0x05},
    {"Spider Projectile", 0x06}, {"Minotaur Projectiles", 0x08}, {"Cat Projectile", 0x09}, {"Punk Projectile", 0x0A},
    {"? Projectile (normally crashes)", 0x0B}, {"? Projectile (normally crashes)", 0x0C},
    {"Slowpoke Projectile (normally crashes)", 0x0D}, {"Javelin Man Projectile", 0x0E}, {"Reaper Projectile", 0x0F},
    {"Spider II Projectile (normally crashes)", 0x10}, {"Final Boss? Projectile", 0x11},
    {"Jumbled Mess From Sky Projectiles", 0xF5},
};
constexpr ChoiceEntry kPhantomO[] = {{"Normal", 0x20}, {"Erratic Movement, Mixed Projectiles", 0xF0}};
constexpr ChoiceEntry kMinotaurA[] = {{"Normal", 0x03}, {"On Move Pause, Do Nothing", 0xF3}};
constexpr ChoiceEntry kMinotaurB[] = {
    {"Normal", 0xBD}, {"Diagnonal Movement", 0x0D}, {"Up through Ceiling, Up Through Floor", 0xFD},
};
constexpr ChoiceEntry kMinotaurC[] = {
    {"Normal", 0x78}, {"Fake Out / Erratic Cow Behavior", 0x88}, {"Wall Stuck / Erratic Cow Behavior", 0x7F},
};
constexpr ChoiceEntry kMinotaurD[] = {
    {"Normal", 0x08}, {"Stuck In Both Walls, Slow Motion", 0xF8}, {"Stuck In Right Wall", 0x18},
    {"Float To Ceiling, Stuck", 0x28}, {"Cow Insanity", 0x38},
};
constexpr ChoiceEntry kMinotaurE[] = {{"Normal", 0x24}, {"Stuck In Wall", 0xF4}};
constexpr ChoiceEntry kMinotaurF[] = {
    {"Normal", 0x08}, {"After Wall Erratic Movement Through Barriers", 0xF8},
    {"Sometimes Passes Walls, Erratic Speed", 0x38},
};
constexpr ChoiceEntry kMinotaurG[] = {{"Normal", 0x63}, {"Very Slow Walking, Few Cows", 0xF3}};
constexpr ChoiceEntry kMinotaurH[] = {
    {"Normal", 0x20}, {"Projectiles Are Strange-Behaving Webs", 0x30}, {"Less Animation, Slides, No Cows", 0x40},
    {"Walks Through Walls", 0x10}, {"Moves Very Slowly, Few Cows", 0x00},
};
constexpr ChoiceEntry kMinotaurI[] = {
    {"Normal", 0xCD}, {"Aimless Minotaur", 0x0D}, {"Manifests Teleport Attack", 0x8D},
};
constexpr ChoiceEntry kMinotaurJ[] = {
    {"Normal", 0x0C}, {"Walks Into Sky, Out Floor", 0xFC}, {"Rapid Walking After Pause", 0x6C},
    {"Psycho Movement After Pause", 0x9C},
};
constexpr ChoiceEntry kMinotaurK[] = {{"Normal", 0x10}, {"Vertical Movement After Pause", 0xF0}};
constexpr ChoiceEntry kMinotaurL[] = {
    {"Normal", 0x05}, {"Sudden Strange Movement", 0xF5}, {"Slow/Fast Movement, Above Ground", 0x75},
};
constexpr ChoiceEntry kMinotaurM[] = {{"Normal", 0x0F}, {"Fast Cows", 0xFF}};
constexpr ChoiceEntry kMinotaurN[] = {
    {"Normal", 0x08}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile (normally crashes)", 0x03}, {"Medusa Projectile (normally crashes)", 0x04},
    {"Wishing Well Projectile", 0x05}, {"Spider Projectile", 0x06}, {"Phantom Projectiles", 0x07},
    {"Cat Projectile", 0x09}, {"Punk Projectile", 0x0A}, {"? Projectile (normally crashes)", 0x0B},
    {"? Projectile (normally crashes)", 0x0C}, {"Slowpoke Projectile (normally crashes)", 0x0D},
    {"Javelin Man Projectile", 0x0E}, {"Reaper Projectile", 0x0F}, {"Spider II Projectile (normally crashes)", 0x10},
    {"Final Boss? Projectile", 0x11}, {"Jumbled Mess From Sky Projectiles (normally crashes)", 0xF5},
};
constexpr ChoiceEntry kMinotaurO[] = {{"Normal", 0x20}, {"Minotaur Fail", 0xF0}};
constexpr ChoiceEntry kCatA[] = {{"Normal", 0x03}, {"Extreme Slow Motion", 0xF3}};
constexpr ChoiceEntry kCatB[] = {{"Normal", 0x1C}, {"Projectiles Hang In Air", 0x0C}, {"Maximum Shots", 0x2C}};
constexpr ChoiceEntry kCatC[] = {{"Normal", 0x10}, {"Long Pause Before Fight", 0xF0}};
constexpr ChoiceEntry kCatD[] = {{"Normal", 0xEA}, {"No Pause Before Fight", 0x0A}};
constexpr ChoiceEntry kCatE[] = {{"Normal", 0x10}, {"Long Pause As Cat Enters Box", 0xF0}};
constexpr ChoiceEntry kCatF[] = {{"Normal", 0x10}, {"Long Pause After Cat Enters Box", 0xF0}};
constexpr ChoiceEntry kCatG[] = {{"Normal", 0x13}, {"Mixed Projectiles", 0xF3}};
constexpr ChoiceEntry kCatH[] = {{"Normal", 0x03}, {"No Projectiles", 0xF3}};
constexpr ChoiceEntry kCatI[] = {
    {"Normal", 0x0C}, {"After Shot Vibrates, Shots On Injury", 0x1C}, {"After Shot Fast Note Projectiles", 0x2C},
    {"After Shot Rapid Facing Change, Crawling paws", 0xAC}, {"Maximum Shots", 0x00}, {"Erratic Projectiles", 0x04},
    {"Slow Erratic Projectiles", 0x07},
};
// The blank at the end of "? Projectile " and of the 0xF5 text belongs to the string. Trimming it
// would change the text that is handed on, and would still not tell 0x0B and 0x0C apart, which
// read the same.
constexpr ChoiceEntry kCatJ[] = {
    {"Normal", 0x09}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile (normally crashes)", 0x03}, {"Medusa Projectile", 0x04}, {"Wishing Well Projectile", 0x05},
    {"Spider Projectile (normally crashes)", 0x06}, {"Phantom Projectiles", 0x07}, {"Minotaur Projectile", 0x08},
    {"Punk Projectile", 0x0A}, {"? Projectile ", 0x0B}, {"? Projectile ", 0x0C}, {"Slowpoke Projectile", 0x0D},
    {"Javelin Man Projectile", 0x0E}, {"Reaper Projectile", 0x0F}, {"Spider II Projectile (normally crashes)", 0x10},
    {"Final Boss? Projectile", 0x11}, {"Jumbled Mess From Sky Projectiles ", 0xF5},
};
constexpr ChoiceEntry kCatK[] = {{"Normal", 0x8D}, {"Becomes Note, Vanishes.  (Trapped)", 0x7D}};
constexpr ChoiceEntry kPunkA[] = {
    {"Normal", 0x78}, {"Stop At Wall, Shots At Random Speed/Direction/Origin", 0x88},
    {"Stop At Wall, Random Shots Drop Shots On You", 0x80}, {"Faster Stop At Wall, Shots Rain From Sky", 0x7F},
};
constexpr ChoiceEntry kPunkB[] = {{"Normal", 0x20}, {"No Projectile", 0xF0}};
constexpr ChoiceEntry kPunkC[] = {
    {"Normal", 0x07}, {"Pass Wall, Stuck In Other Wall", 0xF7}, {"Stuck In Wall, Invisible Projectiles", 0x77},
    {"Walks Through Left Wall Only", 0x17},
};
constexpr ChoiceEntry kPunkD[] = {{"Normal", 0xD6}, {"Walks Full Length Of Room", 0x06}};
constexpr ChoiceEntry kPunkE[] = {{"Normal", 0x03}, {"Stuck In Wall", 0xF3}};
constexpr ChoiceEntry kPunkF[] = {
    {"Normal", 0x08}, {"Walks Through Walls, Eventually Sinks Through Floor", 0xF8},
    {"Walks Through Walls, Sometimes Speed Up/Walk Down", 0xA8}, {"After Wall Speed Up, Down Angle", 0x88},
    {"After Wall Speed Up, Reverse Direction, Pass Wall Sometimes", 0x68},
    {"After Wall Pass Walls, Massive Speed Up", 0x48}, {"Passes Walls, Slight Speed Down", 0x28},
};
constexpr ChoiceEntry kPunkG[] = {{"Normal", 0x24}, {"Walks Through Walls", 0xF4}};
constexpr ChoiceEntry kPunkH[] = {{"Normal", 0x0C}, {"Cat Projectiles At Erratic Speeds", 0x06}};
constexpr ChoiceEntry kPunkI[] = {{"Normal", 0x0F}, {"Fast/Slow Projectiles", 0xFF}};
constexpr ChoiceEntry kPunkJ[] = {{"Normal", 0x09}, {"Shots Hang In Air", 0x01}};
constexpr ChoiceEntry kPunkK[] = {
    {"Normal", 0x0A}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile  (normally crashes)", 0x03}, {"Medusa Projectile  (normally crashes)", 0x04},
    {"Wishing Well Projectile", 0x05}, {"Spider Projectile (normally crashes)", 0x06}, {"Phantom Projectiles", 0x07},
    {"Minotaur Projectile", 0x08}, {"Cat Projectile", 0x09}, {"? Projectile", 0x0B}, {"? Projectile ", 0x0C},
    {"Slowpoke Projectile", 0x0D}, {"Javelin Man Projectile", 0x0E}, {"Meditating Monster? Projectile", 0x0F},
    {"Reaper Projectile (normally crashes)", 0x10}, {"Spider II Projectile", 0x11},
    {"Jumbled Mess From Sky Projectiles  (normally crashes)", 0xF5},
};
constexpr ChoiceEntry kPunkL[] = {
    {"Normal", 0x8D}, {"Transform Into Escaping Note", 0x7D}, {"Transform Into Weak Blob", 0x80},
};
constexpr ChoiceEntry kSlowpokeA[] = {
    {"Normal", 0x17}, {"Stands In Place, No Projectiles", 0xF7}, {"Walks In Place", 0x37},
    {"Starts In Defeated Pose, Helpless", 0x07},
};
constexpr ChoiceEntry kSlowpokeB[] = {
    {"Normal", 0x03}, {"Pause Instead Of Defeated Pose", 0x13}, {"Moment of Action Instead Of Defeated Pose", 0x43},
};
constexpr ChoiceEntry kSlowpokeC[] = {{"Normal", 0x4C}, {"Eternally Reassemble", 0xFC}};
constexpr ChoiceEntry kSlowpokeD[] = {{"Normal", 0x8B}, {"Transform, Escape.  Trapped.", 0x7B}};
constexpr ChoiceEntry kSlowpokeE[] = {{"Normal", 0xC0}, {"Vanish On Defeat", 0x00}};
constexpr ChoiceEntry kSlowpokeF[] = {
    {"Normal", 0xBD}, {"Moves Fast At Angle, Through Everything", 0x0D},
    {"Moves Fast At Angle, Through Everything (smaller angle)", 0x4D},
    {"Paces At An Upward Angle, Through Walls", 0x7D}, {"Down At Small Angle Through Everything", 0x9D},
    {"Through Ceiling, Out Floor", 0xFD},
};
constexpr ChoiceEntry kSlowpokeG[] = {
    {"Normal", 0x78}, {"Moves Erratically Into Sky.  Pretend Stuck", 0x75},
    {"Stands In Place.  Fast Projectiles From Everywhere.  ", 0x7C}, {"Stuck On Wall.  Rains Fast Swords", 0x7F},
};
constexpr ChoiceEntry kSlowpokeH[] = {
    {"Normal", 0x5C}, {"Stands In Place, Changes Facing On Injury", 0x4C},
    {"Stands In Place, Blurry, Bonus Gibberish", 0x0C},
};
constexpr ChoiceEntry kSlowpokeI[] = {
    {"Normal", 0x08}, {"Teleport To Left Wall, Vibrate", 0xF8}, {"Rapid Unidentified Projectile", 0xA8},
    {"Still, Rapid Unidentified Projectile", 0x98},
};
constexpr ChoiceEntry kSlowpokeJ[] = {
    {"Normal", 0x03}, {"Stuck At Wall", 0xF3}, {"After Wall Speed Up, Down At Angle", 0xC3},
    {"After Wall Speed Up, Up At Angle", 0xA3}, {"After Wall Speed Up, Up At Angle (steeper)", 0x63},
    {"After Wall Speed Up, Down At Angle (alt)", 0x43},
};
constexpr ChoiceEntry kSlowpokeK[] = {
    {"Normal", 0x08}, {"After Wall Up At Steep Angle", 0xF8}, {"After Wall Down At 45 Angle", 0xD8},
    {"After Wall Speedup, Slight Down Angle", 0x98}, {"After Wall Through Walls, Very Fast", 0x78},
    {"After Wall Through Walls, Fast", 0x58}, {"After Wall Through Walls, Slight Fast", 0x38},
    {"After Wall Through Walls", 0x18},
};
constexpr ChoiceEntry kSlowpokeL[] = {{"Normal", 0x37}, {"Maximum Shots", 0xF7}, {"No Shots", 0x00}};
constexpr ChoiceEntry kSlowpokeM[] = {
    {"Normal", 0x0C}, {"Rapid Erratic Projectiles", 0x04}, {"Slowpoke Fail", 0x08},
    {"Invisible Slow Motion Rapid Slowpoke Death", 0x1C}, {"Tiny Circles Up, Mixed Projectiles", 0x8C},
};
constexpr ChoiceEntry kSlowpokeN[] = {{"Normal", 0x0F}, {"Fast Projectiles", 0xFF}};
constexpr ChoiceEntry kSlowpokeO[] = {
    {"Normal", 0x40}, {"Erratic Projectile Speed", 0xF0}, {"Fast Projectiles", 0x50},
    {"Projectiles Hang In Air", 0x00}, {"Very Slow Projectiles", 0x10}, {"Slightly Slow Projectiles", 0x20},
    {"Mostly Very Fast Projectiles", 0x70},
};
constexpr ChoiceEntry kSlowpokeP[] = {
    {"Normal", 0x0D}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile  (normally crashes)", 0x03}, {"Medusa Projectile ", 0x04}, {"Wishing Well Projectile", 0x05},
    {"Spider Projectile (normally crashes)", 0x06}, {"Phantom Projectiles", 0x07}, {"Minotaur Projectile", 0x08},
    {"Cat Projectile", 0x09}, {"Punk Projectile", 0x0A}, {"? Projectile", 0x0B}, {"? Projectile ", 0x0C},
    {"Javelin Man Projectile", 0x0E}, {"Reaper Projectile", 0x0F}, {"Spider II Projectile (normally crashes)", 0x10},
    {"Final Boss? Projectile", 0x11}, {"Jumbled Mess From Sky Projectiles", 0xF5},
};
constexpr ChoiceEntry kSlowpokeQ[] = {{"Normal", 0x8D}, {"Instantly Dead Slowpoke", 0x7D}};
constexpr ChoiceEntry kZombieA[] = {{"Normal", 0xB9}, {"Single Zombie (unstable)", 0x09}, {"No Zombies", 0xF9}};
// The letter B is passed over in these arrays because the second zombie list has no fixed entries:
// its row in kZombieHacks2 gives Up(24) instead. The array names follow the list names, so
// kZombieC belongs to the list "ZombieC".
constexpr ChoiceEntry kZombieC[] = {{"Normal", 0x4A}, {"Double-Rise", 0x4B}};
constexpr ChoiceEntry kZombieD[] = {
    {"Normal", 0x4A}, {"Projectile Rise, Lagging Zombie", 0x50}, {"Invisible Until Hit", 0x60},
    {"Delayed Rise", 0x70},
};
constexpr ChoiceEntry kZombieE[] = {
    {"Normal", 0x2E}, {"One Already Up", 0xFE}, {"One Zombie, Pause Before Dancing", 0x0E},
};
constexpr ChoiceEntry kZombieF[] = {{"Normal", 0x18}, {"One Zombie Vanishes", 0xF8}};
constexpr ChoiceEntry kZombieG[] = {{"Normal", 0x99}, {"Zombie Rises Into Flicker Zombie", 0x09}};
constexpr ChoiceEntry kZombieH[] = {
    {"Normal", 0xBD}, {"Movement Disturbs Zombies", 0x0D}, {"Dance Forever", 0x5D}, {"Eternally Rise & Fall", 0x7D},
};
constexpr ChoiceEntry kZombieI[] = {{"Normal", 0x3C}, {"Zombie Fake-Out (trapped)", 0xFC}};
constexpr ChoiceEntry kZombieJ[] = {{"Normal", 0xC9}, {"Zombies Can Be Killed", 0x09}};
constexpr ChoiceEntry kZombieK[] = {{"Normal", 0xC1}, {"Reinforcements", 0x01}};
constexpr ChoiceEntry kZombieL[] = {{"Normal", 0x20}, {"Fatal Mistake Possible", 0xF0}};
constexpr ChoiceEntry kZombieM[] = {{"Normal", 0x99}, {"Hit Over-reaction", 0x09}};
constexpr ChoiceEntry kZombieN[] = {{"Normal", 0x03}, {"One Zombie Hit Over-reaction", 0xF3}};
constexpr ChoiceEntry kZombieO[] = {{"Normal", 0x60}, {"Flicker Hit Reaction", 0xF0}};
constexpr ChoiceEntry kZombieP[] = {
    {"Normal", 0xC0}, {"One Escapes, Cant Be Harmed", 0x00}, {"Self-Inflicted Wounds (trapped)", 0x60},
};
constexpr ChoiceEntry kZombieQ[] = {{"Normal", 0x29}, {"Cant Be Harmed", 0xF9}};
constexpr ChoiceEntry kZombieR[] = {
    {"Normal", 0x42}, {"Teleport, Refuse To Dance (trapped)", 0xF2}, {"Refuse To Dance", 0x62},
};
constexpr ChoiceEntry kZombieS[] = {{"Normal", 0xB9}, {"Brief One Zombie Dance", 0x09}};
constexpr ChoiceEntry kZombieT[] = {{"Normal", 0x2F}, {"One Zombie Refuses", 0xFF}};
constexpr ChoiceEntry kZombieU[] = {{"Normal", 0x03}, {"Zombies Attack", 0x43}, {"Zombies Attack (alt)", 0xF3}};
constexpr ChoiceEntry kJavelinA[] = {{"Normal", 0x03}, {"Extreme Slow Motion", 0xF3}};
constexpr ChoiceEntry kJavelinB[] = {
    {"Normal", 0x1C}, {"Shot Origin To Right", 0xFC}, {"No Animation, No Shots (broken)", 0x9C},
    {"Suicidal Javelin Man", 0xBC},
};
constexpr ChoiceEntry kJavelinC[] = {{"Normal", 0x10}, {"Long Pause Before Fight", 0xF0}};
constexpr ChoiceEntry kJavelinD[] = {{"Normal", 0xEA}, {"No Pause Before Fight", 0x0A}};
constexpr ChoiceEntry kJavelinE[] = {{"Normal", 0x10}, {"Long Pause With Raised Arm", 0xF0}};
constexpr ChoiceEntry kJavelinF[] = {{"Normal", 0xEA}, {"No Pause With Raised Arm", 0x0A}};
constexpr ChoiceEntry kJavelinG[] = {{"Normal", 0x0C}, {"Psycho Javelins", 0x04}, {"Javelin Boss Fail", 0x08}};
// The speed texts are relative to the normal value of the same list. Here 0x50 is normal and 0x40
// "Slightly Slow", whereas in kSlowpokeO 0x40 is normal and 0x50 "Fast". Copying a text for the
// same byte from one boss to another would therefore misdescribe it.
constexpr ChoiceEntry kJavelinH[] = {
    {"Normal", 0x50}, {"Projectiles Hang In Air", 0x00}, {"Erratic Projectile Speed, Strange Angles", 0xF0},
    {"Erratic Projectile Speed", 0x80}, {"Mostly Fast Projectiles", 0x70}, {"Slightly Slow Javelins", 0x40},
    {"Slow Javelins", 0x30}, {"Very Slow Javelins", 0x20}, {"Snail Rate Javelins", 0x10},
};
constexpr ChoiceEntry kJavelinI[] = {
    {"Normal", 0x0E}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02}, {"Pumpkin Projectile", 0x03},
    {"Medusa Projectile ", 0x04}, {"Wishing Well Projectile", 0x05}, {"Spider Projectile (normally crashes)", 0x06},
    {"Phantom Projectiles", 0x07}, {"Minotaur Projectile", 0x08}, {"Cat Projectile", 0x09}, {"Punk Projectile", 0x0A},
    {"? Projectile (normally crashes)", 0x0B}, {"? Projectile  (normally crashes)", 0x0C},
    {"Slowpoke Projectile (normally crashes)", 0x0D}, {"Reaper Projectile", 0x0F},
    {"Spider II Projectile (normally crashes)", 0x10}, {"Final Boss? Projectile", 0x11},
    {"Jumbled Mess From Sky Projectiles (normally crashes)", 0xF5},
};
constexpr ChoiceEntry kJavelinJ[] = {{"Normal", 0x9E}, {"No Projectiles", 0x0E}};
constexpr ChoiceEntry kJavelinK[] = {{"Normal", 0x8D}, {"Useless Flashing Arm", 0x85}};
constexpr ChoiceEntry kChameleonA[] = {
    {"Normal", 0x39}, {"All Faces In Same Spot, All Are Real", 0xF9},
    {"All Faces In Same Spot, None Are Real (trapped)", 0x09},
};
constexpr ChoiceEntry kChameleonB[] = {{"Normal", 0xC0}, {"Only Real Face, Bonus Shot", 0x00}};
constexpr ChoiceEntry kChameleonC[] = {{"Normal", 0x0D}, {"Stand Still", 0xFD}};
constexpr ChoiceEntry kChameleonD[] = {{"Normal", 0x08}, {"Faster Injury Reaction", 0xF8}};
constexpr ChoiceEntry kChameleonE[] = {{"Normal", 0xBD}, {"Stop Only On Button Press", 0x0D}};
constexpr ChoiceEntry kChameleonF[] = {
    {"Normal", 0x03}, {"Left/Right Movement, Change On Injury", 0xF3}, {"Stand Still", 0x53},
    {"Decoys Still, Actual Always Moves", 0x33},
};
constexpr ChoiceEntry kChameleonG[] = {{"Normal", 0x3C}, {"Still, Actual Moves If Injured", 0xFC}};
constexpr ChoiceEntry kChameleonH[] = {{"Normal", 0x20}, {"Still, Actual Moves If Injured, Slow Animation", 0xF0}};
constexpr ChoiceEntry kChameleonI[] = {{"Normal", 0xF8}, {"Can Walk Through Everything", 0x08}};
constexpr ChoiceEntry kChameleonJ[] = {{"Normal", 0xAD}, {"One Decoy Has Up/Down Movement", 0x0D}};
constexpr ChoiceEntry kChameleonK[] = {
    {"Normal", 0x04}, {"Constant Movement", 0xF4}, {"Constant Movement (alt)", 0x44},
};
constexpr ChoiceEntry kChameleonL[] = {{"Normal", 0x38}, {"Faces Have Synced Up Pausing", 0xF8}};
// M and N are passed over because those two lists show numbers: the speed and the activity period
// in kChameleonHacks2. Their rows stand between kChameleonL and this one, which keeps the row of
// kChameleonO at the letter O.
constexpr ChoiceEntry kChameleonO[] = {
    {"Normal", 0x42}, {"Faces Up/Down In Middle.  Left Phantom Reaction.", 0xF2}, {"Two Shot Kill", 0x02},
};
constexpr ChoiceEntry kChameleonP[] = {{"Normal", 0x60}, {"Faces Hide By Ceiling", 0x55}};
constexpr ChoiceEntry kChameleonQ[] = {{"Normal", 0x03}, {"Can Pass Through Ceiling/Floor", 0xF3}};
constexpr ChoiceEntry kChameleonR[] = {{"Normal", 0x18}, {"Can Pass Through Walls", 0xF8}};
constexpr ChoiceEntry kChameleonS[] = {{"Normal", 0x09}, {"Teleporting Faces", 0x19}};
constexpr ChoiceEntry kChameleonT[] = {{"Normal", 0x0F}, {"Erratic Damage Reaction", 0xFF}};
constexpr ChoiceEntry kChameleonU[] = {{"Normal", 0x05}, {"Sudden Speed Bursts", 0xF5}};
constexpr ChoiceEntry kChameleonV[] = {{"Normal", 0x9D}, {"Frequent Sudden Speed Bursts", 0x0D}};
constexpr ChoiceEntry kRoyceA[] = {
    {"Normal", 0x99}, {"Ceiling & Back Pattern", 0x90}, {"About 1 Block Height", 0x98},
};
constexpr ChoiceEntry kRoyceB[] = {{"Normal", 0xCB}, {"Starting Y Lower, Hit On Any X", 0xFB}};
constexpr ChoiceEntry kRoyceC[] = {
    {"Normal", 0x02}, {"Bounces From Wall Through Ceiling", 0xF2}, {"Rolls Upward At Slight Angle", 0xA2},
    {"Bounces", 0x82}, {"Rolls Gently To Ceiling, Stays There", 0x62}, {"Slow Wobbly Descent To Ground", 0x42},
    {"Bounces To Ground", 0x22}, {"Instantly Out Of Bed", 0x12},
};
constexpr ChoiceEntry kRoyceD[] = {{"Normal", 0x78}, {"Rolls At Bed Height", 0x68}};
constexpr ChoiceEntry kRoyceE[] = {{"Normal", 0x0E}, {"Brief Screen Mess", 0x7E}};
constexpr ChoiceEntry kRoyceF[] = {
    {"Normal", 0xBD}, {"Never Leaves Bed", 0x0D}, {"Sleeps In Some / Stays Unrolled Longer", 0xFD},
};
constexpr ChoiceEntry kRoyceG[] = {{"Normal", 0x03}, {"Instantly Wakes Up", 0xF3}};
constexpr ChoiceEntry kRoyceH[] = {
    {"Normal", 0x19}, {"Rolls On Bed, Never Gets Up", 0x49}, {"Never Leaves Bed, Stops Animating", 0x89},
};
constexpr ChoiceEntry kRoyceI[] = {{"Normal", 0x3C}, {"In A Coma", 0xFC}};
constexpr ChoiceEntry kRoyceJ[] = {{"Normal", 0x03}, {"When Not Rolling, No Animation", 0xF3}};
constexpr ChoiceEntry kRoyceK[] = {{"Normal", 0x4A}, {"When Not Rolling, Fast Animation", 0xFA}};
constexpr ChoiceEntry kRoyceL[] = {{"Normal", 0x00}, {"Blurry Roll To Ground.  Blurry Roll In Place", 0xF0}};
constexpr ChoiceEntry kRoyceM[] = {
    {"Normal", 0xF0}, {"Up To Wall, Stuck On Wall", 0xFF}, {"Rolls To Ground, No Movement", 0xF8},
};
constexpr ChoiceEntry kRoyceN[] = {{"Normal", 0x0B}, {"Stuck In Both Walls", 0xFB}};
constexpr ChoiceEntry kRoyceO[] = {
    {"Normal", 0xBD}, {"After Wall Slow Down, Hop At Wall, Pass Wall", 0x0D}, {"Climb Left Wall", 0x4D},
    {"Stuck At Left Wall", 0x6D}, {"Pass Through Walls", 0xFD},
};
constexpr ChoiceEntry kRoyceP[] = {
    {"Normal", 0x08}, {"After Wall Speed Up", 0xA8}, {"After Wall Erratic Speed, Bounces", 0x88},
    {"Pass Wall, Slow At Wall", 0x28},
};
constexpr ChoiceEntry kRoyceQ[] = {{"Normal", 0x24}, {"Passes Through Right Wall", 0xF4}};
constexpr ChoiceEntry kRoyceR[] = {{"Normal", 0xCB}, {"Sinks Into Floor, Out Ceiling", 0x0B}};
constexpr ChoiceEntry kRoyceS[] = {
    {"Normal", 0x0D}, {"Has Projectiles", 0x5D}, {"Wobbles In Place, Projectiles", 0x4D},
    {"Rolls At Bed Height, Projectiles", 0x7D}, {"Passes Walls, Different Heights. Slow Animation", 0x8D},
    {"Diagonal Movement, Passes Walls, Different Heights. Slow Animation", 0x9D}, {"Erratic Animation Speed", 0xAD},
    {"Slow Movement Parody, No Balls", 0xBD}, {"Insane Speed, Minor Background Wear", 0xDD},
};
// As the byte grows the texts go from top to bottom: 0x00 ceiling, 0x30 near the ceiling, 0x50
// mid-height, 0x70 jump height, 0x90 about one tile up, 0xA0 normal, 0xB0 in the floor. kSpiderIIJ
// follows the same direction with other steps, so a new height can be placed between its
// neighbours by its byte.
constexpr ChoiceEntry kRoyceT[] = {
    {"Normal", 0xA0}, {"Hitting Floor Teleports To Ceiling", 0x00}, {"Hitting Floor Teleports To Near Ceiling", 0x30},
    {"Hitting Floor Teleports To Mid-Height", 0x50}, {"Hitting Floor Teleports To Jump-Height", 0x70},
    {"Hitting Floor Teleports To About 1 Tile Height", 0x90}, {"Rolls In Floor, Above Status Bar", 0xB0},
};
constexpr ChoiceEntry kRoyceU[] = {{"Normal", 0xCB}, {"Never Unrolls", 0x0B}};
constexpr ChoiceEntry kRoyceV[] = {{"Normal", 0x00}, {"Bumpy Bouncing", 0xF0}};
constexpr ChoiceEntry kRoyceW[] = {
    {"Normal", 0x3F}, {"Very Rarely Unrolls", 0xFF}, {"Very Frequent Unrolling", 0x0F},
    {"Crippling Unrolling Frequency", 0x00},
};
constexpr ChoiceEntry kRoyceX[] = {
    {"Normal", 0x0F}, {"Rapid Seeking Projectiles", 0x1F}, {"Rapid Movement, Some Bouncing, Projectiles", 0x2F},
};
constexpr ChoiceEntry kRoyceY[] = {
    {"Normal", 0x42}, {"Falls Off Bed, Acts Weird", 0xF2}, {"Never Rolls, Moves Normal, Easy", 0x02},
};
constexpr ChoiceEntry kRoyceZ[] = {{"Normal", 0x60}, {"Many Mixed Projectiles", 0xF0}, {"Many Projectiles", 0x90}};
constexpr ChoiceEntry kReaperA[] = {{"Normal", 0xA5}, {"No Projectiles", 0x05}};
constexpr ChoiceEntry kReaperB[] = {{"Normal", 0xD0}, {"Maximum Projectiles", 0xF0}};
constexpr ChoiceEntry kReaperC[] = {
    {"Normal", 0x0C}, {"Crazy Upward Projectiles", 0x04}, {"Mixed Projectiles", 0x1C},
};
constexpr ChoiceEntry kReaperD[] = {
    {"Normal", 0x40}, {"Fast Erratic Upward Projectiles", 0xF0}, {"Somewhat Fast Projectiles", 0x50},
    {"Fast Projectiles", 0x60}, {"Slowish Projectiles", 0x30}, {"Slow Projectiles", 0x20},
    {"Very Slow Projectiles", 0x10}, {"Projectiles Hang In Air", 0x00},
};
constexpr ChoiceEntry kReaperE[] = {
    {"Normal", 0x0F}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02}, {"Pumpkin Projectile", 0x03},
    {"Medusa Projectile ", 0x04}, {"Wishing Well Projectile", 0x05}, {"Spider Projectile", 0x06},
    {"Phantom Projectiles", 0x07}, {"Minotaur Projectile", 0x08}, {"Cat Projectile", 0x09},
    {"Punk Projectile (normally crashes)", 0x0A}, {"? Projectile (normally crashes)", 0x0B},
    {"? Projectile  (normally crashes)", 0x0C}, {"Slowpoke Projectile (normally crashes)", 0x0D},
    {"Javelin Man Projectile (normally crashes)", 0x0E}, {"Spider II Projectile ", 0x10},
    {"Meditating Monster Projectile ", 0x11}, {"Jumbled Mess From Sky Projectiles", 0xF5},
};
constexpr ChoiceEntry kReaperF[] = {{"Normal", 0x60}, {"Mixed Projectiles, 1 Bizarre", 0xF0}};
constexpr ChoiceEntry kSpiderIIA[] = {
    {"Normal", 0x02}, {"Through Ceiling Out Floor", 0xF2}, {"Jerky Short Hops", 0xC2}, {"Jerky Hops", 0x82},
    {"No Hops", 0x62},
};
constexpr ChoiceEntry kSpiderIIB[] = {
    {"Normal", 0x78}, {"Jumps To Ceiling, Stays There", 0xF8}, {"Jumps Very High, Walks Up There", 0x08},
    {"Jump About 2 Blocks, Walks There", 0x38},
};
constexpr ChoiceEntry kSpiderIIC[] = {
    {"Normal", 0x0B}, {"Slow Motion Teleport Fight", 0xFB}, {"Hops In Place Into Floor", 0xAB},
    {"Spider Boss Fail", 0x4B}, {"Rises To Ceiling, Stays There", 0x2B},
};
constexpr ChoiceEntry kSpiderIID[] = {{"Normal", 0x24}, {"Stuck On Wall", 0xF4}};
constexpr ChoiceEntry kSpiderIIE[] = {
    {"Normal", 0x49}, {"Face Left, Pass Right Wall", 0xF9}, {"After Wall Slight Speed-Up", 0x69},
    {"Pass Through Walls", 0x89}, {"Pass Through Walls, Slight Speed-Down", 0x59},
};
constexpr ChoiceEntry kSpiderIIF[] = {
    {"Normal", 0x08}, {"Pass Through Walls, Erratic Speed", 0xF8}, {"After Wall Speed-Up, Occasional Pass", 0x78},
};
constexpr ChoiceEntry kSpiderIIG[] = {
    {"Normal", 0xB9}, {"Walks Mid-Height", 0x09}, {"Sink Into Floor, Pop Out", 0xF9},
};
constexpr ChoiceEntry kSpiderIIH[] = {{"Normal", 0x03}, {"Sink Into Floor, Out Ceiling", 0xF3}};
// The name is the prefix kSpiderII followed by the letter I, the ninth list of that family, and
// not a third spider. The list name is put together the same way, "SpiderII" plus "I", and so
// reads "SpiderIII".
constexpr ChoiceEntry kSpiderIII[] = {
    {"Normal", 0x0D}, {"Sporadic Animation, Less Hopping", 0x3D}, {"Walking Blur About 2 Block Height", 0x1D},
};
constexpr ChoiceEntry kSpiderIIJ[] = {
    {"Normal", 0xA0}, {"On Hitting Floor Teleports To In Ceiling", 0x00},
    {"On Hitting Floor Teleports To Ceiling", 0x20}, {"On Hitting Floor Teleports To Near Ceiling", 0x40},
    {"On Hitting Floor Teleports To Mid-Height", 0x60}, {"On Hitting Floor Teleports To About 2 Block Height", 0x75},
    {"On Hitting Floor Teleports To About 1 Block Height", 0x90}, {"Walks In Floor, Ontop Of Status Bar", 0xB0},
};
constexpr ChoiceEntry kSpiderIIK[] = {
    {"Normal", 0xCB}, {"Lose 1 Projectile To The Background", 0x0B}, {"Can Hit On Any X", 0xFB},
    {"1 Fast Projectile", 0x9B},
};
constexpr ChoiceEntry kSpiderIIL[] = {{"Normal", 0xA9}, {"Hops Ceiling Height", 0x09}};
constexpr ChoiceEntry kSpiderIIM[] = {
    {"Normal", 0xAD}, {"Less Frequent Hopping", 0x0D}, {"Very Frequent Hopping", 0xFD}, {"No Hopping", 0x7D},
};
constexpr ChoiceEntry kSpiderIIN[] = {
    {"Normal", 0x3F}, {"Celing Jump Height Possible", 0xFF}, {"Only Small Hops", 0x0F},
};
constexpr ChoiceEntry kSpiderIIO[] = {{"Normal", 0x37}, {"Maximum Shots", 0xF7}};
constexpr ChoiceEntry kSpiderIIP[] = {{"Normal", 0x0C}, {"Crazy Shots", 0x04}, {"Spider Boss Fail", 0x11}};
constexpr ChoiceEntry kSpiderIIQ[] = {{"Normal", 0x0F}, {"Fast Projectiles", 0xFF}};
constexpr ChoiceEntry kSpiderIIR[] = {
    {"Normal", 0x10}, {"Straight Projectile (normally crashes)", 0x00}, {"Plant? Projectile", 0x02},
    {"Pumpkin Projectile", 0x03}, {"Medusa Projectile (normally crashes) ", 0x04},
    {"Wishing Well Projectile (normally crashes)", 0x05}, {"Spider Projectile (normally crashes)", 0x06},
    {"Phantom Projectiles", 0x07}, {"Minotaur Projectile (normally crashes)", 0x08}, {"Cat Projectile", 0x09},
    {"Punk Projectile (normally crashes)", 0x0A}, {"? Projectile (normally crashes)", 0x0B},
    {"? Projectile  (normally crashes)", 0x0C}, {"Slowpoke Projectile (normally crashes)", 0x0D},
    {"Javelin Man Projectile (normally crashes)", 0x0E}, {"Reaper Projectile ", 0x0F},
    {"Meditating Monster Projectile ", 0x11}, {"Jumbled Mess From Sky Projectiles", 0xF5},
};
constexpr ChoiceEntry kSpiderIIS[] = {{"Normal", 0x9E}, {"No Projectile ", 0x0E}};
constexpr ChoiceEntry kDragonA[] = {{"Normal", 0x03}, {"Only A Head", 0xF3}};
constexpr ChoiceEntry kDragonB[] = {{"Normal", 0xCE}, {"Body Several Blocks Above Head", 0x0E}};
constexpr ChoiceEntry kDragonC[] = {
    {"Normal", 0x03}, {"Body Several Blocks Above Head, Missing 1 Segment/Tail", 0xF3},
};
constexpr ChoiceEntry kDragonD[] = {{"Normal", 0xD9}, {"Body Several Blocks Left Of Head", 0x09}};
constexpr ChoiceEntry kDragonE[] = {
    {"Normal", 0x03}, {"Body Several Blocks Left Of Head, Missing 1 Segement.Tail", 0xF3},
};
constexpr ChoiceEntry kDragonF[] = {{"Normal", 0x07}, {"Sucker Punch", 0xF7}};
constexpr ChoiceEntry kDragonG[] = {{"Normal", 0x03}, {"Body Few Tiles Left Of Head, Missing 1 Segment/Tail", 0xF3}};
// No array carries the letter H, since the eighth row of kDragonHacks shows sprite numbers. The
// row still takes up its letter, which is why this array, in the ninth row, is I.
constexpr ChoiceEntry kDragonI[] = {{"Normal", 0x2E}, {"Single Wrong Segment, Invincible", 0x0E}};
constexpr ChoiceEntry kDragonJ[] = {{"Normal", 0x3C}, {"Uneven Body, Gaps", 0xFC}};
constexpr ChoiceEntry kDragonK[] = {{"Normal", 0x03}, {"Small Gap Behind Head, No Tail", 0xF3}};
constexpr ChoiceEntry kDragonL[] = {{"Normal", 0xB4}, {"Free To Leave", 0x04}};
constexpr ChoiceEntry kDragonM[] = {{"Normal", 0xD5}, {"Starts In One Space", 0xF5}};
constexpr ChoiceEntry kDragonN[] = {{"Normal", 0xD5}, {"Starts In Loose Coil", 0xF5}};
constexpr ChoiceEntry kDragonO[] = {
    {"Normal", 0xBD}, {"Starts Out 45 Degree Spread Out, Some Off-Screen", 0x0D},
    {"Starts In Unconnected Pose", 0x4D},
};
constexpr ChoiceEntry kDragonP[] = {{"Normal", 0x03}, {"Starts In Spread Out Zigzag", 0xA3}};
constexpr ChoiceEntry kDragonQ[] = {{"Normal", 0x3C}, {"Starts Out In 45 Degree Line", 0xFC}};
constexpr ChoiceEntry kDragonR[] = {
    {"Normal", 0xB0}, {"Space Behind Head", 0x00}, {"Crimped-Neck Configuration", 0xF0},
    {"Space Behind Head, Tail Is Segment", 0xB8},
};
constexpr ChoiceEntry kDragonS[] = {{"Normal", 0x8D}, {"Tail Is Segment", 0xAD}};
constexpr ChoiceEntry kDragonT[] = {{"Normal", 0x48}, {"Misplaced 4th Segment", 0x08}};
constexpr ChoiceEntry kDragonU[] = {
    {"Normal", 0x08}, {"All Parts Spread Out, Move Crazy", 0xF8},
    {"All Parts Spread Out, Move Crazy (more compact)", 0xA8},
    {"All Parts Spread Out, Move Crazy (some connections)", 0x88}, {"Vague Large Circle", 0x28}, {"Circle", 0x18},
};
constexpr ChoiceEntry kDragonV[] = {{"Normal", 0x03}, {"Wrong Background Color, Injury Fix", 0xF3}};
constexpr ChoiceEntry kDragonW[] = {{"Normal", 0xC6}, {"Gaps Slightly Off", 0x06}, {"Scattered Segments", 0xD6}};
constexpr ChoiceEntry kDragonX[] = {
    {"Normal", 0xBD}, {"Scattered Independant Segments, Patterns", 0x0D}, {"Disjointed Dragon Flies Left", 0xFD},
};
constexpr ChoiceEntry kDragonY[] = {{"Normal", 0x03}, {"Dragon Stays Rolled Up", 0xF3}};
// Some texts repeat word for word: 0xD7 and 0xA7 share one "(alt)" text, and 0x47 and 0x27 share
// another. They are separate choices with separate bytes, so merging equal texts would lose
// entries.
constexpr ChoiceEntry kDragonZ[] = {
    {"Normal", 0x07}, {"Scattered Segments, Pattern, Changes", 0xF7},
    {"Scattered Segments, Pattern, Changes (alt)", 0xD7}, {"Scattered Segments, Pattern, Changes (alt)", 0xA7},
    {"Scattered Segments, Pattern, Changes More Often", 0x87}, {"Scattered Segments, Pattern", 0x67},
    {"Scattered Segments, Pattern, Changes More Often (alt)", 0x47},
    {"Scattered Segments, Pattern, Changes More Often (alt)", 0x27},
};
// Letters run on after Z as in a spreadsheet. kDragonZ sits in row 25 of kDragonHacks, counted
// from 0, and this array in row 26, for which Letters() gives "AA".
constexpr ChoiceEntry kDragonAA[] = {
    {"Normal", 0x38}, {"Segments Remain Coiled, Head Chases", 0xF8}, {"Segements Move At Angle, Head Chases", 0xA8},
    {"One Segment Falls Slowly, Head Chases", 0x88}, {"1 Seg Falls Slowly, 1 Rises Faster, Head Chases", 0x68},
    {"1 Seg Flies Across Sky, Head Chases", 0x48}, {"Tail Up Slowly, Head Chases", 0x28},
    {"Segments Left & Down Fast, Head Chases", 0x18}, {"3 Segs Slowly Right, Head Chases", 0x30},
};
constexpr ChoiceEntry kDragonAB[] = {{"Normal", 0x99}, {"Segments Explode Into Action, Head Chases", 0xF9}};
constexpr ChoiceEntry kDragonAC[] = {{"Normal", 0xD0}, {"Segments Move In Lines, Head Chases Vaguely", 0xF0}};
constexpr ChoiceEntry kDragonAD[] = {{"Normal", 0xBD}, {"Moves Left", 0x0D}};
constexpr ChoiceEntry kDragonAE[] = {
    {"Normal", 0x07}, {"Moves Down", 0xF7}, {"Straight Line, Direction Changing", 0xD7},
    {"Periods Of Normal, Periods Of Straight Line", 0x97}, {"Begins Normal, Then Moves Up", 0x67},
    {"More Periods Of Normal, Periods Of Straight Line", 0x47}, {"Somewhat Normal, Turns Less", 0x27},
    {"Almost Normal, Turns Less", 0x17},
};
constexpr ChoiceEntry kDragonAF[] = {
    {"Normal", 0xBD}, {"Up & Left", 0x0D}, {"Zigzag To Upper Walls", 0xFD}, {"Up, Occasional Swerve", 0x2D},
    {"Up & Left, Some Swerving", 0x4D}, {"Up, Some Swerve Towards Mark", 0x6D}, {"Up & Right, Some Swerve", 0x8D},
};
// Around the normal 0x40 the texts run both ways: 0x50 and 0x60 are faster and open gaps, 0x30,
// 0x20 and 0x10 are slower and overlap more and more, and 0x00 doesn't move. The last entry, 0x49,
// falls outside these steps of 0x10.
constexpr ChoiceEntry kDragonAG[] = {
    {"Normal", 0x40}, {"Elusive Part-At-A-Time Pattern", 0xF0},
    {"Elusive Part-At-A-Time Pattern, The Across Floor", 0xA0}, {"Erratic Slinky Movement", 0x80},
    {"Fast & With Gaps", 0x60}, {"Slightly Fast & With Smaller Gaps", 0x50}, {"Slow & Overlapping", 0x30},
    {"Slower & More Overlapped", 0x20}, {"Very Slow & Very Overlapped", 0x10}, {"Solid Piece, No movement", 0x00},
    {"Paces Screen, Swoops Down", 0x49},
};
constexpr ChoiceEntry kDragonAH[] = {{"Normal", 0xB9}, {"Invincible Phantom Dragon", 0xF9}};
constexpr ChoiceEntry kDragonAI[] = {{"Normal", 0x04}, {"Head Up/Right Fast, Responsive Body, Tail Stll", 0x24}};
constexpr ChoiceEntry kDragonAJ[] = {{"Normal", 0x38}, {"Perfect Seeker", 0x08}};
constexpr ChoiceEntry kDragonAK[] = {{"Normal", 0x3C}, {"Perfect Seeker, Slow", 0x0C}};
constexpr ChoiceEntry kDragonAL[] = {{"Normal", 0x02}, {"Up, Sways", 0x42}, {"Circles Near Floor", 0xA2}};
constexpr ChoiceEntry kDragonAM[] = {{"Normal", 0xB4}, {"Up, Animated Gibberish Head", 0x04}};
constexpr ChoiceEntry kDragonAN[] = {
    {"Normal", 0x0F}, {"Circles At Top", 0xFF}, {"Head Seperates, Body Moves Related To Head", 0xBF},
    {"Spin In Upper Left Corner", 0x9F}, {"Lose Head, Head & Body Spin Near Floor", 0x5F},
    {"More Likely To Move Away From You", 0x1F}, {"Circle Top Middle Of Room", 0x05},
    {"Paces Room Out of Reach", 0x0C},
};
constexpr ChoiceEntry kDragonAO[] = {{"Normal", 0x98}, {"Coils Less, More Straight", 0xF8}};
constexpr ChoiceEntry kDragonAP[] = {{"Normal", 0x38}, {"Rarely Coils, Mostly Straight", 0xF8}};
constexpr ChoiceEntry kDragonAQ[] = {{"Normal", 0x04}, {"Up, Will Veer Towards Mark", 0xF4}};
constexpr ChoiceEntry kDragonAR[] = {{"Normal", 0x08}, {"Left, Sometimes Up", 0x18}};
constexpr ChoiceEntry kDragonAS[] = {{"Normal", 0x03}, {"Up & After Mark, Limited Left Movement", 0xF3}};
constexpr ChoiceEntry kDragonAT[] = {{"Normal", 0xAD}, {"Up & After Mark, Less Limited Left Movement", 0x0D}};
constexpr ChoiceEntry kDragonAU[] = {{"Normal", 0xA6}, {"Upward, Slow Separation", 0x06}};
constexpr ChoiceEntry kDragonAV[] = {{"Normal", 0xD5}, {"Right Near Floor, Zigzag", 0x55}};
constexpr ChoiceEntry kPharoahA[] = {{"Normal", 0x29}, {"Stays On Mark", 0xF9}, {"No Unexpected Turns", 0x09}};
constexpr ChoiceEntry kPharoahB[] = {
    {"Normal", 0x03}, {"Unexpected Turns The Wrong Way ", 0xF3}, {"Unexpected Turns The Wrong Way Sometimes", 0x63},
};
constexpr ChoiceEntry kPharoahC[] = {{"Normal", 0x03}, {"Unexpected Turns Left More Frequently", 0xF3}};
constexpr ChoiceEntry kPharoahD[] = {
    {"Normal", 0x0C}, {"Moves Slowly Up & Right, Stuck In Wall", 0xFC},
    {"Rapid Zigzag while Moving Down & Left", 0xCC}, {"Rapid Left To Wall", 0xAC},
    {"On Unexpected Turn Gets Speed Boost", 0x6C},
};
constexpr ChoiceEntry kPharoahE[] = {{"Normal", 0x24}, {"On Unexpected Turn Stops", 0xF4}};
constexpr ChoiceEntry kPharoahF[] = {{"Normal", 0x29}, {"On Unexpected Float To Upper Left Corner", 0xF9}};
constexpr ChoiceEntry kPharoahG[] = {{"Normal", 0x20}, {"Passes Walls, Looks Other Way", 0xF0}};
constexpr ChoiceEntry kPharoahH[] = {
    {"Normal", 0x00}, {"Stuck At Right Wall", 0xF0}, {"Stuck In Right Wall", 0xC0},
    {"On Unexpected Turn Vibrates In Place", 0xA0}, {"Stuck At Left Wall", 0x80}, {"Stuck In Left Wall", 0x20},
};
constexpr ChoiceEntry kPharoahI[] = {{"Normal", 0x6A}, {"Can Pass Left Wall", 0xFA}};
constexpr ChoiceEntry kPharoahJ[] = {
    {"Normal", 0x04}, {"On Touching Left Wall, Float Up In Right Wall", 0xF4},
    {"On Touching Left Wall, Rapid Down/Left Zigzags", 0x84},
};
constexpr ChoiceEntry kPharoahK[] = {
    {"Normal", 0x0C}, {"On Touching Right Wall, Float Up In Right Wall", 0xFC},
    {"On Touching Right Wall, Rapid Down/Left Zigzags", 0x8C},
};
constexpr ChoiceEntry kPharoahL[] = {{"Normal", 0x10}, {"On Touching Wall, Rapid Down/Left Zigzags", 0xF0}};
constexpr ChoiceEntry kPharoahM[] = {
    {"Normal", 0x29}, {"Passes Walls, Occasional Elevation Changes", 0xF9},
    {"After Wall Speed & Pattern Become Erratic", 0x69},
};
constexpr ChoiceEntry kPharoahN[] = {
    {"Normal", 0x05}, {"After Wall Speed & Pattern Become Erratic", 0xF5},
    {"After Wall Sometimes Moves Up/Down", 0x85},
};
constexpr ChoiceEntry kPharoahO[] = {
    {"Normal", 0x42}, {"Still, Mirror Reaction To Jumping", 0xF2}, {"No Animation, No Changing Facing", 0x62},
};
constexpr ChoiceEntry kPharoahP[] = {
    {"Normal", 0x60}, {"Invisible/Invincible Boss Fires Projectiles While Moving", 0xF0},
    {"Has Meditating Monster Projectiles", 0xE0}, {"Vanishes, Lots Of Damage Effects, You Win", 0xD0},
};
constexpr ChoiceEntry kMeditatingA[] = {
    {"Normal", 0x29}, {"Projectiles Sometimes Start Wrong Way", 0xF9}, {"Projectiles Start Up", 0x79},
    {"No Projectiles", 0x09},
};
// The low hex digit is 0 throughout, and of the sixteen such bytes 0xB0 and 0xC0 have no entry.
// Above the normal 0x60 the texts describe changes of path, below it decreasing speed, down to
// projectiles that hang in the air at 0x00.
constexpr ChoiceEntry kMeditatingB[] = {
    {"Normal", 0x60}, {"Projectiles Go Up, Make Weird Patterns", 0xF0},
    {"Projectiles Have Start/Stop Motion, Travel Up & Left", 0x90},
    {"Projectiles Go Up, Then Zigzag Down Upon You", 0xA0}, {"Projectiles Go Back & Forth", 0xE0},
    {"Projectiles Have Up/Down Zigzag Pattern", 0xD0}, {"Projectiles Move Slowly Up & Right", 0x80},
    {"Projectiles Move Rapid Left, Stop, Slowly Up/Right", 0x70}, {"Slowish Projectiles", 0x50},
    {"Slower Projectiles", 0x40}, {"Slow Projectiles", 0x30}, {"Very Slow Projectiles", 0x20},
    {"Extremely Slow Projectiles", 0x10}, {"Projectiles Hang in Air", 0x00},
};
constexpr ChoiceEntry kMeditatingC[] = {{"Normal", 0xB9}, {"Flickers, Drops Projectiles", 0x09}};
constexpr ChoiceEntry kMeditatingD[] = {{"Normal", 0x03}, {"Projectile Origin To Left", 0x43}};
constexpr ChoiceEntry kMeditatingE[] = {
    {"Normal", 0x62}, {"All Shots Into Ground", 0xF2}, {"All Shots Fired Over Head", 0x82},
};
constexpr ChoiceEntry kMeditatingF[] = {{"Normal", 0x29}, {"Projectiles Have Erratic Starting Angles", 0xF9}};
constexpr ChoiceEntry kMeditatingG[] = {
    {"Normal", 0x11}, {"Straight Projectile", 0x00}, {"Plant? Projectile", 0x02}, {"Pumpkin Projectile", 0x03},
    {"Medusa Projectile  ", 0x04}, {"Wishing Well Projectile", 0x05}, {"Spider Projectile (normally crashes)", 0x06},
    {"Phantom Projectiles", 0x07}, {"Minotaur Projectile", 0x08}, {"Cat Projectile", 0x09}, {"Punk Projectile", 0x0A},
    {"? Projectile ", 0x0B}, {"? Projectile  (normally crashes)", 0x0C},
    {"Slowpoke Projectile (normally crashes)", 0x0D}, {"Javelin Man Projectile", 0x0E},
    {"Reaper Projectile (normally crashes) ", 0x0F}, {"Spider II Projectile", 0x10},
    {"Jumbled Mess From Sky Projectiles (normally crashes)", 0xF5},
};
constexpr ChoiceEntry kMeditatingH[] = {{"Normal", 0x8D}, {"Sinking Boss, No Projectiles", 0x9D}};
constexpr ChoiceEntry kMeditatingI[] = {{"Normal", 0x42}, {"Boss Shifts To The Left", 0xF2}, {"One Shot Kill", 0x32}};
constexpr ChoiceEntry kFinalA[] = {{"Normal", 0x03}, {"Sucker Punch", 0xF3}};
constexpr ChoiceEntry kFinalB[] = {
    {"Normal", 0xC0}, {"No Projectiles, Keeps Nose.  Trapped", 0x00}, {"Act Quick Or Be Trapped", 0x60},
    {"Always Able To Injure Until It Closes Again", 0x90},
};
constexpr ChoiceEntry kFinalC[] = {{"Normal", 0xC8}, {"The Game Editor Is An Asshole", 0xF8}};
constexpr ChoiceEntry kFinalD[] = {{"Normal", 0x3C}, {"Once Nose Is Gone It Dont Come Back", 0xFC}};
constexpr ChoiceEntry kFinalE[] = {{"Normal", 0x3C}, {"One Chance", 0xFC}, {"Final Boss Fail", 0x0C}};
constexpr ChoiceEntry kFinalF[] = {{"Normal", 0x99}, {"Nose Never Returns, Can Only Damage Periodically", 0x09}};
constexpr ChoiceEntry kFinalG[] = {{"Normal", 0x03}, {"Battle Of Attrition", 0xF3}};
constexpr ChoiceEntry kFinalH[] = {{"Normal", 0x09}, {"Always Able To Damage", 0xF9}};
constexpr ChoiceEntry kFinalI[] = {{"Normal", 0x61}, {"Nose Never Returns", 0xF1}, {"Always Keeps Nose", 0x01}};
constexpr ChoiceEntry kFinalJ[] = {{"Normal", 0xA9}, {"When Nose Leaves It's Replaced By Diff Sprite", 0x09}};
constexpr ChoiceEntry kFinalK[] = {{"Normal", 0x29}, {"No Projectiles", 0x09}};
constexpr ChoiceEntry kFinalL[] = {
    {"Normal", 0x12}, {"Mixed Projectiles", 0x04}, {"Mixed Projectiles (alt)", 0x02},
    {"Mixed Projectiles (alt 2)", 0x03}, {"Mixed Projectiles (alt 3)", 0x11},
    {"Projectiles From Different Origins, Some Have New Collision", 0x52},
    {"Mixed Projectiles From Different Origins, Some Have New Collision", 0x42},
};
// The bytes offered are the same fourteen as in kMeditatingB, but the normal one is 0x40 instead
// of 0x60, and with it the wording shifts: 0x60 is "Very Fast" here, and 0x50 is "Fast" here while
// it is "Slowish" there.
constexpr ChoiceEntry kFinalM[] = {
    {"Normal", 0x40}, {"Crazy Upward Projectiles", 0xF0}, {"Very Fast Jerky Projectiles", 0xE0},
    {"Very Fast Inaccurate Projectiles", 0xD0}, {"Fast Jerky, Sometimes Zigzag Projectiles", 0xA0},
    {"Very Jerky Projectiles", 0x90}, {"Erratic Projectile Speed", 0x80}, {"Unpredictable Projectiles", 0x70},
    {"Very Fast Projectiles", 0x60}, {"Fast Projectiles", 0x50}, {"Slow Projectiles", 0x30},
    {"Very Slow Projectiles", 0x20}, {"Snail Pace Projectiles", 0x10}, {"Projectiles Hang In Air", 0x00},
};
constexpr ChoiceEntry kFinalN[] = {{"Normal", 0x8D}, {"No Projectiles, Sinking Nose, Can Be Injured Rarely", 0x9D}};
constexpr ChoiceEntry kFinalO[] = {{"Normal", 0x42}, {"Nose To The Right", 0xF2}};
constexpr ChoiceEntry kLegsA[] = {{"Normal", 0xEF}, {"Fall Through Platforms", 0xDF}};
constexpr ChoiceEntry kLegsB[] = {{"Normal", 0x60}, {"Sometimes Fall Through Platforms, Move With You", 0x61}};
constexpr ChoiceEntry kLegsC[] = {{"Normal", 0x1D}, {"Fall Through Floor, Out Ceiling", 0x2D}};
constexpr ChoiceEntry kLegsD[] = {{"Normal", 0x4C}, {"Fall Through Platforms, Move to 1 Tile Right Of You", 0xFC}};
constexpr ChoiceEntry kDogA[] = {{"Normal", 0x10}, {"Invisible Till It Hurts You, Act Weird", 0x20}};
constexpr ChoiceEntry kDogB[] = {{"Normal", 0x5C}, {"Paces", 0x0C}, {"Stands Still", 0xEC}};
constexpr ChoiceEntry kDogC[] = {{"Normal", 0xEF}, {"Walks Faster", 0x0F}};
constexpr ChoiceEntry kDogD[] = {{"Normal", 0xD9}, {"Wrong Sprite, Projectiles", 0x09}};
constexpr ChoiceEntry kUmbrellaA[] = {
    {"Normal", 0xEF}, {"After Unfolding They Avoid You", 0x0F}, {"After Unfolding They Vanish", 0x6F},
};
constexpr ChoiceEntry kUmbrellaB[] = {{"Normal", 0x20}, {"Never Unfolds", 0xF0}};
constexpr ChoiceEntry kUmbrellaC[] = {
    {"Normal", 0x3A}, {"Move Very Slowly To Same Altitude and To Right", 0xFA},
    {"Move Very Slowly To Same Altitude and To Right", 0x9A}, {"Somewhat Erratic Behavior", 0x1A},
};
// The text of 0x27, "Begin To Move as Above", leans on the entry just before it, 0xF7. Moving
// either entry, or putting another between them, would leave the text pointing at the wrong
// behaviour.
constexpr ChoiceEntry kUmbrellaD[] = {
    {"Normal", 0x37}, {"Try To Be 1 Tile Right, and 1 Tile Below", 0xF7},
    {"Begin To Move as Above, Then Normal", 0x27},
};
constexpr ChoiceEntry kUmbrellaE[] = {{"Normal", 0x1E}, {"Move Slow If To Your Right", 0x2E}};
constexpr ChoiceEntry kUmbrellaF[] = {{"Normal", 0x90}, {"Eventually Freeze, Become Invincible", 0x00}};
constexpr ChoiceEntry kUmbrellaG[] = {
    {"Normal", 0x05}, {"Crash Game", 0x95}, {"Slow Movement On X-Axis", 0x25},
    {"Move Normal If To Left, Then Slowly Right", 0x15},
};
constexpr ChoiceEntry kUmbrellaH[] = {{"Normal", 0x90}, {"Try To Stay 1 Tile Right Of You", 0xF0}};
// The texts don't grow evenly with the byte. From 0x10 (a tile to the left) through 0x30 and 0x50
// the place moves to the right, 0x70 and 0xA0 bring in fleeing, and 0xF0 is to the left again. A
// text for a byte in between can't be worked out from its neighbours.
constexpr ChoiceEntry kUmbrellaI[] = {
    {"Normal", 0x20}, {"Try To Stay 1 Block Left Of You", 0xF0}, {"Flee From You", 0xA0},
    {"Flee If Left, Else Stay 2 Blocks Right", 0x70}, {"Stay 1.5 Blocks Right", 0x50},
    {"Stay Just Right Of You", 0x30}, {"Stay 1 Tile Left Of You", 0x10},
};
constexpr ChoiceEntry kUmbrellaJ[] = {{"Normal", 0x79}, {"Move To Edge Of Screen", 0xF9}};
constexpr ChoiceEntry kUmbrellaK[] = {
    {"Normal", 0x03}, {"Move To Your Y, Slowly Move Away On X", 0xF3}, {"General Leftward Movement", 0x23},
};
constexpr ChoiceEntry kUmbrellaL[] = {{"Normal", 0x07}, {"Erratic Movement", 0x57}, {"Erratic Movement (alt)", 0x27}};
constexpr ChoiceEntry kUmbrellaM[] = {
    {"Normal", 0x01}, {"Rapidly Left", 0xF1}, {"Ludicrous Speed Left", 0x91},
    {"Teleport 1 Block Right Sometimes", 0x31}, {"Teleport 1 Tile Right Sometimes", 0x21},
    {"Barely Teleport Right Sometimes", 0x11},
};
constexpr ChoiceEntry kUmbrellaN[] = {{"Normal", 0xDF}, {"Occasionally Stop Moving, Or Start Moving Again", 0x4F}};
constexpr ChoiceEntry kUmbrellaO[] = {{"Normal", 0x85}, {"Sometimes Teleport Half A Screen Left", 0x05}};
constexpr ChoiceEntry kUmbrellaP[] = {{"Normal", 0xA1}, {"Back & Forth Movement", 0x81}};
constexpr ChoiceEntry kUmbrellaQ[] = {{"Normal", 0x37}, {"Move Only On Y Axis", 0xF7}};
constexpr ChoiceEntry kUmbrellaR[] = {{"Normal", 0x03}, {"Move Faster", 0xF3}};
constexpr ChoiceEntry kUmbrellaS[] = {
    {"Normal", 0xBD}, {"Want To Be 1 Tile Beneath You", 0x0D}, {"Want To Be 1 Block Beneath You", 0xFD},
};
constexpr ChoiceEntry kUmbrellaT[] = {
    {"Normal", 0xE9}, {"Want To Be About 1 Block Above You", 0x09}, {"Want To Be About 1 Tile Above You", 0x89},
};
constexpr ChoiceEntry kUmbrellaU[] = {{"Normal", 0x18}, {"Fly Up And Off Screen", 0x10}};
constexpr ChoiceEntry kUmbrellaV[] = {
    {"Normal", 0xFF}, {"Fall Through Floor When Near You", 0x0F}, {"Teleport Up A Block Every So Often", 0xCF},
    {"Teleport Up Slightly Every So Often", 0xEF},
};
constexpr ChoiceEntry kUmbrellaW[] = {{"Normal", 0x0C}, {"Sometimes Become Stalags With Hopping Motion", 0x8C}};
constexpr ChoiceEntry kUmbrellaX[] = {{"Normal", 0x37}, {"Only Move On X Axis", 0xF7}};
constexpr ChoiceEntry kUmbrellaY[] = {
    {"Normal", 0x20}, {"Move Across Ground Towards You, Sprint Or Sleep Sometimes", 0xF0},
};
constexpr ChoiceEntry kDeadFishA[] = {{"Normal", 0x38}, {"Never Leaves Water", 0xF8}};
constexpr ChoiceEntry kDeadFishB[] = {
    {"Normal", 0x3A}, {"Forces You to Crawl, Sprite Remains Water", 0x0A}, {"Sprite Remains Water", 0x2A},
};
constexpr ChoiceEntry kDeadFishC[] = {
    {"Normal", 0xD9}, {"Shoots a Fish As An Arc Projectile (crash unless starts in range)", 0x09},
};
constexpr ChoiceEntry kDeadFishD[] = {
    {"Normal", 0xED}, {"Only Rises When You Are Far", 0x0D}, {"Always Hopping", 0xFD},
};
constexpr ChoiceEntry kDeadFishE[] = {{"Normal", 0x03}, {"Only Rises If You Are Far", 0xF3}};
constexpr ChoiceEntry kDeadFishF[] = {
    {"Normal", 0xC9}, {"Always Active If On Left, Never On Right", 0x09},
    {"Always Active If On Right, Never On Left", 0x59}, {"Always Active", 0xF9},
};
constexpr ChoiceEntry kDeadFishG[] = {{"Normal", 0xB0}, {"Only Active If Within Range On Right", 0x80}};
constexpr ChoiceEntry kDeadFishH[] = {{"Normal", 0xBD}, {"Vanishes, Unless Already In Range, Then Explodes", 0x0D}};
// The suffix J follows the list name "DeadFishJ", not the caption, which reads "Dead Fish Hack
// [I]:". There's no array with the suffix I, since the names of this family go from H straight to
// J; captionFirst in the run makes up the difference.
constexpr ChoiceEntry kDeadFishJ[] = {
    {"Normal", 0x30}, {"Never Exits Water Unless Already In Range, Then Dies On Reentry.  ", 0xF0},
};
constexpr ChoiceEntry kDeadFishK[] = {
    {"Normal", 0x00}, {"Secondary Hop Gradually Lowering Origin", 0xF0},
    {"Secondary Hop Gradually Lowering Origin (faster)", 0x20},
};
constexpr ChoiceEntry kDeadFishL[] = {{"Normal", 0xD9}, {"Has Arc Projectile", 0x09}};
constexpr ChoiceEntry kDeadFishM[] = {
    {"Normal", 0x0E}, {"Erratic Movement, Sometimes Wrong Sprite, Drift Right", 0x6E},
};
constexpr ChoiceEntry kDeadFishN[] = {{"Normal", 0x10}, {"Erratic Movement", 0xF0}};
constexpr ChoiceEntry kDeadFishO[] = {{"Normal", 0x3A}, {"Mark Must Hop In Radius", 0xFA}};
constexpr ChoiceEntry kDeadFishP[] = {{"Normal", 0x30}, {"Suicide Fish", 0xF0}};
constexpr ChoiceEntry kTableA[] = {
    {"Normal", 0x1D}, {"Float In Air, Behave Strangely", 0xFD}, {"Fall Through Platforms", 0x7D},
    {"Fall To Ground & Die", 0x5D},
};
// The value of the last entry is a marker in the place of a byte. Code that uses the value of a
// chosen entry has to test for rom::kNoByte before storing it. The other entries, 0xFD included,
// are plain bytes.
constexpr ChoiceEntry kTableB[] = {
    {"Normal", 0xBD}, {"Chairs Dont Turn, Move Slow, Table's Only Shake", 0x0D},
    {"Chairs Dont Turn, Move Slow, Table's Only Shake, Cant Pass Table", 0x8D}, {"Chairs Dont Turn, Move Slow", 0xFD},
    {"Chairs Are Still, Tables Only Shake", rom::kNoByte},
};
constexpr ChoiceEntry kTableC[] = {
    {"Normal", 0x03}, {"Move Slowly In Your First Direction", 0x43}, {"Shake But Dont Move", 0xF3},
};
constexpr ChoiceEntry kTableD[] = {
    {"Normal", 0x03}, {"Stay Still, No Movement", 0x02},
    {"Move Towards You, Only Turn Back On Wall, Still Later", 0x04},
};
constexpr ChoiceEntry kTableE[] = {{"Normal", 0x7F}, {"Moves Left, The Comes Out Right Side Of Screen", 0x6F}};
constexpr ChoiceEntry kTableF[] = {
    {"Normal", 0xB9}, {"Shake Wildly, No Movement", 0x09}, {"Chair Moves In Bursts Towards You, Table Away", 0xF9},
};
constexpr ChoiceEntry kTableG[] = {
    {"Normal", 0xED}, {"Moves In Short Bursts Left", 0x0D}, {"Moves Left", 0x5D}, {"Moves In Bursts Left", 0xDD},
};
constexpr ChoiceEntry kTableH[] = {{"Normal", 0xB0}, {"Always Move Right After Waking", 0xF0}};
constexpr ChoiceEntry kTableI[] = {{"Normal", 0xA9}, {"Moves Left, Speed Bursts", 0x09}};
constexpr ChoiceEntry kTableJ[] = {{"Normal", 0xA9}, {"Erratically Slow Speed", 0x09}};
constexpr ChoiceEntry kTableK[] = {{"Normal", 0xC9}, {"Sometimes They Flee", 0xF9}};
constexpr ChoiceEntry kTableL[] = {
    {"Normal", 0x90}, {"Shake More, Move Less", 0xF0}, {"Shake Not Move If You're Left", 0xC0},
};
constexpr ChoiceEntry kTableM[] = {
    {"Normal", 0xB0}, {"Shake More, Move Less", 0xF0}, {"Shake Not Move If You're Right", 0xC0},
};
constexpr ChoiceEntry kTableN[] = {{"Normal", 0x29}, {"Glow, Vanish When You Get Close", 0x09}};
constexpr ChoiceEntry kTableO[] = {{"Normal", 0xB0}, {"Shake From A Further Distance", 0x50}};
constexpr ChoiceEntry kTableP[] = {{"Normal", 0x37}, {"No Shaking, If You Are Left They Keep Away", 0xF7}};
constexpr ChoiceEntry kTableQ[] = {
    {"Normal", 0x02}, {"If You Are Left They Keep Away", 0xF2}, {"If You Are Left They Keep Away To A Point", 0x62},
};
constexpr ChoiceEntry kTableR[] = {{"Normal", 0x3A}, {"If You Are Right You Push Them Away, With Resistance", 0xFA}};
constexpr ChoiceEntry kTableS[] = {{"Normal", 0xD6}, {"Slowly Move Left When Shaking", 0xF6}};
constexpr ChoiceEntry kTableT[] = {
    {"Normal", 0xFE}, {"Teleport You Away On Shake", 0x0E}, {"Slowly Move Left When Shaking", 0xBE},
    {"When They Shake They Teleport, Often Offscreen", 0x9E},
};
constexpr ChoiceEntry kTableU[] = {
    {"Normal", 0x3A}, {"When You're Left Can Push With Resistance", 0xFA}, {"When You're Left Can Push", 0x6A},
};
constexpr ChoiceEntry kTableV[] = {{"Normal", 0xD6}, {"Slide Right While Shaking", 0x06}};
constexpr ChoiceEntry kTableW[] = {
    {"Normal", 0xDE}, {"You Get Teleported Away On Shake", 0x0E}, {"They Teleport To You On Shake", 0x3E},
    {"Teleport To Far Left On Shake", 0x9E}, {"Move Right On Shake", 0xFE},
    {"Move Right On Shake, Makes You Move If Not Walking", 0xEE},
};
constexpr ChoiceEntry kTableX[] = {
    {"Normal", 0xBD}, {"Glow & Vanish On Shake", 0x0D}, {"Sometimes Glow & Vanish On Shake", 0x2D},
    {"Glow & Vanish Or Explode On Shake", 0x6D}, {"Longer Glow & Vanish Or Explode On Shake", 0x9D},
};
constexpr ChoiceEntry kTableY[] = {{"Normal", 0x03}, {"After Shake Stays Still, Invincible", 0xF3}};
constexpr ChoiceEntry kTableZ[] = {
    {"Normal", 0x9C}, {"Dont Turn Around Or Stop", 0xFC}, {"Dont Turn Around Or Stop, Slow Movement", 0x0C},
};
constexpr ChoiceEntry kTableAA[] = {{"Normal", 0x00}, {"Erratic Movement Choices", 0xF0}};
constexpr ChoiceEntry kTableAB[] = {{"Normal", 0xBD}, {"Sometimes Glow & Vanish After Moving", 0x0D}};
constexpr ChoiceEntry kTableAC[] = {
    {"Normal", 0x48}, {"Usually Change Facing After Shake, Sometimes Sprint Instead", 0xF8},
};
constexpr ChoiceEntry kTableAD[] = {
    {"Normal", 0x85}, {"Usually Moves A Block Right After Shake, Sometimes Erratic", 0x05},
};
constexpr ChoiceEntry kTableAE[] = {{"Normal", 0x82}, {"After Shaking, Still With Jumbly Flickery Sprite", 0x92}};
constexpr ChoiceEntry kStalagA[] = {{"Normal", 0x30}, {"Stalags Never Fall", 0xF0}};
constexpr ChoiceEntry kStalagB[] = {{"Normal", 0xF0}, {"Fall As Soon As Visible", 0xE0}};
constexpr ChoiceEntry kStalagC[] = {{"Normal", 0x4A}, {"Fall Much Sooner Than Normal", 0xFA}};
constexpr ChoiceEntry kStalagD[] = {
    {"Normal", 0x30}, {"Fall Slightly Sooner Than Normal", 0xF0}, {"Some Explode, Some Never Fall", 0x20},
};
constexpr ChoiceEntry kStalagE[] = {{"Normal", 0xD6}, {"Usually Fall As Soon As Seen", 0x06}};
constexpr ChoiceEntry kStalagF[] = {{"Normal", 0x90}, {"Fall Late If On Right", 0xA0}};
constexpr ChoiceEntry kStalagG[] = {{"Normal", 0x48}, {"Fall Late If On Left", 0x08}};
constexpr ChoiceEntry kStalagH[] = {{"Normal", 0x09}, {"Vanish On Fall If Left", 0x19}};
constexpr ChoiceEntry kStalagI[] = {
    {"Normal", 0x30}, {"Sometimes They Glow", 0xF0}, {"Sometimes It Explodes On Sight", 0x00},
};
constexpr ChoiceEntry kStalagJ[] = {{"Normal", 0x29}, {"Glow & Vanish On Sight", 0x09}};
constexpr ChoiceEntry kStalagK[] = {
    {"Normal", 0xBD}, {"Glow & Vanish If Right", 0x0D}, {"Glow & Vanish If Right, Explode If Left", 0xFD},
};
constexpr ChoiceEntry kStalagL[] = {
    {"Normal", 0x1D}, {"Erratic Falling, Sudden Stops, Fall To Right", 0xFD},
    {"Flip Through Screen Rapidly On Fall", 0x9D}, {"Fall In Time To Your Movement", 0xAD},
    {"Stop On Ground, Vanish On Button Press", 0x7D}, {"No Falling, Vanish On Button Press", 0x0D},
};
constexpr ChoiceEntry kDynamiteA[] = {{"Normal", 0x30}, {"Never Explodes, Stops At Your X", 0xF0}};
constexpr ChoiceEntry kDynamiteB[] = {{"Normal", 0x24}, {"Explodes Immediately", 0xF4}};
constexpr ChoiceEntry kDynamiteC[] = {
    {"Normal", 0xBD}, {"Never Explodes, Glows Then Vanish", 0x0D}, {"Run Into You, Follow Briefly, Fly Away", 0x4D},
};
constexpr ChoiceEntry kDynamiteD[] = {
    {"Normal", 0x30}, {"Stop Instead Of Exploding, Larger Collision Field", 0xF0},
    {"Stop Instead Of Exploding", 0x80}, {"Freeze Instead Of Exploding, Invincible", 0x00},
};
constexpr ChoiceEntry kDynamiteE[] = {{"Normal", 0xD6}, {"Never Explodes", 0x06}};
constexpr ChoiceEntry kDynamiteF[] = {
    {"Normal", 0x4C}, {"Super Speed, Then No More Dynamite", 0x49}, {"Super Speed, Sporatic Appearance", 0x4B},
};
// "Same As Above" in the text of 0x8D refers to the entry for 0x0D, so these two must stay next to
// each other and in this order.
constexpr ChoiceEntry kDynamiteG[] = {
    {"Normal", 0xBD}, {"Glow & Vanish On Right, Explode To Left", 0x0D},
    {"Same As Above, But With Sympathy Glow", 0x8D},
};
constexpr ChoiceEntry kDynamiteH[] = {
    {"Normal", 0x03}, {"Remain At The Edges", 0xF3}, {"Explode On Sight", 0x43}, {"Usually Glow & Vanish", 0x23},
};
constexpr ChoiceEntry kDynamiteI[] = {
    {"Normal", 0x20}, {"If Right Explode On Sight, Left Fall To Ground", 0x10},
    {"Hang In Air, Explode On X Over-lap", 0x1F},
};
constexpr ChoiceEntry kDynamiteJ[] = {{"Normal", 0xA9}, {"When From The Left, No Explosion Animation", 0x09}};
constexpr ChoiceEntry kDynamiteK[] = {
    {"Normal", 0x30}, {"Sticks To You, Then Explodes Or Flees", 0xF0}, {"Bounce Off You, Fly Away", 0x90},
    {"Usually Bounce Of You, Fly Away", 0x00},
};
constexpr ChoiceEntry kDynamiteL[] = {
    {"Normal", 0x09}, {"After X Over-lap Movement Tied To Yours", 0xF9}, {"If To Right They Play Tag", 0x69},
};
constexpr ChoiceEntry kDynamiteM[] = {
    {"Normal", 0xBD}, {"Erratic Super Speed", 0x0D}, {"Erratic Speed On Right, If Left No X Movement", 0x5D},
    {"Rarely Appear On Right, Bully To The Left", 0x8D}, {"Dont Appear On Right", 0xDD},
    {"Only Appear Once Between Doors", 0xFD},
};
constexpr ChoiceEntry kDynamiteN[] = {{"Normal", 0x03}, {"On Right No X Movement, On Left Super Speed", 0xF3}};
constexpr ChoiceEntry kDynamiteO[] = {{"Normal", 0x85}, {"Super Speed", 0x05}};
constexpr ChoiceEntry kDynamiteP[] = {
    {"Normal", 0x20}, {"To Left They Fall To Ground, On Right They Explode In Sky", 0xF0},
    {"Hang In Air, Explode On X Over-lap", 0x60},
};
constexpr ChoiceEntry kDynamiteQ[] = {{"Normal", 0xCB}, {"Slide Across Ground, Explode On X Over-lap", 0x0B}};
constexpr ChoiceEntry kDynamiteR[] = {{"Normal", 0xCB}, {"Move Across Top Of Screen, Explode On X Over-lap", 0x0B}};
constexpr ChoiceEntry kDynamiteS[] = {{"Normal", 0x49}, {"Instantly At Same Y As Mark", 0xF9}};
constexpr ChoiceEntry kDynamiteT[] = {{"Normal", 0xB9}, {"Never Changes Y, Explodes On X Over-lap", 0x09}};
constexpr ChoiceEntry kDynamiteU[] = {
    {"Normal", 0x60}, {"Being Hit Causes Unpredictable Invis/Invulnerability", 0xF0},
};
constexpr ChoiceEntry kDynamiteV[] = {{"Normal", 0xCB}, {"Moves Across Top Of Screen, Explode On X Over-lap", 0x0B}};
constexpr ChoiceEntry kDynamiteW[] = {{"Normal", 0xC9}, {"Flies Under The Screen, Explodes There", 0x09}};
constexpr ChoiceEntry kDynamiteX[] = {
    {"Normal", 0xEF}, {"If From Left, Moves Slower", 0x0F}, {"Moves Slightly Faster", 0x5F},
    {"Moves Very Faster Vertically, Wrap Screen, Vanish", 0xDF},
    {"Hang In Air, Motionless, Invincible.  Never Go Away", 0xCF},
};
constexpr ChoiceEntry kDynamiteY[] = {
    {"Normal", 0x01}, {"Targets just Above Your Head", 0x31}, {"At About Your Y Teleport To Top Of Screen", 0x81},
    {"At About Your Y Teleport Up Slightly", 0xF1},
};
constexpr ChoiceEntry kDynamiteZ[] = {
    {"Normal", 0x02}, {"At About Your Y Teleport Up 1 Block", 0xF2}, {"If They Started Higher, Cant Go Lower", 0x82},
    {"If They Started Higher, Cant Go Lower, Uneven", 0x32},
};
constexpr ChoiceEntry kDynamiteAA[] = {
    {"Normal", 0x03}, {"If They Started In Upper Screen, Cant Go Lower", 0x83},
    {"If They Started In Upper Screen, Cant Go Lower, Jerky", 0xF3},
};
constexpr ChoiceEntry kAlligatorA[] = {
    {"Normal", 0x1D}, {"Falls Through Floors, Hops Back Up Sometimes", 0xFD},
    {"Falls Through Floors, Linked To Your Movement", 0xAD}, {"Explodes On Sight If Right, Glow & Vanish Left", 0x5D},
};
constexpr ChoiceEntry kAlligatorB[] = {
    {"Normal", 0xFE}, {"After 1st Tail Shot, Tail Never Comes Back", 0x0E}, {"Tail Never Falls Off, On Sprite", 0x7E},
};
constexpr ChoiceEntry kAlligatorC[] = {{"Normal", 0x48}, {"Sprite Is Always Missing Tail", 0xF8}};
constexpr ChoiceEntry kAlligatorD[] = {
    {"Normal", 0x05}, {"Vanish Shortly After Being Seen", 0xF5}, {"No Movement, Still Shoots", 0xA5},
    {"Teleports Into You, Then Flees Very Fast", 0x85}, {"Teleports Into You, Then Flees Very Fast, Scrambled", 0x75},
};
constexpr ChoiceEntry kAlligatorE[] = {
    {"Normal", 0x60}, {"Moves Right, Super Speed", 0x50}, {"Paces Smaller Area, Pod Sprite", 0x70},
};
constexpr ChoiceEntry kPodA[] = {{"Normal", 0x3A}, {"Always Shooting", 0xFA}};
constexpr ChoiceEntry kPodB[] = {
    {"Normal", 0xB9}, {"Pod Never Opens", 0x09}, {"The Pod Freezes Mark In Place", 0xF9},
};
constexpr ChoiceEntry kPodC[] = {{"Normal", 0xED}, {"Usually Always Shooting Unless Very Close", 0x0D}};
constexpr ChoiceEntry kPodD[] = {{"Normal", 0x03}, {"Shoots When You Are Far, Stops When Close", 0xF3}};
constexpr ChoiceEntry kPodE[] = {
    {"Normal", 0xC9}, {"Only Open If On Left", 0x09}, {"Open Unless You Are Near To The Right Of It", 0x69},
    {"Only Open If On Right", 0x99}, {"Always Open", 0xF9},
};
constexpr ChoiceEntry kSeaSerpentA[] = {{"Normal", 0xD9}, {"Jumbled Sprite With Dead Fish Arc Projectiles", 0x09}};
constexpr ChoiceEntry kSeaSerpentB[] = {
    {"Normal", 0xEC}, {"Very Slow Movement", 0x0C}, {"Moves In One Direction, Rapid Spin Instead Of Turn.", 0x3C},
};
constexpr ChoiceEntry kSharkA[] = {
    {"Normal", 0x06}, {"Jerky Movement, After Jump Vertical Screen Flip Infinity", 0xF6},
    {"Vertical Movement Linked To Mark's", 0xA6}, {"Glow & Vanish", 0xB6},
    {"Vertical Movement Somewhat Linked To Mark's", 0xC6},
};
constexpr ChoiceEntry kSharkB[] = {
    {"Normal", 0x05}, {"Vanishs Shortly After Being Seen", 0xF5}, {"Super Speed To Right After Jump", 0xA5},
    {"No Shark, Instead Screen Darkens", 0x75}, {"Super Speed To Right", 0x55}, {"Slightly Faster", 0x0A},
    {"Slightly Faster, Always Moves Right", 0x0F},
};
constexpr ChoiceEntry kSharkC[] = {{"Normal", 0xD9}, {"Dead Fish Arc Projectile", 0x09}};
constexpr ChoiceEntry kSharkD[] = {{"Normal", 0x30}, {"After Jumping Sometimes Sticks On Higher Elevation", 0xF0}};
constexpr ChoiceEntry kSharkE[] = {{"Normal", 0x24}, {"Always Hops", 0xF4}};
constexpr ChoiceEntry kSharkF[] = {
    {"Normal", 0xBD}, {"Sometimes Glow & Vanish While Hopping", 0x0D},
    {"Moves Away From Mark To Edge Of Screen, Mirrors There", 0x6D},
};
constexpr ChoiceEntry kSharkG[] = {
    {"Normal", 0x30}, {"Second Phantom Collision Data To Left", 0xF0}, {"Completely Still", 0x00},
    {"On Hop It Flips Through Screen", 0x90},
};
constexpr ChoiceEntry kSharkH[] = {{"Normal", 0x03}, {"Only Hops When Mark Is Far", 0xF3}};
constexpr ChoiceEntry kSharkI[] = {{"Normal", 0x03}, {"Never Hops", 0xF3}};
constexpr ChoiceEntry kSharkJ[] = {
    {"Normal", 0x05}, {"After Hopping Moves Fast Left And Shoots", 0x35},
    {"After Hopping The Score Is Confused", 0x45}, {"After Hopping Glow & Vanish", 0x15},
};
constexpr ChoiceEntry kSharkK[] = {{"Normal", 0xC9}, {"Hops If To Right Or Far Left Of Mark", 0x09}};
constexpr ChoiceEntry kSharkL[] = {
    {"Normal", 0x30}, {"Cyclone Hop If To Right, Glow & Pause If Left", 0xF0},
    {"Cyclone Hop If To Right, Almost If Left", 0xE0}, {"When Hopping, Hops Right Only", 0x90},
    {"On Hop Silent Explosion", 0x00},
};
constexpr ChoiceEntry kSharkM[] = {{"Normal", 0x09}, {"Some Hops Land Above Water", 0xF9}};
constexpr ChoiceEntry kSharkN[] = {
    {"Normal", 0x08}, {"On Hop Moves Very Fast Right", 0x18},
    {"Instead Of Hop Moves Faster Over Larger Area, Sprite Confusion", 0x28},
    {"On Hop Becomes Slow Moving Dead Fish Over Larger Area", 0x38}, {"No Hop", 0x48},
    {"Instead Of Hop, Mark Stops Animating", 0x58},
};
constexpr ChoiceEntry kSharkO[] = {{"Normal", 0x29}, {"Erratic Hopping Decisions", 0xF9}};
constexpr ChoiceEntry kSharkP[] = {{"Normal", 0x3A}, {"On Hop Mark Crouches, Normal Move Though", 0xFA}};
constexpr ChoiceEntry kSharkQ[] = {{"Normal", 0x20}, {"On Hop Moves Left Fast With Projectiles", 0xF0}};
constexpr ChoiceEntry kWitchA[] = {{"Normal", 0xBD}, {"Super-Speed Or Not There", 0x0D}};
constexpr ChoiceEntry kWitchB[] = {{"Normal", 0x03}, {"No Movement Speed", 0xF3}, {"Moves To Right", 0xA3}};
constexpr ChoiceEntry kWitchC[] = {
    {"Normal", 0xEF}, {"Sometimes Slow & X-Mirror Sprite, Ultimately Negates Other Encounters", 0x0F},
    {"Sometimes X-Mirror Sprite, Ultimately Negates Other Encounters", 0x5F},
    {"Ultimately Negates Other Encounters", 0x8F},
};
constexpr ChoiceEntry kWitchD[] = {
    {"Normal", 0x60}, {"Constellation Sprite & Erratic Movement", 0xF0}, {"Erratic Sprite & Erratic Movement", 0xA0},
};
constexpr ChoiceEntry kHeadChangeA[] = {{"Normal", 0x05}, {"Normal, Then Extremely Fast Left Off Screen", 0x15}};
constexpr ChoiceEntry kHeadChangeB[] = {{"Normal", 0xB9}, {"When Walking Right Rapid Head-Changing", 0xF9}};
constexpr ChoiceEntry kHeadChangeC[] = {{"Normal", 0x03}, {"No Head-Changing", 0xF3}, {"Always Elephant Head", 0x83}};
constexpr ChoiceEntry kHeadChangeD[] = {
    {"Normal", 0xD9}, {"Instead Of Head-Changing Fires Arc Projectiles", 0x09},
    {"Instead Of Head-Changing Stops Animating ", 0xF9},
};
constexpr ChoiceEntry kConstellationA[] = {{"Normal", 0xEF}, {"Constellations Are Missing", 0x0F}};
constexpr ChoiceEntry kConstellationB[] = {{"Normal", 0xBD}, {"Rapid Open/Close, No Projectile", 0x0D}};
constexpr ChoiceEntry kConstellationC[] = {{"Normal", 0x03}, {"Never Opens", 0xF3}};
constexpr ChoiceEntry kConstellationD[] = {
    {"Normal", 0xED}, {"No Shot If Mark Is Directly Below", 0x0D}, {"Slight Delay When Opening", 0x4D},
    {"Teleports Mark To Left Of Screen Whenever Visible", 0x8D},
};
constexpr ChoiceEntry kConstellationE[] = {{"Normal", 0xFF}, {"No Shots If To Left", 0x0F}};
constexpr ChoiceEntry kConstellationF[] = {{"Normal", 0x69}, {"When Beneath, It Falls Down, Then Hops", 0xF9}};
constexpr ChoiceEntry kConstellationG[] = {{"Normal", 0xD0}, {"Residual Animations, Sometimes No Shots", 0xF0}};
constexpr ChoiceEntry kConstellationH[] = {
    {"Normal", 0xEF}, {"Explodes On Opening", 0x0F}, {"Change Pallette & Freeze On Opening", 0x3F},
    {"Freeze On Opening", 0x8F},
};
constexpr ChoiceEntry kConstellationI[] = {
    {"Normal", 0x60}, {"On Opening Fly Around Screen Erratically", 0xF0},
    {"On Opening Has Jerky Movement, Mostly Away", 0x50},
};
constexpr ChoiceEntry kConstellationJ[] = {{"Normal", 0xD9}, {"Never Opens, Still Shoots", 0x09}};
constexpr ChoiceEntry kConstellationK[] = {{"Normal", 0x60}, {"On Opening Moves To Top Of Screen", 0xF0}};
constexpr ChoiceEntry kImpA[] = {
    {"Normal", 0xEF}, {"Occasional Slowdown & Movement Change", 0x0F}, {"Rapidly Off Screen On D-Pad Press", 0x7F},
    {"Rapidly Off Screen On D-Pad Press (L/R Only)", 0x9F},
};
constexpr ChoiceEntry kImpB[] = {
    {"Normal", 0xBD}, {"Moves Up & Through Floor Until You Jump, Then Blur", 0x0D}, {"Super Speed", 0xFD},
    {"Super Speed (different pattern)", 0xED},
};
constexpr ChoiceEntry kImpC[] = {
    {"Normal", 0x03}, {"Moves Vertically Through Ceiling", 0xF3},
    {"Moves Vertically Through Ceiling, Super Speed", 0x33},
};
constexpr ChoiceEntry kImpD[] = {
    {"Normal", 0xA8}, {"Very Fast Horizontally & Through Ceiling", 0xF8}, {"Very Fast All Over The Place", 0xC8},
};
// "Similar" in the last text compares 0x86 with the entry before it, 0x06, and not with the normal
// 0xF6.
constexpr ChoiceEntry kImpE[] = {
    {"Normal", 0xF6}, {"Moves Back & Forth While Rapidly Moving through Ceiling", 0x06},
    {"Similar But With Occasional Vertical Slowdown", 0x86},
};
constexpr ChoiceEntry kImpF[] = {{"Normal", 0x85}, {"Erratic Movement Somewhat Tied To Mark's", 0x05}};
constexpr ChoiceEntry kImpG[] = {
    {"Normal", 0xB9}, {"Fast Horizontally Through Walls, Slowly To Bottom Slow Back To Top", 0x09},
    {"Passes Left/Right Walls", 0x39}, {"Fast Horizontally Through Walls, Slow Vertically", 0x69},
    {"Up/Left, Down/Right", 0x99}, {"Triangle Movement, Stuck In Wall Briefly", 0xF9},
};
constexpr ChoiceEntry kImpH[] = {
    {"Normal", 0xA8}, {"Vertical Movement Only", 0x08}, {"Super Horizontal Speed, Normal Vertical Speed", 0x48},
    {"Very Fast To Right Through Wall, Normal Speed Down", 0x88},
    {"Insane Horizontal Speed, Normal Vertical Speed", 0xC8}, {"Passes Through Left/Right Wall", 0xF8},
};
constexpr ChoiceEntry kImpI[] = {
    {"Normal", 0x11}, {"Movement Somewhat Tied To Mark's", 0xF1},
    {"Same + Everything Explodes, Cant Lower Elevation Except On Ladder", 0x01},
};
constexpr ChoiceEntry kImpJ[] = {
    {"Normal", 0x3A}, {"When Imp Is Present It Is Still, Mark Is Tossed Around Screen", 0xFA},
    {"Imp Has No Movement", 0xAA}, {"When Imp Is Present It Is Still, Mark Takes Damage Sometimes", 0x7A},
    {"When Imp Is Present It Is Still, Mark Is Tossed Around Screen (Diff)", 0x5A},
};
constexpr ChoiceEntry kImpK[] = {
    {"Normal", 0x10}, {"Horizontal Movement Only", 0xF0}, {"Can Pass Through Floor", 0x40},
};
// L is passed over because the row between kImpK and this one is the highest elevation, which is
// shown as numbers. O is missing for the same reason: it is the lowest elevation.
constexpr ChoiceEntry kImpM[] = {{"Normal", 0xAA}, {"Stops At Top", 0x0A}};
constexpr ChoiceEntry kImpN[] = {
    {"Normal", 0x60}, {"When Imp Is At Top, Mark Is Sometimes Teleported", 0xF0},
    {"As Previous But Mark Goes Higher", 0x80},
};
// "As Previous" occurs twice with different meanings: 0x4D builds on the entry for 0x0D, and 0xAD
// on the one for 0x8D. The list consists of pairs in that respect, and a new entry must not split
// one.
constexpr ChoiceEntry kImpP[] = {
    {"Normal", 0xBD}, {"Stops In Lower Right, Sometimes Sprite Confusion", 0x0D},
    {"As Previous But With Messed Up Score", 0x4D}, {"Passes Through Floor", 0x8D},
    {"As Previous But Jump Button Also Triggers Start Button", 0xAD},
    {"Eventually Moves Across Bottom Slowly, Stops On Mark", 0xFD},
};
constexpr ChoiceEntry kImpQ[] = {
    {"Normal", 0xCB}, {"Moves Horizontally Only, While Present 1 Enemy Paralyzed", 0x0B},
};
constexpr ChoiceEntry kImpR[] = {{"Normal", 0xB9}, {"Moves Left & Up, Right & Down, Mirror Image", 0xF9}};
constexpr ChoiceEntry kImpS[] = {{"Normal", 0x65}, {"Moves Left Through Wall, Erratic Speed", 0xF5}};
constexpr ChoiceEntry kImpT[] = {
    {"Normal", 0xC9}, {"Jerky Movement Right & Through Wall", 0x09}, {"Very Fast Through Right Wall", 0x69},
};
constexpr ChoiceEntry kImpU[] = {{"Normal", 0x20}, {"At Left Wall Moves Up & Down", 0xF0}};
constexpr ChoiceEntry kImpV[] = {{"Normal", 0x20}, {"At Right Wall Moves Up & Down", 0x70}};
constexpr ChoiceEntry kImpW[] = {
    {"Normal", 0xB9}, {"On Hitting Top Is Briefly All Over", 0x09},
    {"On Hitting Top Is Briefly All Over (different pattern)", 0x49},
    {"On Hitting Top Is Briefly All Over (different pattern)", 0x89},
};
constexpr ChoiceEntry kImpX[] = {
    {"Normal", 0xCC}, {"On Hitting Bottom Is Briefly All Over", 0x0C},
    {"On Hitting Bottom Is Briefly All Over (different pattern)", 0x8C},
    {"On Hitting Bottom Is Briefly All Over (different pattern)", 0xFC},
};
constexpr ChoiceEntry kImpY[] = {{"Normal", 0x6C}, {"Always Bounces Upward On Left Wall", 0xFC}};
constexpr ChoiceEntry kImpZ[] = {
    {"Normal", 0xB9}, {"On Hitting Left Wall Is Briefly All Over", 0x09},
    {"On Hitting Left Wall Is Briefly All Over (different pattern)", 0x49},
    {"On Hitting Left Wall Teleport To Right Wall", 0x79},
    {"On Hitting Left Wall Is Briefly All Over, Ultimately Stuck In Corner", 0xF9},
};
constexpr ChoiceEntry kImpAA[] = {{"Normal", 0x6C}, {"Can Pass Through Left Wall", 0xFC}};
constexpr ChoiceEntry kImpAB[] = {
    {"Normal", 0x00}, {"On Hitting Left Wall At Upward Angle, Is Briefly All Over", 0xF0},
};
constexpr ChoiceEntry kImpAC[] = {{"Normal", 0x38}, {"Can Pass Through Right Wall", 0xF8}};
constexpr ChoiceEntry kImpAD[] = {{"Normal", 0xBC}, {"Always Bounces Downward On Right Wall", 0x0C}};
constexpr ChoiceEntry kImpAE[] = {{"Normal", 0x03}, {"Always Bounces Upward On Right Wall", 0xF3}};
constexpr ChoiceEntry kImpAF[] = {
    {"Normal", 0xF2}, {"On Hitting Right Wall, All Over Briefly", 0x02},
    {"On Hitting Right Wall, All Over Briefly (different pattern)", 0x72},
    {"On Hitting Right Wall While Downward, All Over Briefly", 0x92},
    {"On Hitting Right Wall, Teleports To Left Wall", 0xB2},
    {"On Hitting Right Wall, All Over Briefly (different pattern)", 0xD2},
};
constexpr ChoiceEntry kImpAG[] = {{"Normal", 0x03}, {"On Hitting Right Wall Upwardly, All Over Briefly", 0xF3}};
constexpr ChoiceEntry kImpAH[] = {
    {"Normal", 0xFE}, {"Sometimes On Hitting Wall Goes Down Through Floor Rapidly", 0x0E},
};
constexpr ChoiceEntry kImpAI[] = {
    {"Normal", 0x02}, {"Sometimes On Hitting Wall Goes Up Through Celing Rapidly", 0xF2},
};
constexpr ChoiceEntry kFencerA[] = {
    {"Normal", 0x1D}, {"Also Moves Up/Down, To Ceiling", 0xFD}, {"Always At Starting Elevation, Walks On Air", 0xAD},
    {"Walks Left, Stops At Wall, On Charge Rapid Mirroring Sprite", 0x5D},
};
constexpr ChoiceEntry kFencerB[] = {{"Normal", 0xBD}, {"Never Charges", 0x0D}};
constexpr ChoiceEntry kFencerC[] = {{"Normal", 0x03}, {"Always Charging", 0x73}};
constexpr ChoiceEntry kFencerD[] = {
    {"Normal", 0x0C}, {"Walks In Place, Your Score Moves", 0x4C}, {"Walks In Place", 0x1C},
};
constexpr ChoiceEntry kFencerE[] = {
    {"Normal", 0x37}, {"In Place Of Charge, Walks In Place From Then On", 0xF7},
    {"Charges Faster For Limited Time Then No More Charging", 0x97},
};
constexpr ChoiceEntry kFencerF[] = {
    {"Normal", 0x03}, {"Charges Faster For Limited Time Then No More Charging (longer)", 0xF3},
    {"Only Charges Once", 0x83}, {"Only Charges Once, Erratic Charge Speed", 0x23},
};
constexpr ChoiceEntry kFencerG[] = {
    {"Normal", 0x6E}, {"In Place Of Charging, Raises Slightly, Animates Rapidly In Place", 0x0E},
};
constexpr ChoiceEntry kFencerH[] = {{"Normal", 0x4C}, {"Charge Very Fast Or Slow With Rapid Mirroring", 0xFC}};
constexpr ChoiceEntry kFencerI[] = {
    {"Normal", 0x05}, {"Vanish On Sight", 0xF5}, {"Explode On Sight", 0x45}, {"Rapidly Off Screen", 0x15},
};
constexpr ChoiceEntry kFencerJ[] = {
    {"Normal", 0x10}, {"Charge Ignores Elevation", 0xF0}, {"Always Charge If Higher", 0x60},
};
constexpr ChoiceEntry kFencerK[] = {{"Normal", 0x29}, {"Always Charges If Lower Or Same Elevation", 0xF9}};
constexpr ChoiceEntry kFencerL[] = {{"Normal", 0x9D}, {"Never Stops Charging", 0x0D}};
constexpr ChoiceEntry kFencerM[] = {
    {"Normal", 0xB4}, {"When It Should Charge Mark Freezes For Awhile (can become stuck)", 0x04},
};
constexpr ChoiceEntry kFencerN[] = {
    {"Normal", 0x60}, {"Vanish On Charge, Invisible Entity With Arc Projectiles", 0xF0},
};
constexpr ChoiceEntry kDropA[] = {
    {"Normal", 0x99}, {"Not There, Score Goes Crazy", 0x09}, {"Always Visible At Origin", 0xF9},
};
constexpr ChoiceEntry kDropB[] = {{"Normal", 0xF6}, {"Explode On Sight", 0x06}};
// This array and kSeaSerpentD stand apart from A and B of the same family. Their rows form a
// second run that comes later in kHackRuns, after the rain drop.
constexpr ChoiceEntry kSeaSerpentC[] = {{"Normal", 0x9D}, {"Moves Over Larger Area", 0x0D}};
constexpr ChoiceEntry kSeaSerpentD[] = {
    {"Normal", 0x05}, {"No Movement, Mark Lunger, Magnetic Jumping (can crash)", 0x25}, {"Vanish On Sight", 0x15},
    {"Move Faster", 0x09}, {"No Movement", 0x07},
};
constexpr ChoiceEntry kTSkeletonA[] = {{"Normal", 0xB4}, {"Never Appears, Stop Scrolling Sometimes", 0x04}};
constexpr ChoiceEntry kTSkeletonB[] = {{"Normal", 0xBD}, {"Stays Gone Longer", 0x0D}};
constexpr ChoiceEntry kTSkeletonC[] = {{"Normal", 0x70}, {"After Appearing Stands Still Forever", 0xF0}};
constexpr ChoiceEntry kTSkeletonD[] = {
    {"Normal", 0xC9}, {"Reappears In Same Spot Over & Over", 0x09},
    {"Stands In Place, Flickers Most Of The Time", 0x79}, {"Stands In Place, Always Flickering", 0xF9},
};
constexpr ChoiceEntry kTSkeletonE[] = {{"Normal", 0xB0}, {"Appears For Much Shorter Time", 0xF0}};
constexpr ChoiceEntry kTSkeletonF[] = {{"Normal", 0x18}, {"Mark Sprites", 0xF8}};
constexpr ChoiceEntry kTSkeletonG[] = {
    {"Normal", 0x29}, {"No Vanishing, Flickering Movement Instead", 0xF9},
    {"No Vanishing Instead Flickers, Moves", 0x89},
};
constexpr ChoiceEntry kTSkeletonH[] = {{"Normal", 0xB9}, {"Stays Visible Longer, Extra Wrong Sprite", 0x09}};
constexpr ChoiceEntry kDripA[] = {
    {"Normal", 0x65}, {"Explodes On Sight", 0xF5}, {"No Shot, Disappear & Reappear At Random Y Coords", 0x05},
};
constexpr ChoiceEntry kMBlockA[] = {{"Normal", 0x37}, {"No Movement", 0xF7}};
constexpr ChoiceEntry kMBlockB[] = {{"Normal", 0xBD}, {"Down Through Floor, Gone", 0x0D}, {"Jerky Movement", 0xFD}};
constexpr ChoiceEntry kMBlockC[] = {
    {"Normal", 0x01}, {"Fast Up Through Ceiling, Gone", 0xF1},
    {"Fast Up Through Ceiling, Wraps Screen A Few Times, Gone", 0xA1},
    {"At Top Flickers, Second Phantom Block Briefly", 0x81}, {"At Top All Over Y Coords Briefly", 0x41},
};
constexpr ChoiceEntry kMBlockD[] = {{"Normal", 0x10}, {"Goes Up Higher, Then Very Fast Down And Gone", 0xF0}};
constexpr ChoiceEntry kMBlockE[] = {
    {"Normal", 0x85}, {"At Bottom Becomes Y Unpredictable Then Gone", 0xF5}, {"At Bottom It Vanishes", 0x05},
};
constexpr ChoiceEntry kMBlockF[] = {{"Normal", 0x3C}, {"Up Through Ceiling Then Gone", 0xFC}};
constexpr ChoiceEntry kMBlockG[] = {{"Normal", 0xC9}, {"Moves In Smaller Area", 0x09}};
constexpr ChoiceEntry kMBlockH[] = {{"Normal", 0x0B}, {"Moves In Smaller Area, Shifts Up Slowly, Gone", 0x2B}};
constexpr ChoiceEntry kMBlockI[] = {
    {"Normal", 0x30}, {"At Bottom Glow Briefly or Go Down Through Floor, Gone", 0xF0},
    {"Go Down Through Floor, Jerky Movement, Gone", 0x80},
};
constexpr ChoiceEntry kMBlockJ[] = {{"Normal", 0x88}, {"At Low Point Teleports On Y, Eventually Gone", 0xB8}};
constexpr ChoiceEntry kMBlockK[] = {
    {"Normal", 0xA9}, {"At Low Point Pauses, Animates Rapidly, The Down Till Gone", 0xF9},
};
constexpr ChoiceEntry kMBlockL[] = {
    {"Normal", 0xD9}, {"Moves Left/Right In Small Area", 0x09}, {"Left Off Screen, Gone", 0x39},
    {"Moves Left/Right In Slightly Larger Area", 0x59},
    {"Moves Left/Right In Slightly Larger Area, No X-Mirror", 0x79},
    {"On Appearance Teleport To Left Of Screen, No Move", 0x99}, {"No Movement, Vanishes After A Moment", 0xB9},
};
constexpr ChoiceEntry kMBlockM[] = {
    {"Normal", 0x60}, {"Up/Left, Down/Right, Generally", 0xF0},
    {"Starts Normal, Movement Pattern Slowly Shifts", 0x30},
};
constexpr ChoiceEntry kSpectreA[] = {
    {"Normal", 0xA4}, {"All Enemies On Screen Slowly Trend Down, At Bar They Harm You", 0x04},
};
constexpr ChoiceEntry kSpectreB[] = {{"Normal", 0xCB}, {"Spectre Vanishes, But Leaves Small Trace At Bottom", 0x0B}};
constexpr ChoiceEntry kEnPrA[] = {
    {"Normal", 0x30}, {"Can't Bat Projectiles.  Some Follow On X.  Eventual Explosions", 0xF0},
    {"Can't Bat Projectiles.  Some Follow On X.", 0x60},
};
constexpr ChoiceEntry kEnPrB[] = {{"Normal", 0xA9}, {"Can Bat Projectile Downward", 0x09}};
constexpr ChoiceEntry kEnPrC[] = {
    {"Normal", 0x03}, {"Shoots Right Only If Applicable", 0xF3}, {"Shoots Left Only If Applicable", 0x93},
};
constexpr ChoiceEntry kEnPrD[] = {
    {"Normal", 0x3C}, {"No X Movement", 0xFC}, {"No X Movement, Or No Animation & Delayed Reaction", 0x0C},
};
constexpr ChoiceEntry kEnPrE[] = {{"Normal", 0x84}, {"Some Travel Left/Right Instead Of Up/Down", 0xF4}};
constexpr ChoiceEntry kEnPrF[] = {{"Normal", 0x19}, {"No Animation, Always Bat Left", 0x09}};
constexpr ChoiceEntry kEnPrG[] = {
    {"Normal", 0xBD}, {"If X Movement, X Movement Is Superspeed", 0x0D},
    {"If Mark Is Left Bats Superspeed Left", 0x1D}, {"On Bat Moves Superspeed, And Mark Crawls Forever Left", 0x8D},
    {"Projectile Motion Tied To Mark", 0xAD},
};

// One list of a run: its byte and either its fixed entries or, without them, how its 256 numbers
// read. A list whose caption or name breaks its family's pattern gives its own.
struct Hack {
    // Where the list's byte lies; AddRun copies it unchanged into the list. Rows are told apart by
    // position and not by offset, so offsets need not ascend: in kSpiderHacks the row for 0x152DD
    // comes after the one for 0x152E8.
    int offset;
    // Whether this is empty decides the kind of list. With entries AddRun makes an Option list of
    // them; without, a Number list of 256 entries. Rows that leave it out write {} in its place,
    // because the initialisers go by position.
    std::span<const ChoiceEntry> entries{};
    // Read when entries is empty; for a list of fixed entries AddRun passes empty texts instead. A
    // row with fixed entries that needs a caption of its own therefore writes {} here merely to
    // get to the next field, as the C and D rows of kLegsHacks do.
    NumberTexts texts{};
    // Replaces the whole caption, closing colon included, since nothing is added to it. The name
    // isn't affected: a row with a label but no name is still named by stem and letters, as
    // "DragonH" is, captioned "Dragon Boss Body Segment Sprite #:".
    std::string_view label{};
    // Replaces the stem and the letters together. The row still uses up its position, and so its
    // letters: had another row with a derived name followed one like this, it would take the next
    // letters and not the ones left unused.
    std::string_view name{};
};

// A family's lists one under the other, `pitch` pixels apart from `top`: list k is named the stem
// followed by its letters (A to Z, then AA, AB, ...) and captioned "<caption> Hack [<letters>]:".
// A row with a `table` stands instead for the selector and value list of that Y shift table.
struct HackRun {
    // Empty in the runs whose rows all bring a name of their own, such as the chameleon's
    // coordinates and the pod sprite. A row without a name in such a run would be called by its
    // letters alone, "A" for the first.
    std::string_view stem{};
    // AddRun appends " Hack [", the letters and "]:" to this text. It is left empty where the rows
    // have labels, as in the runs for the umbrella's teleport offset and the shark's hopping
    // sprite; it's then not read at all.
    std::string_view caption{};
    // The horizontal place, shared by the run's lists, since only the vertical place changes from
    // row to row. Families with the same value stand one below the other: the bosses at 931, for
    // instance, from the plant to the final boss.
    int left = 0;
    // The place of the first list on the page, not a distance from the run before. A row added to
    // a family doesn't push later families down: the last plant list stands at 2011 + 4 * 32 =
    // 2139 and the first dead boss list at 2187, so one more plant row would land at 2171, 16
    // pixels above it. The tops of the runs below have to be changed by hand.
    int top = 0;
    // The position of a row in this span gives its letters and its height. Inserting or swapping
    // rows therefore renames and moves lists; appending one leaves the earlier rows as they are.
    // It's empty in a row of kHackRuns that stands for a Y shift table.
    std::span<const Hack> hacks{};
    // The value is stored once per list, so lists that need different columns have to be in
    // different runs. That's why the shark's last list has a run to itself: it uses {0, 0}, while
    // the others of the family use {32, 0}.
    CaptionColumn column{};  // of every list of the run
    // Lets a family go on in a second run without starting again at A. The third fried food run
    // has 16, so its first list is "FFoodQ", the letter after the sixteen rows A to P of the first
    // run. When rows are added to the first run this number has to follow, or two lists would get
    // the same name.
    int first = 0;          // the letters of the first list: 0 for "A"
    // With -1 the caption uses the same letters as the name. The second dead fish run is the one
    // that sets it: first is 9 and this is 8, so "DeadFishJ" is captioned "Dead Fish Hack [I]:"
    // and the two stay one letter apart through the run.
    int captionFirst = -1;  // the letters its caption counts from, where they are not its name's
    // Twice the usual distance lets two runs share one stretch of the page. The chameleon's X
    // lists start at 8083 and its Y lists at 8115, both with 64, which gives 8083, 8115, 8147,
    // 8179 and so on, with X and Y in turn.
    int pitch = 32;
    // Index into kYAdjustTables; the runs use 0 to 3. A negative value, the default, marks an
    // ordinary run. When it is zero or more the other fields of the row aren't looked at, as the
    // table brings its own names, captions and places.
    int table = -1;
};


// The way a row turns into a list, followed for the third one: k is 2, so the name is "Student" +
// "C", the caption "Possesed Student Hack [C]:" and the height 1987 + 2 * 32 = 2051. The seventh,
// G, ends up at 2179.
constexpr Hack kStudentHacks[] = {
    {0x14411, kStudentA}, {0x14413, kStudentB}, {0x1441B, kStudentC}, {0x14442, kStudentD}, {0x14444, kStudentE},
    {0x14484, kStudentF}, {0x1448C, kStudentG},
};
// That kPlantC ends up in the list "PlantC" depends on its being in the third row. The suffix of
// the array isn't used by the code, so nothing would report a row in the wrong place; it would
// just give the entries and offset to the wrong letter.
constexpr Hack kPlantHacks[] = {
    {0x15116, kPlantA}, {0x1511A, kPlantB}, {0x1511D, kPlantC}, {0x1511F, kPlantD}, {0x15139, kPlantE},
};
// The run starts at 2187, which is 48 pixels below the last plant list. Many of the boss families
// keep that distance, one pitch of 32 and 16 more as a gap, so the last row of a family can be
// checked against the top of the next: 2251 + 48 is the pumpkin's 2299.
constexpr Hack kDeadHacks[] = {{0x15152, kDeadA}, {0x15154, kDeadB}, {0x15157, kDeadC}};
// Fifteen rows, A to O. Dropping one in the middle, for example kPumpkinE, would turn the list
// with the entries of kPumpkinF into "PumpkinE" and so on to the end. Whatever refers to a list by
// its name would then find another byte.
constexpr Hack kPumpkinHacks[] = {
    {0x15162, kPumpkinA}, {0x15172, kPumpkinB}, {0x1517A, kPumpkinC}, {0x1517C, kPumpkinD}, {0x15184, kPumpkinE},
    {0x15187, kPumpkinF}, {0x15189, kPumpkinG}, {0x1518B, kPumpkinH}, {0x1518D, kPumpkinI}, {0x15198, kPumpkinJ},
    {0x151AF, kPumpkinK}, {0x151B5, kPumpkinL}, {0x151B6, kPumpkinM}, {0x151B9, kPumpkinN}, {0x151BD, kPumpkinO},
};
// The fourth row gives "MedusaD" at 2795 + 3 * 32 = 2891. Its entries pick the projectile, and the
// same kind of list is the last but one of the pumpkin rows and the single row of the wishing
// well.
constexpr Hack kMedusaHacks[] = {{0x151C8, kMedusaA}, {0x151CA, kMedusaB}, {0x151D2, kMedusaC}, {0x151D5, kMedusaD}};
// A run of one row is still given a letter: the list is "WellA", captioned "Wishing Well Boss Hack
// [A]:". Nothing in AddRun treats a single row differently.
constexpr Hack kWellHacks[] = {{0x151E9, kWellA}};
// Rows A to P; the last is at 2987 + 15 * 32 = 3467. The family goes on in two more runs, which
// meet it on the page without a gap: Q at 3499, S at 3563 and T at 3595.
constexpr Hack kFFoodHacks[] = {
    {0x151EF, kFFoodA}, {0x151F5, kFFoodB}, {0x15204, kFFoodC}, {0x1520F, kFFoodD}, {0x15213, kFFoodE},
    {0x15215, kFFoodF}, {0x1523F, kFFoodG}, {0x15243, kFFoodH}, {0x15244, kFFoodI}, {0x15246, kFFoodJ},
    {0x1524D, kFFoodK}, {0x15263, kFFoodL}, {0x15268, kFFoodM}, {0x1526A, kFFoodN}, {0x1526D, kFFoodO},
    {0x1526F, kFFoodP},
};
// This run has first at 19, which makes the list "FFoodT". It comes before Q, R and S in the
// result although it stands below them on the page, since the order of the runs and their heights
// are independent. The texts show entry k followed by " pixels below top", with entry 148 marked
// as the normal one.
constexpr Hack kFFoodHacks2[] = {
    {0x15278, {}, {.suffix = " pixels below top", .remarks = {{{148, " (normal)"}}}}, "Fried Foor Boss Walking Height (Y Coord):"},
};
// Starts at letter 16, so the names are "FFoodQ", "FFoodR" and "FFoodS". Being a run of its own
// lets these lists come after T in the result and above it on the page.
constexpr Hack kFFoodHacks3[] = {{0x1527F, kFFoodQ}, {0x15289, kFFoodR}, {0x1528B, kFFoodS}};
// Seventeen fixed lists, A to Q, and then the frequency. That last row gives a caption but no
// name, so it's called "SpiderR". Down(31) names entry 31 as the game's own, which reads 255 - 31
// = 224. The row is last although its offset lies between those of N and O.
constexpr Hack kSpiderHacks[] = {
    {0x15291, kSpiderA}, {0x15293, kSpiderB}, {0x1529F, kSpiderC}, {0x152A0, kSpiderD}, {0x152A4, kSpiderE},
    {0x152A6, kSpiderF}, {0x152AB, kSpiderG}, {0x152AD, kSpiderH}, {0x152B1, kSpiderI}, {0x152B3, kSpiderJ},
    {0x152B5, kSpiderK}, {0x152B8, kSpiderL}, {0x152C5, kSpiderM}, {0x152CC, kSpiderN}, {0x152E4, kSpiderO},
    {0x152E5, kSpiderP}, {0x152E8, kSpiderQ}, {0x152DD, {}, Down(31), "Spider Boss Projectile Fequency:"},
};
// The frequency is in row 15 and becomes "PhantomP", at 4235 + 15 * 32 = 4715. Its offset,
// 0x1532C, belongs between the rows L and M; putting it there would shift the letters of M, N and
// O.
constexpr Hack kPhantomHacks[] = {
    {0x15301, kPhantomA}, {0x15305, kPhantomB}, {0x15306, kPhantomC}, {0x1530D, kPhantomD}, {0x1530F, kPhantomE},
    {0x15315, kPhantomF}, {0x1531B, kPhantomG}, {0x1531C, kPhantomH}, {0x15320, kPhantomI}, {0x15323, kPhantomJ},
    {0x15325, kPhantomK}, {0x1532A, kPhantomL}, {0x15333, kPhantomM}, {0x15337, kPhantomN}, {0x1533B, kPhantomO},
    {0x1532C, {}, Down(31), "Phantom Boss Projectile Fequency:"},
};
// Two numbered lists close the run, as "MinotaurP" and "MinotaurQ". They count in opposite
// directions: for the frequency entry 63 reads 192, because Down subtracts from 255, while for the
// pause entry 31 reads 31. A number from one can't be compared with a number from the other.
constexpr Hack kMinotaurHacks[] = {
    {0x15347, kMinotaurA}, {0x15349, kMinotaurB}, {0x1534D, kMinotaurC}, {0x15355, kMinotaurD}, {0x15357, kMinotaurE},
    {0x1535A, kMinotaurF}, {0x1535F, kMinotaurG}, {0x15364, kMinotaurH}, {0x15370, kMinotaurI}, {0x15374, kMinotaurJ},
    {0x1537A, kMinotaurK}, {0x15380, kMinotaurL}, {0x15390, kMinotaurM}, {0x15394, kMinotaurN}, {0x15398, kMinotaurO},
    {0x15389, {}, Down(63), "Minotaur Boss Projectile Fequency:"},
    {0x15369, {}, Up(31), "Minotaur Boss Pause Duration:"},
};
// Eleven lists with fixed entries, A to K. The last is at 5323 + 10 * 32 = 5643, and the punk boss
// begins 48 pixels below it.
constexpr Hack kCatHacks[] = {
    {0x153A8, kCatA}, {0x153AA, kCatB}, {0x153AF, kCatC}, {0x153B1, kCatD}, {0x153B9, kCatE}, {0x153C3, kCatF},
    {0x153CC, kCatG}, {0x153CF, kCatH}, {0x153D3, kCatI}, {0x153DC, kCatJ}, {0x153E2, kCatK},
};
// After the twelve fixed lists A to L the frequency is named "PunkM". Its {} in second place is
// what makes it a numbered list; the caption is given in full because the pattern would have read
// "Punk Boss Hack [M]:".
constexpr Hack kPunkHacks[] = {
    {0x153E9, kPunkA}, {0x153ED, kPunkB}, {0x153F1, kPunkC}, {0x153F3, kPunkD}, {0x153FB, kPunkE}, {0x153FD, kPunkF},
    {0x153FF, kPunkG}, {0x15406, kPunkH}, {0x1540B, kPunkI}, {0x1540C, kPunkJ}, {0x1540F, kPunkK}, {0x15415, kPunkL},
    {0x15404, {}, Down(31), "Punk Boss Projectile Fequency:"},
};
// The frequency is row 17 and thus "SlowpokeR", at 6123 + 17 * 32 = 6667. Down(63) is used here as
// for the minotaur, so the normal entry reads 192, where bosses with Down(31) have 224.
constexpr Hack kSlowpokeHacks[] = {
    {0x1542A, kSlowpokeA}, {0x1542F, kSlowpokeB}, {0x15430, kSlowpokeC}, {0x15432, kSlowpokeD}, {0x1544A, kSlowpokeE},
    {0x15457, kSlowpokeF}, {0x1545B, kSlowpokeG}, {0x15460, kSlowpokeH}, {0x15463, kSlowpokeI}, {0x15466, kSlowpokeJ},
    {0x15468, kSlowpokeK}, {0x1546D, kSlowpokeL}, {0x15471, kSlowpokeM}, {0x15476, kSlowpokeN}, {0x15478, kSlowpokeO},
    {0x1547A, kSlowpokeP}, {0x15480, kSlowpokeQ}, {0x1546F, {}, Down(63), "Slowpoke Boss Projectile Fequency:"},
};
// A has a run to itself because B doesn't follow at the usual distance: A is at 6715 and B at
// 6779, 64 pixels below and not 32. A gap inside a family can't be expressed within one run.
constexpr Hack kZombieHacks[] = {{0x15489, kZombieA}};
// Starts at letter 1, B. The first row gives numbers but no caption, so it is captioned by the
// pattern as "Zombie Boss Hack [B]:". The rows after kZombieU have names of their own such as
// "ZRising1", for seven neighbouring bytes from 0x15540 to 0x15546. The last of the 27 rows stands
// at 6779 + 26 * 32 = 7611.
constexpr Hack kZombieHacks2[] = {
    {0x154A7, {}, Up(24)}, {0x154B7, kZombieC}, {0x154B9, kZombieD}, {0x154BF, kZombieE}, {0x154C7, kZombieF},
    {0x154C9, kZombieG}, {0x154CD, kZombieH}, {0x154D5, kZombieI}, {0x154D7, kZombieJ}, {0x154E1, kZombieK},
    {0x154E5, kZombieL}, {0x1550F, kZombieM}, {0x15514, kZombieN}, {0x1551A, kZombieO}, {0x1551C, kZombieP},
    {0x1551E, kZombieQ}, {0x15524, kZombieR}, {0x15526, kZombieS}, {0x1552A, kZombieT}, {0x1553B, kZombieU},
    {0x15540, {}, Up(15), "Zombie Rising Sprite #1:", "ZRising1"},
    {0x15541, {}, Up(16), "Zombie Rising Sprite #2:", "ZRising2"},
    {0x15542, {}, Up(17), "Zombie Rising Sprite #3:", "ZRising3"},
    {0x15543, {}, Up(18), "Zombie Rising Sprite #4:", "ZRising4"},
    {0x15544, {}, Up(23), "Zombie Falling Sprite #1:", "ZFalling1"},
    {0x15545, {}, Up(24), "Zombie Falling Sprite #2:", "ZFalling2"},
    {0x15546, {}, Up(25), "Zombie Falling Sprite #3:", "ZFalling3"},
};
// Row 11 is the frequency, named "JavelinL" and placed at 7675 + 11 * 32 = 8027. The chameleon's
// coordinates come next on the page, at 8083, ahead of that family's lettered lists.
constexpr Hack kJavelinHacks[] = {
    {0x15558, kJavelinA}, {0x1555A, kJavelinB}, {0x1555F, kJavelinC}, {0x15561, kJavelinD}, {0x15569, kJavelinE},
    {0x1556B, kJavelinF}, {0x1557D, kJavelinG}, {0x15584, kJavelinH}, {0x15586, kJavelinI}, {0x15588, kJavelinJ},
    {0x1558C, kJavelinK}, {0x1557B, {}, Down(31), "Javelin Boss Projectile Fequency:"},
};
// The lists A and B, at 8347 and 8379. They come before the coordinates in the result but below
// them on the page. C continues at 8411, exactly one pitch on, from a run that starts at letter 2.
constexpr Hack kChameleonHacks[] = {{0x1559C, kChameleonA}, {0x155A0, kChameleonB}};
// The rows bring their own names, so the run has neither stem nor caption. With a pitch of 64 from
// 8083 the four lists stand at 8083, 8147, 8211 and 8275, leaving room for the Y list of the same
// face below each. Up() without an argument marks no entry as normal.
constexpr Hack kChameleonXs[] = {
    {0x155B8, {}, Up(), "Chameleon Boss X Coordinate (in pixels):", "CBoss1X"},
    {0x155B9, {}, Up(), "Chameleon Decoy 1 X Coordinate (in pixels):", "CBoss2X"},
    {0x155BA, {}, Up(), "Chameleon Decoy 2 X Coordinate (in pixels):", "CBoss3X"},
    {0x155BB, {}, Up(), "Chameleon Decoy 3 X Coordinate (in pixels):", "CBoss4X"},
};
// Placed 32 pixels below the X lists and at the same pitch, so that row k here belongs under row k
// there. The rows of both arrays must stay in the same order: the boss first, then decoys 1 to 3.
// In offset order the Y bytes come first, from 0x155B4.
constexpr Hack kChameleonYs[] = {
    {0x155B4, {}, Up(), "Chameleon Boss Y Coordinate (in pixels):", "CBoss1Y"},
    {0x155B5, {}, Up(), "Chameleon Decoy 1 Y Coordinate (in pixels):", "CBoss2Y"},
    {0x155B6, {}, Up(), "Chameleon Decoy 2 Y Coordinate (in pixels):", "CBoss3Y"},
    {0x155B7, {}, Up(), "Chameleon Decoy 3 Y Coordinate (in pixels):", "CBoss4Y"},
};
// The two numbered rows stand between kChameleonL and kChameleonO so as to take the letters M and
// N: row 10 plus first 2 gives 12, "M". They aren't sorted by offset; the speed at 0x155DE follows
// 0x155F4. Moving them to their offset would rename the lists after that point.
constexpr Hack kChameleonHacks2[] = {
    {0x155C2, kChameleonC}, {0x155CC, kChameleonD}, {0x155D0, kChameleonE}, {0x155D2, kChameleonF},
    {0x155D6, kChameleonG}, {0x155DA, kChameleonH}, {0x155EE, kChameleonI}, {0x155F0, kChameleonJ},
    {0x155F2, kChameleonK}, {0x155F4, kChameleonL}, {0x155DE, {}, Up(64), "Chameleon Boss Speed:"},
    {0x155F6, {}, Up(31), "Chameleon Boss Activity Period Adjust:"}, {0x15605, kChameleonO}, {0x15607, kChameleonP},
    {0x1560A, kChameleonQ}, {0x1561D, kChameleonR}, {0x15621, kChameleonS}, {0x15628, kChameleonT},
    {0x15630, kChameleonU}, {0x15632, kChameleonV},
};
// Twenty-six rows, which use the single letters up to Z. One more row would be named "RoyceAA"
// without further change, but it would stand at 9067 + 26 * 32 = 9899, just 16 pixels above the
// reaper's first list at 9915.
constexpr Hack kRoyceHacks[] = {
    {0x1563F, kRoyceA}, {0x15640, kRoyceB}, {0x15643, kRoyceC}, {0x15645, kRoyceD}, {0x1564D, kRoyceE},
    {0x15652, kRoyceF}, {0x15654, kRoyceG}, {0x15656, kRoyceH}, {0x15658, kRoyceI}, {0x1565C, kRoyceJ},
    {0x1565E, kRoyceK}, {0x15674, kRoyceL}, {0x15678, kRoyceM}, {0x15679, kRoyceN}, {0x1567A, kRoyceO},
    {0x1567E, kRoyceP}, {0x15680, kRoyceQ}, {0x15686, kRoyceR}, {0x1568B, kRoyceS}, {0x1568D, kRoyceT},
    {0x1568F, kRoyceU}, {0x15692, kRoyceV}, {0x1569D, kRoyceW}, {0x1569F, kRoyceX}, {0x156B0, kRoyceY},
    {0x156B2, kRoyceZ},
};
// Six rows, A to F, the last at 9915 + 5 * 32 = 10075. The next family follows after 56 pixels
// here, so the distance of 48 found elsewhere is no rule of the code and has to be read from the
// run.
constexpr Hack kReaperHacks[] = {
    {0x156B4, kReaperA}, {0x156B8, kReaperB}, {0x156B9, kReaperC}, {0x156C0, kReaperD}, {0x156C2, kReaperE},
    {0x156C6, kReaperF},
};
// The stem ends in letters that also occur as suffixes, so the names need care: "SpiderI" is the
// ninth list of the spider boss and "SpiderIII" the ninth of this one. They don't collide as long
// as the spider run stays short. The frequency, in row 19, is "SpiderIIT".
constexpr Hack kSpiderIIHacks[] = {
    {0x156CC, kSpiderIIA}, {0x156CE, kSpiderIIB}, {0x156DA, kSpiderIIC}, {0x156DC, kSpiderIID}, {0x156DE, kSpiderIIE},
    {0x156DF, kSpiderIIF}, {0x156E6, kSpiderIIG}, {0x156E8, kSpiderIIH}, {0x156EC, kSpiderIII}, {0x156EE, kSpiderIIJ},
    {0x156F0, kSpiderIIK}, {0x156F2, kSpiderIIL}, {0x156FA, kSpiderIIM}, {0x1570C, kSpiderIIN}, {0x15716, kSpiderIIO},
    {0x1571A, kSpiderIIP}, {0x1571F, kSpiderIIQ}, {0x15723, kSpiderIIR}, {0x15725, kSpiderIIS},
    {0x15718, {}, Down(31), "Spider II Boss Projectile Fequency:"},
};
// The longest run, with 48 rows. The last is k = 47, whose letters are "AV", at 10795 + 47 * 32 =
// 12299. Row 7 shows numbers with 20 as the normal one; it has its own caption but keeps the
// derived name "DragonH", so the rows behind it still match the suffixes of their arrays.
constexpr Hack kDragonHacks[] = {
    {0x1574A, kDragonA}, {0x1574C, kDragonB}, {0x15750, kDragonC}, {0x15752, kDragonD}, {0x15756, kDragonE},
    {0x15758, kDragonF}, {0x15760, kDragonG}, {0x15771, {}, Up(20), "Dragon Boss Body Segment Sprite #:"},
    {0x15773, kDragonI}, {0x15776, kDragonJ}, {0x1577F, kDragonK}, {0x1578A, kDragonL}, {0x1579A, kDragonM},
    {0x157A0, kDragonN}, {0x157A2, kDragonO}, {0x157A4, kDragonP}, {0x157A6, kDragonQ}, {0x157B1, kDragonR},
    {0x157B5, kDragonS}, {0x157C1, kDragonT}, {0x157C5, kDragonU}, {0x157C9, kDragonV}, {0x157D7, kDragonW},
    {0x157E0, kDragonX}, {0x157E2, kDragonY}, {0x157E4, kDragonZ}, {0x157EA, kDragonAA}, {0x157EC, kDragonAB},
    {0x157F2, kDragonAC}, {0x157F4, kDragonAD}, {0x157F8, kDragonAE}, {0x15800, kDragonAF}, {0x15806, kDragonAG},
    {0x1580E, kDragonAH}, {0x15818, kDragonAI}, {0x15836, kDragonAJ}, {0x15838, kDragonAK}, {0x1583C, kDragonAL},
    {0x1583E, kDragonAM}, {0x15841, kDragonAN}, {0x15845, kDragonAO}, {0x15847, kDragonAP}, {0x15853, kDragonAQ},
    {0x15857, kDragonAR}, {0x15862, kDragonAS}, {0x1586A, kDragonAT}, {0x15877, kDragonAU}, {0x1587D, kDragonAV},
};
// The stem of this run is spelled "Pharoah" and its caption "Pharaoh Boss". The first goes into
// the list names, the second onto the page, so the first list is "PharoahA" with the caption
// "Pharaoh Boss Hack [A]:". Changing the stem would change the names others look up.
constexpr Hack kPharoahHacks[] = {
    {0x15897, kPharoahA}, {0x1589D, kPharoahB}, {0x158A0, kPharoahC}, {0x158A2, kPharoahD}, {0x158AA, kPharoahE},
    {0x158AC, kPharoahF}, {0x158B6, kPharoahG}, {0x158BA, kPharoahH}, {0x158C0, kPharoahI}, {0x158C2, kPharoahJ},
    {0x158C6, kPharoahK}, {0x158C8, kPharoahL}, {0x158CC, kPharoahM}, {0x158CE, kPharoahN}, {0x158D4, kPharoahO},
    {0x158D6, kPharoahP},
};
constexpr Hack kMeditatingHacks[] = {
    {0x158DB, kMeditatingA}, {0x158E5, kMeditatingB}, {0x158F0, kMeditatingC}, {0x158F2, kMeditatingD},
    {0x158F6, kMeditatingE}, {0x158F8, kMeditatingF}, {0x158FE, kMeditatingG}, {0x15901, kMeditatingH},
    {0x15903, kMeditatingI}, {0x158DC, {}, Down(15), "Meditating Boss Projectile Fequency:"},
};
// The frequency, in row 15, is "FinalP", at 13211 + 15 * 32 = 13691. It is the lowest list in the
// column at 931, so rows can be added here without running into another family of this table.
constexpr Hack kFinalHacks[] = {
    {0x15908, kFinalA}, {0x1590C, kFinalB}, {0x15916, kFinalC}, {0x15919, kFinalD}, {0x1591E, kFinalE},
    {0x15924, kFinalF}, {0x15929, kFinalG}, {0x1592A, kFinalH}, {0x15933, kFinalI}, {0x15944, kFinalJ},
    {0x1594C, kFinalK}, {0x15957, kFinalL}, {0x1595A, kFinalM}, {0x1595D, kFinalN}, {0x1595F, kFinalO},
    {0x1594D, {}, Down(15), "Final Boss Projectile Fequency:"},
};
// The first two rows take their caption from the run, "Dangling Legs/Puke Mouth Hack [A]:" and
// "[B]:". The other two name just the legs and so spell the caption out, letter included. If rows
// were inserted above them, their names would move on but the letters in these captions would not.
constexpr Hack kLegsHacks[] = {
    {0x1617A, kLegsA}, {0x16196, kLegsB}, {0x16198, kLegsC, {}, "Dangling Legs Hack [C]:"},
    {0x1619A, kLegsD, {}, "Dangling Legs Hack [D]:"},
};
// Four rows, the last at 2507 + 3 * 32 = 2603. In kHackRuns the row for Y shift table 1 comes
// right after this run, so its selector and value lists follow "DogD" in the result.
constexpr Hack kDogHacks[] = {{0x160C2, kDogA}, {0x160C4, kDogB}, {0x160CA, kDogC}, {0x160CD, kDogD}};
// Twenty-five rows, A to Y, from 3653 down to 4421. The family's remaining list shows numbers and
// stands further down, at 4525, which is why it has a run of its own.
constexpr Hack kUmbrellaHacks[] = {
    {0x161A0, kUmbrellaA}, {0x161A2, kUmbrellaB}, {0x161A6, kUmbrellaC}, {0x161A8, kUmbrellaD}, {0x161AC, kUmbrellaE},
    {0x161AE, kUmbrellaF}, {0x161C5, kUmbrellaG}, {0x161CC, kUmbrellaH}, {0x161D0, kUmbrellaI}, {0x161D2, kUmbrellaJ},
    {0x161D4, kUmbrellaK}, {0x161DC, kUmbrellaL}, {0x161DE, kUmbrellaM}, {0x161E2, kUmbrellaN}, {0x161E6, kUmbrellaO},
    {0x161EA, kUmbrellaP}, {0x161F0, kUmbrellaQ}, {0x161F2, kUmbrellaR}, {0x161F8, kUmbrellaS}, {0x161FC, kUmbrellaT},
    {0x161FE, kUmbrellaU}, {0x16212, kUmbrellaV}, {0x16216, kUmbrellaW}, {0x1621D, kUmbrellaX}, {0x16222, kUmbrellaY},
};
// first is 25 in this run, so the list is called "UmbrellaZ"; the caption comes from the row. Its
// offset, 0x161EC, lies between those of P and Q, but the letter depends on the run and not on the
// offset. Up() shows the plain numbers 0 to 255 with none marked as normal.
constexpr Hack kUmbrellaHacks2[] = {{0x161EC, {}, Up(), "Umbrella Teleport Offset:"}};
// Eight rows, A to H, where names and captions still use the same letters. They part in the next
// run.
constexpr Hack kDeadFishHacks[] = {
    {0x162B6, kDeadFishA}, {0x162B8, kDeadFishB}, {0x162C4, kDeadFishC}, {0x162CC, kDeadFishD}, {0x162CE, kDeadFishE},
    {0x162E0, kDeadFishF}, {0x162E6, kDeadFishG}, {0x162E8, kDeadFishH},
};
// Seven fixed lists named J to P but captioned [I] to [O], then the sprite number, which has its
// own caption and the derived name "DeadFishQ" (9 + 7 = 16). The first row stands at 8392, one
// pitch below H, so the break in the names doesn't show on the page.
constexpr Hack kDeadFishHacks2[] = {
    {0x162F2, kDeadFishJ}, {0x162FA, kDeadFishK}, {0x1631A, kDeadFishL}, {0x16320, kDeadFishM}, {0x16322, kDeadFishN},
    {0x16324, kDeadFishO}, {0x16330, kDeadFishP}, {0x16300, {}, Up(), "Dead Fish Sprite Number:"},
};
// Thirty-one rows, the last being k = 30, "TableAE". The stem "Table" is only text and has nothing
// to do with the field table of HackRun, which stays at -1 here. The last list stands at 11009 +
// 30 * 32 = 11969.
constexpr Hack kTableHacks[] = {
    {0x1622F, kTableA}, {0x16231, kTableB}, {0x16233, kTableC}, {0x16237, kTableD}, {0x16239, kTableE},
    {0x1623B, kTableF}, {0x1623F, kTableG}, {0x16243, kTableH}, {0x16245, kTableI}, {0x1624D, kTableJ},
    {0x16253, kTableK}, {0x16255, kTableL}, {0x16259, kTableM}, {0x1625F, kTableN}, {0x1626B, kTableO},
    {0x1626F, kTableP}, {0x16271, kTableQ}, {0x16275, kTableR}, {0x16277, kTableS}, {0x16279, kTableT},
    {0x1627E, kTableU}, {0x16280, kTableV}, {0x16282, kTableW}, {0x16286, kTableX}, {0x16288, kTableY},
    {0x16290, kTableZ}, {0x1629A, kTableAA}, {0x1629E, kTableAB}, {0x162A8, kTableAC}, {0x162AA, kTableAD},
    {0x162AE, kTableAE},
};
// The run sets its column to {56, 2}, and AddRun stores that value twelve times, once for each of
// the rows A to L. A caption in this family that needed another column would have to move to a
// separate run.
constexpr Hack kStalagHacks[] = {
    {0x1644F, kStalagA}, {0x16453, kStalagB}, {0x1645D, kStalagC}, {0x16469, kStalagD}, {0x16487, kStalagE},
    {0x1648B, kStalagF}, {0x1648D, kStalagG}, {0x16499, kStalagH}, {0x1649B, kStalagI}, {0x1649D, kStalagJ},
    {0x164A3, kStalagK}, {0x164AD, kStalagL},
};
// Twenty-seven rows, so the last goes past Z to "DynamiteAA", at 15255 + 26 * 32 = 16087. On the
// page the family stands between the spectre and the witch, though in the result it comes long
// before the spectre.
constexpr Hack kDynamiteHacks[] = {
    {0x164DE, kDynamiteA}, {0x164E0, kDynamiteB}, {0x164E4, kDynamiteC}, {0x164EA, kDynamiteD}, {0x164F0, kDynamiteE},
    {0x164FE, kDynamiteF}, {0x16510, kDynamiteG}, {0x16512, kDynamiteH}, {0x16518, kDynamiteI}, {0x1651C, kDynamiteJ},
    {0x16522, kDynamiteK}, {0x16524, kDynamiteL}, {0x1653A, kDynamiteM}, {0x1653C, kDynamiteN}, {0x1653E, kDynamiteO},
    {0x16540, kDynamiteP}, {0x16544, kDynamiteQ}, {0x16548, kDynamiteR}, {0x1654E, kDynamiteS}, {0x16558, kDynamiteT},
    {0x1656E, kDynamiteU}, {0x16574, kDynamiteV}, {0x16576, kDynamiteW}, {0x1657E, kDynamiteX}, {0x16584, kDynamiteY},
    {0x16586, kDynamiteZ}, {0x16588, kDynamiteAA},
};
// Five rows from 2779, the last at 2907, with the pod's lists 48 pixels below at the same left
// edge of 184. The two families are separate runs also because their columns differ, {80, 0} and
// {96, 0}.
constexpr Hack kAlligatorHacks[] = {
    {0x16672, kAlligatorA}, {0x16686, kAlligatorB}, {0x1668A, kAlligatorC}, {0x1669C, kAlligatorD},
    {0x1669E, kAlligatorE},
};
// The rows A to E. The byte of the passive sprite, 0x166DA, lies between those of A and B but is
// given in an array of its own, as its list has a different name pattern and column.
constexpr Hack kPodHacks[] = {
    {0x166D8, kPodA}, {0x166DE, kPodB}, {0x166E2, kPodC}, {0x166E4, kPodD}, {0x166F6, kPodE},
};
// At 3115 the list stands one pitch below "PodE" (2955 + 5 * 32), as if it were a sixth row. The
// name "PodSprite" is given in full, since the run has no stem; its column is {64, 0} where the
// lettered pod lists have {96, 0}.
constexpr Hack kPodSprite[] = {{0x166DA, {}, Up(), "Passive Pod Sprite #:", "PodSprite"}};
// The lists A and B, at 8784 and 8816. C and D follow them on the page at 8848 and 8880 without a
// break, but come later in the result, from kSeaSerpentHacks2.
constexpr Hack kSeaSerpentHacks[] = {{0x16760, kSeaSerpentA}, {0x1676A, kSeaSerpentB}};
// Seventeen rows, A to Q, at 8968 to 9480. The hopping sprite's byte, 0x167E6, falls between those
// of P and Q, and is kept out so that the run has one column throughout.
constexpr Hack kSharkHacks[] = {
    {0x16788, kSharkA}, {0x16796, kSharkB}, {0x1679C, kSharkC}, {0x167A2, kSharkD}, {0x167A4, kSharkE},
    {0x167A8, kSharkF}, {0x167AE, kSharkG}, {0x167B2, kSharkH}, {0x167B6, kSharkI}, {0x167B8, kSharkJ},
    {0x167BE, kSharkK}, {0x167CA, kSharkL}, {0x167CC, kSharkM}, {0x167DA, kSharkN}, {0x167DE, kSharkO},
    {0x167E4, kSharkP}, {0x167EA, kSharkQ},
};
// With first at 17 the list is named "SharkR", and its top, 9512, is 8968 + 17 * 32, the place an
// eighteenth row of kSharkHacks would have had. If a row is added to that array, both numbers in
// this run must move with it.
constexpr Hack kSharkR[] = {{0x167E6, {}, Up(), "Shark Hopping Sprite #:"}};
// Four rows at 16143 to 16239. The run follows the shark's in the result, though on the page it's
// far below it and also below the head-changer, which comes next in the result at 13315. Heights
// can't be used to guess the order.
constexpr Hack kWitchHacks[] = {{0x167F0, kWitchA}, {0x167F2, kWitchB}, {0x167FA, kWitchC}, {0x16802, kWitchD}};
// Four rows, the last at 13315 + 3 * 32 = 13411. The run leaves its column out, so the default
// CaptionColumn is stored for its lists; the entries in columns exist all the same and keep the
// index in step.
constexpr Hack kHeadChangeHacks[] = {
    {0x1680A, kHeadChangeA}, {0x1680C, kHeadChangeB}, {0x1680E, kHeadChangeC}, {0x16818, kHeadChangeD},
};
// Eleven rows, A to K, ending at 16287 + 10 * 32 = 16607, the lowest place reached by a run in
// this table.
constexpr Hack kConstellationHacks[] = {
    {0x1681E, kConstellationA}, {0x16822, kConstellationB}, {0x16832, kConstellationC}, {0x16834, kConstellationD},
    {0x1683A, kConstellationE}, {0x1683C, kConstellationF}, {0x1685A, kConstellationG}, {0x16862, kConstellationH},
    {0x16864, kConstellationI}, {0x16866, kConstellationJ}, {0x16868, kConstellationK},
};
// Two numbered rows stand among the fixed ones on purpose: the highest elevation is row 11,
// "ImpL", and the lowest is row 14, "ImpO". Here they also fit the offset order. Down() without an
// argument marks no normal entry: entry 0 reads 255, entry 255 reads 0. The last row, k = 34, is
// "ImpAI".
constexpr Hack kImpHacks[] = {
    {0x16870, kImpA}, {0x16876, kImpB}, {0x16878, kImpC}, {0x1687A, kImpD}, {0x1687C, kImpE}, {0x1687E, kImpF},
    {0x16880, kImpG}, {0x16882, kImpH}, {0x16884, kImpI}, {0x16886, kImpJ}, {0x1688C, kImpK},
    {0x1688E, {}, Down(), "Max Imp Elevation:"}, {0x16892, kImpM}, {0x16894, kImpN},
    {0x16896, {}, Down(), "Min Imp Elevation:"}, {0x1689A, kImpP}, {0x1689E, kImpQ}, {0x168A0, kImpR}, {0x168A4, kImpS},
    {0x168A6, kImpT}, {0x168AA, kImpU}, {0x168B2, kImpV}, {0x168C2, kImpW}, {0x168D6, kImpX}, {0x168E6, kImpY},
    {0x168E8, kImpZ}, {0x168EC, kImpAA}, {0x168F2, kImpAB}, {0x168F4, kImpAC}, {0x168F8, kImpAD}, {0x168FA, kImpAE},
    {0x168FC, kImpAF}, {0x16902, kImpAG}, {0x16906, kImpAH}, {0x16908, kImpAI},
};
// Fourteen rows, A to N, from 14619 to 15035. The spectre follows 48 pixels lower on the page, but
// six other runs come between the two in the result.
constexpr Hack kFencerHacks[] = {
    {0x16910, kFencerA}, {0x1691A, kFencerB}, {0x1691C, kFencerC}, {0x1691E, kFencerD}, {0x16920, kFencerE},
    {0x16922, kFencerF}, {0x16926, kFencerG}, {0x16928, kFencerH}, {0x16934, kFencerI}, {0x16948, kFencerJ},
    {0x1694E, kFencerK}, {0x16950, kFencerL}, {0x1695A, kFencerM}, {0x1695C, kFencerN},
};
// The two rows give "DropA" and "DropB", at 12025 and 12057. This run stands in kHackRuns between
// the constellations, imp and fencer on one side and the second half of the sea serpent on the
// other, which is the reason the latter is split.
constexpr Hack kDropHacks[] = {{0x16964, kDropA}, {0x1696E, kDropB}};
// The run's first is 2, which makes these "SeaSerpentC" and "SeaSerpentD". It repeats the column
// {8, 0} of the first half; a column isn't taken over from an earlier run with the same stem.
constexpr Hack kSeaSerpentHacks2[] = {{0x16990, kSeaSerpentC}, {0x16994, kSeaSerpentD}};
// Eight rows, A to H, from 4989 to 5213, at the same left edge of 144 as the umbrella, stalag and
// moving block lists.
constexpr Hack kTSkeletonHacks[] = {
    {0x169C0, kTSkeletonA}, {0x169C2, kTSkeletonB}, {0x169C8, kTSkeletonC}, {0x169DA, kTSkeletonD},
    {0x169DC, kTSkeletonE}, {0x169E2, kTSkeletonF}, {0x169E4, kTSkeletonG}, {0x16A0A, kTSkeletonH},
};
// A single list, "DripA", at 3179, 64 pixels below the pod sprite. It uses the default column,
// unlike the pod and alligator lists above it at the same left edge.
constexpr Hack kDripHacks[] = {{0x16A52, kDripA}};
// Thirteen rows, A to M, from 5717 to 5717 + 12 * 32 = 6101.
constexpr Hack kMBlockHacks[] = {
    {0x16A5C, kMBlockA}, {0x16A62, kMBlockB}, {0x16A68, kMBlockC}, {0x16A6A, kMBlockD}, {0x16A72, kMBlockE},
    {0x16A7A, kMBlockF}, {0x16A7C, kMBlockG}, {0x16A84, kMBlockH}, {0x16A86, kMBlockI}, {0x16A8E, kMBlockJ},
    {0x16A98, kMBlockK}, {0x16A9E, kMBlockL}, {0x16AA0, kMBlockM},
};
// The two lists at 15083 and 15115 are followed in kHackRuns by Y shift table 3, so the selector
// and value of that table come straight after "SpectreB" in the result.
constexpr Hack kSpectreHacks[] = {{0x16ACA, kSpectreA}, {0x16ACE, kSpectreB}};
// Seven rows, A to G, at a left edge of 595 that no other run has. The last stands at 2115 + 6 *
// 32 = 2307. As the final run it also supplies the last lists of the result.
constexpr Hack kEnPrHacks[] = {
    {0x16B56, kEnPrA}, {0x16B7C, kEnPrB}, {0x16B88, kEnPrC}, {0x16B9C, kEnPrD}, {0x16BD8, kEnPrE}, {0x16C64, kEnPrF},
    {0x16CE0, kEnPrG},
};

// Families in the loader's order, each run at its place on the page.
constexpr HackRun kHackRuns[] = {
    // The possessed student and its jump table
    {"Student", "Possesed Student", 184, 1987, kStudentHacks},
    {.table = 0},
    // Plant boss
    {"Plant", "Plant Boss", 931, 2011, kPlantHacks},
    // Dead boss
    {"Dead", "Dead Boss", 931, 2187, kDeadHacks},
    // Pumpkin boss
    {"Pumpkin", "Pumpkin Boss", 931, 2299, kPumpkinHacks},
    // Medusa boss
    {"Medusa", "Medusa Boss", 931, 2795, kMedusaHacks},
    // Wishing well boss
    {"Well", "Wishing Well Boss", 931, 2939, kWellHacks},
    // Fried food bosses
    {"FFood", "Fried Food Boss", 931, 2987, kFFoodHacks},
    {"FFood", "", 931, 3595, kFFoodHacks2, {}, 19},
    {"FFood", "Fried Food Boss", 931, 3499, kFFoodHacks3, {}, 16},
    // Spider boss
    {"Spider", "Spider Boss", 931, 3643, kSpiderHacks},
    // Phantom boss
    {"Phantom", "Phantom Boss", 931, 4235, kPhantomHacks},
    // Minotaur boss
    {"Minotaur", "Minotaur Boss", 931, 4763, kMinotaurHacks},
    // Cat boss
    {"Cat", "Cat Boss", 931, 5323, kCatHacks},
    // Punk boss
    {"Punk", "Punk Boss", 931, 5691, kPunkHacks},
    // Slowpoke boss
    {"Slowpoke", "Slowpoke Boss", 931, 6123, kSlowpokeHacks},
    // Zombie boss, with the rising and falling sprites
    {"Zombie", "Zombie Boss", 931, 6715, kZombieHacks},
    {"Zombie", "Zombie Boss", 931, 6779, kZombieHacks2, {}, 1},
    // Javelin man
    {"Javelin", "Javelin Boss", 931, 7675, kJavelinHacks},
    // Chameleon man, with the places of its faces
    {"Chameleon", "Chameleon Boss", 931, 8347, kChameleonHacks},
    {"", "", 931, 8083, kChameleonXs, {}, 0, -1, 64},
    {"", "", 931, 8115, kChameleonYs, {}, 0, -1, 64},
    {"Chameleon", "Chameleon Boss", 931, 8411, kChameleonHacks2, {}, 2},
    // Royce
    {"Royce", "Royce Boss", 931, 9067, kRoyceHacks},
    // Reaper
    {"Reaper", "Reaper Boss", 931, 9915, kReaperHacks},
    // Spider II boss
    {"SpiderII", "Spider II Boss", 931, 10131, kSpiderIIHacks},
    // Dragon boss
    {"Dragon", "Dragon Boss", 931, 10795, kDragonHacks},
    // Pharaoh boss
    {"Pharoah", "Pharaoh Boss", 931, 12347, kPharoahHacks},
    // Meditating boss
    {"Meditating", "Meditating Boss", 931, 12875, kMeditatingHacks},
    // Final boss
    {"Final", "Final Boss", 931, 13211, kFinalHacks},
    // Dangling legs and puke mouth
    {"Legs", "Dangling Legs/Puke Mouth", 184, 2355, kLegsHacks},
    // Human-headed dog, and the floating bat ghost's jump table
    {"Dog", "Human-Headed Dog", 184, 2507, kDogHacks},
    {.table = 1},
    // Umbrella
    {"Umbrella", "Umbrella", 144, 3653, kUmbrellaHacks},
    {"Umbrella", "", 144, 4525, kUmbrellaHacks2, {}, 25},
    // Dead fish and its jump table
    {"DeadFish", "Dead Fish", 120, 8136, kDeadFishHacks},
    {"DeadFish", "Dead Fish", 120, 8392, kDeadFishHacks2, {}, 9, 8},
    {.table = 2},
    // Tables and chairs
    {"Table", "Table/Chair", 128, 11009, kTableHacks, {16, 0}},
    // Stalags
    {"Stalag", "Stalag", 144, 4581, kStalagHacks, {56, 2}},
    // Dynamite
    {"Dynamite", "Dynamite", 120, 15255, kDynamiteHacks, {16, 3}},
    // Alligator
    {"Alligator", "Alligator", 184, 2779, kAlligatorHacks, {80, 0}},
    // Pod
    {"Pod", "Pod", 184, 2955, kPodHacks, {96, 0}},
    {"", "", 184, 3115, kPodSprite, {64, 0}},
    // Sea serpent
    {"SeaSerpent", "Sea Serpent", 120, 8784, kSeaSerpentHacks, {8, 0}},
    // Shark
    {"Shark", "Shark", 120, 8968, kSharkHacks, {32, 0}},
    {"Shark", "", 120, 9512, kSharkR, {0, 0}, 17},
    // Witch
    {"Witch", "Witch", 120, 16143, kWitchHacks},
    // Head-changer
    {"HeadChange", "Head-Changer", 120, 13315, kHeadChangeHacks},
    // Constellations
    {"Constellation", "Constellation", 120, 16287, kConstellationHacks},
    // Imp
    {"Imp", "Imp", 120, 13467, kImpHacks},
    // Fencer
    {"Fencer", "Fencer", 120, 14619, kFencerHacks},
    // Rain drop
    {"Drop", "Rain Drop", 128, 12025, kDropHacks},
    // Sea serpent, its other two bytes
    {"SeaSerpent", "Sea Serpent", 120, 8848, kSeaSerpentHacks2, {8, 0}, 2},
    // Teleporting skeleton
    {"TSkeleton", "Teleporting Skeleton", 144, 4989, kTSkeletonHacks},
    // Drip
    {"Drip", "Drip", 184, 3179, kDripHacks},
    // Moving block
    {"MBlock", "Moving Block", 144, 5717, kMBlockHacks},
    // Spectre and its jump table
    {"Spectre", "Spectre", 120, 15083, kSpectreHacks},
    {.table = 3},
    // Enemy projectiles
    {"EnPr", "Enemy Projectile", 595, 2115, kEnPrHacks},
};

// "A" for 0, "Z" for 25, "AA" for 26.
std::string Letters(int k) {
    std::string s;
    // Counts in base 26 without a zero digit, which is why k is raised by one first and lowered by
    // one at each step. For k = 26 it is 27: 26 % 26 gives "A", 26 / 26 leaves 1, which gives
    // another "A" in front. For 47 it is 48: 47 % 26 = 21 gives "V", then "A", so "AV". Plain base
    // 26 would give "BA" for 26. k must not be negative; -1 would yield an empty string.
    for (++k; k > 0; k = (k - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (k - 1) % 26));
    return s;
}

// Collects the finished lists together with the storage their made-up texts need. Built by one
// pass of AddRun and AddTable calls, it isn't changed afterwards. It can be moved but shouldn't be
// copied: a copy would have its own words, while its lists would still view the strings of the
// original.
struct HackTable {
    // A deque because growing at the end leaves its elements where they are. In a vector a
    // reallocation would move the strings, and a short one, often kept inside the string object
    // itself, would change its address and leave the earlier views dangling. For the same reason
    // nothing may be removed or altered here.
    std::deque<std::string> words;  // the names and captions made from the runs; the lists view them
    // In the order of kHackRuns, and within a run in the order of its rows. A Y shift table adds
    // two neighbouring lists, the selector and then the value. The index of a list here is also
    // its index in columns.
    std::vector<ChoiceList> lists;
    // One pair for each Y shift table, linking its two lists by name and not by index. The
    // lettered hack lists have no part in it.
    std::vector<rom::ChoicePair> pairs;
    // Runs parallel to lists: whoever adds a list must add a column too, even a default one. A
    // missing element would shift the columns of the lists that come after it.
    std::vector<CaptionColumn> columns;

    // Takes the string over and returns a view of the stored copy, which stays valid while words
    // holds it. Viewing the temporary directly would leave the list with a dead string by the end
    // of the statement. Equal texts aren't merged; each call adds an element.
    std::string_view Keep(std::string s) { return words.emplace_back(std::move(s)); }

    // Turns the rows of one run into lists, one list and one column per row. What a row leaves out
    // is derived from its index k and the run: name, caption and height. An empty run adds
    // nothing. Whether a row becomes a fixed or a numbered list is decided row by row, so the two
    // kinds can alternate freely within a run.
    void AddRun(const HackRun& r) {
        // Zero is a valid setting, meaning that captions count from "A", so "not set" has to be a
        // negative number and the test is >= 0. In runs that leave it at -1 captions and names get
        // the same letters.
        const int captionFirst = r.captionFirst >= 0 ? r.captionFirst : r.first;
        for (std::size_t k = 0; k < r.hacks.size(); ++k) {
            // A reference into the constant arrays. The name, label and entries taken from it
            // point to static data and thus need no place in words; only texts put together below
            // do.
            const Hack& h = r.hacks[k];
            // A signed copy of the index, as the letters and the height are worked out in int;
            // mixing the unsigned k into them would bring in implicit sign conversions.
            const int n = static_cast<int>(k);
            // Keep is called just when the row has no name, so words holds no unused strings. With
            // first = 16 and n = 2 the result is "FFoodS". A name has to be unique among the lists
            // if it's to serve for finding one, as it does in pairs; the code doesn't check that.
            const std::string_view name = !h.name.empty() ? h.name : Keep(std::string(r.stem) + Letters(r.first + n));
            const std::string_view label =
                !h.label.empty() ? h.label : Keep(std::string(r.caption) + " Hack [" + Letters(captionFirst + n) + "]:");
            // Uses the row index and not the letters, so a run that starts at a later letter still
            // begins at its own top. Rows with their own label or name take up a place like the
            // others. The third chameleon X list is at 8083 + 64 * 2 = 8211.
            const int top = r.top + r.pitch * n;
            // The initialisers go by position: name, caption, left, top, offset, kind, entries,
            // count, texts. A numbered list has no entries and a count of 256, one for each value
            // of a byte; a fixed list brings its entries, a count of 0 and empty texts. A row
            // without entries by mistake would silently become a numbered list.
            if (h.entries.empty())
                lists.push_back({name, label, r.left, top, h.offset, ChoiceKind::Number, {}, 256, h.texts});
            else
                lists.push_back({name, label, r.left, top, h.offset, ChoiceKind::Option, h.entries, 0, {}});
            // Belongs to the push_back just done, whichever branch did it. Standing after the
            // branch, it's reached for both kinds of list and keeps the two vectors equally long.
            columns.push_back(r.column);
        }
    }

    // Adds the two lists of one Y shift table. Names, captions and places come from the table and
    // are passed on without Keep, so the texts of the table have to live as long as the lists that
    // view them.
    void AddTable(const YAdjustTable& t) {
        // The selector: a Step list with as many entries as the table has steps. It's given the
        // table's base as its offset, the same as the value list below, so by itself the offset
        // doesn't yet say which step's byte is meant.
        lists.push_back({t.selector, t.selectorLabel, t.left, t.top, t.base, ChoiceKind::Step, {}, t.steps, {}});
        // The value: numbers 0 to 255 with no entry marked as normal, since the normal value may
        // differ from step to step and one fixed mark couldn't fit them. It shares the selector's
        // left edge but has a height of its own.
        lists.push_back({t.value, t.valueLabel, t.left, t.valueTop, t.base, ChoiceKind::Number, {}, 256, Up()});
        // Records that these two lists work together. With both at the same base, this pair is
        // what connects the value with the choice made in the selector; without it they'd look
        // like two unrelated lists for one offset.
        pairs.push_back({t.selector, t.value});
        // Two default columns, one for the selector and one for the value, to match the two lists
        // added above. The count here must follow if a table ever adds a different number of
        // lists.
        columns.insert(columns.end(), 2, CaptionColumn{});
    }
};

// Gives access to the one shared catalogue and builds it when first asked for. The public
// functions go through here, so it doesn't matter which of them is called first, and nothing has
// to be set up beforehand.
const HackTable& Table() {
    // A local static is initialised once, on the first pass, and the language makes other threads
    // wait until that is done. Later calls return the finished object. Being built on demand, it
    // doesn't depend on the order in which static objects of different source files are set up.
    static const HackTable table = [] {
        HackTable t;
        // The order of this walk is the order of the lists, so moving a row of kHackRuns reorders
        // the result even if nothing changes place on the page.
        for (const HackRun& r : kHackRuns) {
            // Zero is a real table index, used by the row after the student, so the test must be
            // >= 0 and not a test for non-zero. The index isn't checked against the size of
            // kYAdjustTables; a row with a new number needs the table to exist first.
            if (r.table >= 0)
                t.AddTable(kYAdjustTables[static_cast<std::size_t>(r.table)]);
            else
                t.AddRun(r);
        }
        // Returned by value, either built in place or moved. Moving a deque hands over its storage
        // and leaves the strings at their addresses, so the views in lists stay valid. A return
        // that copied the object would break them.
        return t;
    }();
    return table;
}

}  // namespace

// The span looks into the static catalogue and stays valid until static objects are destroyed at
// the end of the program. As the vector isn't changed after it's built, a caller may keep the span
// and the texts its lists refer to without copying them.
std::span<const rom::ChoiceList> EnemyHackLists() { return Table().lists; }
// One element per Y shift table, in the order in which kHackRuns names them: 0, 1, 2, 3. A caller
// finds the two lists of a pair among EnemyHackLists() by their names.
std::span<const rom::ChoicePair> EnemyHackPairs() { return Table().pairs; }
// Element i belongs to element i of EnemyHackLists(), so the two spans have the same length and
// must be walked together. Sorting or filtering a copy of the lists means doing the same to the
// columns.
std::span<const CaptionColumn> EnemyHackCaptionColumns() { return Table().columns; }

}  // namespace enemies
