#pragma once
#include <array>
#include <span>
#include <string_view>

#include "rom/ChoiceList.h"

// The hack lists of the Enemies page: every row with its byte, kind, entries and place on the page.
namespace enemies {

// Every hack list but the boss projectile ones, in the order the loader visits them.
std::span<const rom::ChoiceList> EnemyHackLists();
// The four time-step selectors with the value lists of the Y shift tables they edit.
std::span<const rom::ChoicePair> EnemyHackPairs();

// Where a caption stands that the page's design lines up in a column of its family's own: from
// `left`, `down` pixels below the top of its list. At kNoColumn, the caption ends just left of its list.
inline constexpr int kNoColumn = -1;
struct CaptionColumn {
    int left = kNoColumn;
    int down = 0;
};
// The caption column of every hack list, in the order of EnemyHackLists().
std::span<const CaptionColumn> EnemyHackCaptionColumns();

// The stretch of the game's program that holds the single bytes of the hack lists.
inline constexpr int kEnemyHackBytesFirst = 0x14411;
inline constexpr int kEnemyHackBytesLast = 0x16CE0;

// A table of one Y shift in pixels per time step, edited step by step through a pair: a selector
// of the time steps ("0" up to steps - 1) at (left, top) and, under it, the value list of the step
// chosen. The pair and both lists are made from this row.
struct YAdjustTable {
    std::string_view selector;
    std::string_view value;
    int base;
    int steps;
    std::string_view selectorLabel;
    std::string_view valueLabel;
    int left;
    int top;
    int valueTop;
};
inline constexpr std::array<YAdjustTable, 4> kYAdjustTables = {{
    {"SJumpTime", "SJumpYAdjust", 0x14455, 31, "Jump Time:", "Possesed Student Y Adjust:", 144, 2277, 2299},
    {"FBGJumpTime", "FBGJumpYAdjust", 0x160FF, 57, "Movement Time:", "Floating Bat Ghost Y Adjust:", 144, 3567, 3589},
    {"DeadFishR", "DeadFishS", 0x16350, 58, "Movement Time:", "Dead Fish Y Adjust:", 120, 8712, 8736},
    {"SpectreC", "SpectreD", 0x16AD7, 57, "Movement Time:", "Spectre Y Adjust:", 120, 15193, 15217},
}};

}  // namespace enemies
