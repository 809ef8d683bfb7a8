#pragma once
#include <array>
#include <span>

#include "rom/ChoiceList.h"

// The choice lists of "Brask's Lab": every row with its byte, kind, entries and place on the page.
namespace hacks {

// Every list of the page, in the order the loader visits them.
std::span<const rom::ChoiceList> LabLists();
// The frame-and-value pairs (slots 0 to 10 of FrameEntryOffset) and the three table pairs.
std::span<const rom::ChoicePair> LabPairs();

// Where the single bytes of the page's lists lie (PlayerHackBytes), first and last byte of each
// stretch, and the tables the pairs edit.
struct ByteRange {
    int first;
    int last;
};
inline constexpr std::array<ByteRange, 10> kPlayerHackBytes = {{
    {0x1033B, 0x1033B}, {0x103D0, 0x1046F}, {0x10560, 0x10926}, {0x10BD2, 0x10E56}, {0x1107B, 0x1107B},
    {0x11080, 0x11080}, {0x11102, 0x1119D}, {0x1153A, 0x1153A}, {0x11542, 0x11542}, {0x115C7, 0x115C7},
}};

}  // namespace hacks
