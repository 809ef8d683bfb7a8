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

// The stretch of the game's program that holds the single bytes of the hack lists.
inline constexpr int kEnemyHackBytesFirst = 0x14411;
inline constexpr int kEnemyHackBytesLast = 0x16CE0;

// A table of one Y shift in pixels per time step, edited step by step through a pair.
struct YAdjustTable {
    std::string_view selector;
    std::string_view value;
    int base;
    int steps;
};
inline constexpr std::array<YAdjustTable, 4> kYAdjustTables = {{
    {"SJumpTime", "SJumpYAdjust", 0x14455, 31},
    {"FBGJumpTime", "FBGJumpYAdjust", 0x160FF, 57},
    {"DeadFishR", "DeadFishS", 0x16350, 58},
    {"SpectreC", "SpectreD", 0x16AD7, 57},
}};

}  // namespace enemies
