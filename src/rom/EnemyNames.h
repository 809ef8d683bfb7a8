#pragma once
#include <array>
#include <string_view>

namespace rom {

// Enemy presets: 322 records of 2 bytes. Byte 0 is the enemy type + 1 (0 names no enemy);
// byte 1 is the enemy's row in 16-pixel blocks (high nibble) and the carried item (the two
// low bits).
inline constexpr int EnemyPresetTableOffset = 0x1F60D;
inline constexpr int EnemyPresetCount = 322;
inline constexpr int EnemyPresetSize = 2;

constexpr int PresetOffset(int preset) { return EnemyPresetTableOffset + EnemyPresetSize * preset; }
constexpr int PresetRow(int byte1) { return byte1 / 16; }
constexpr int PresetItem(int byte1) { return (byte1 % 16) % 4; }

// The enemy types by type number (preset byte 0 minus 1), spelt as the game's editors know them.
inline constexpr int EnemyTypeCount = 36;
inline constexpr std::array<std::string_view, EnemyTypeCount> EnemyNames = {
    "Human-Headed Dog (Round 1)", "Possessed Student (Round 1)", "Dangling Legs (Round 1)",
    "Walking Eyeball (Round 1)", "Alligator (Round 2)", "Pod (Round 2)", "Puke Mouth (Round 2)",
    "Fish Person (Round 2)", "Floating Bat Ghost (Round 3)", "Umbrella (Round 3)", "Skeleton (Round 3)",
    "Stalagtite (Round 3)", "Snake (Round 4)", "Walking Scorpion (Round 4)", "Crocodile(Round 4)",
    "? (Round ?)", "Shark (Round 5)", "Sea Serpent (Round 5)", "Dead Fish (Round 5)", "Table (Round 6)",
    "Chair (Round 6)", "Rain (Round 6)", "Pants (Round 6)", "Spectre (Round 7)", "Head-Changer (Round 7)",
    "Fencer (Round 7)", "Imp (Round 7)", "Firecracker (Round 8)", "Witch (Round 8)",
    "Constellation(A) (Round 8)", "Constellation(B) (Round 8)", "Constellation(C) (Round 8)",
    "Teleporting Skeleton (Round 3)", "Stationary Scorpion (Round 4)", "Drip (Round 2)",
    "Moving Block (Round 4)",
};

// The carried items by item code.
inline constexpr std::array<std::string_view, 4> ItemNames = {"No Item", "Heart", "Pill", "?"};

// The name of the enemy whose preset byte 0 is `typeByte`; empty for 0 and above 36.
constexpr std::string_view EnemyNameOfTypeByte(int typeByte) {
    return typeByte >= 1 && typeByte <= EnemyTypeCount ? EnemyNames[static_cast<std::size_t>(typeByte - 1)]
                                                       : std::string_view{};
}

}  // namespace rom
