#pragma once
#include <array>
#include <string>
#include <string_view>

#include "EnemyCatalogues.h"
#include "ScoreCodes.h"
#include "rom/ChoiceList.h"

// The entries and words of the attribute lists of the boss and enemy halves. Their bytes move with
// the boss or enemy chosen (a list names its field among the half's offsets); the rules that turn
// entries into bytes and back are the choice lists' own. No Qt.
namespace enemies {

inline constexpr std::array<std::string_view, 16> kTimingTexts = {
    "Still", "Slow", "Somewhat Slow", "Moderate", "Somewhat Fast", "Fast", "Faster", "Very Fast",
    "Very Very Fast", "Blur", "Blurer", "Blurest", "Extreme Fast", "Extremely Faster", "What was that?",
    "Runs Together..",
};
inline constexpr std::array<std::string_view, 3> kBehaviourTexts = {"Normal", "Across Floor", "Hangs In Air"};
inline constexpr std::array<std::string_view, 8> kStyleTexts = {
    "Arc", "Left/Right", "Down At 45 Degree Angle", "Zigzag Down", "Alternate Straight Down/Down At Angle",
    "Straight Down", "No Projectile", "Floating Clone Projectile",
};
inline constexpr std::array<std::string_view, 2> kZombieLifeTexts = {"Kill in 1 hit", "Wait till music is over"};
inline constexpr std::array<std::uint8_t, 2> kZombieLifeBytes = {0x00, 0xFF};
inline constexpr std::string_view kFrameEndText = "End animation early at this frame";

// Entries of fixed texts, each standing for the byte of the same place.
template <std::size_t N>
constexpr std::array<rom::ChoiceEntry, N> Entries(const std::array<std::string_view, N>& texts,
                                                  const std::array<std::uint8_t, N>& bytes) {
    std::array<rom::ChoiceEntry, N> e{};
    for (std::size_t k = 0; k < N; ++k) e[k] = {texts[k], bytes[k]};
    return e;
}
inline constexpr auto kBehaviourEntries = Entries(kBehaviourTexts, kBehaviourBytes);
inline constexpr int kAcrossFloor = 1;  // the behaviour every byte but the two plain ones shows
inline constexpr auto kStyleEntries = Entries(kStyleTexts, kStyleBytes);
inline constexpr auto kZombieLifeEntries = Entries(kZombieLifeTexts, kZombieLifeBytes);

inline std::string TimingText(int k) { return std::string(kTimingTexts[static_cast<std::size_t>(k)]); }
inline std::string SpriteOrEndText(int k) {
    return k == kFrameEnd ? std::string(kFrameEndText) : "Sprite # " + std::to_string(k);
}
// The game counts these bosses' life from one below the byte.
inline std::string OneBelowText(int k) { return std::to_string(k - 1); }

inline constexpr rom::NumberTexts kWide = {.suffix = " Pixels Wide"};
inline constexpr rom::NumberTexts kTall = {.suffix = " Pixels Tall"};
inline constexpr rom::NumberTexts kPoints = {.words = ScoreCodeText};

// A list of 256 numbers whose byte is the field `field` of the boss or enemy chosen.
constexpr rom::ChoiceList FieldList(const char* name, const char* label, int left, int top, int field,
                                    rom::NumberTexts texts = {}) {
    return {name, label, left, top, kNone, rom::ChoiceKind::Number, {}, 256, texts, field};
}
// The steps of the animation table at the field: `steps` of them, or as many as the boss or enemy
// chosen has (see WithSteps).
constexpr rom::ChoiceList FrameSteps(const char* name, const char* label, int left, int top, int field,
                                     int steps = 0) {
    return {name, label, left, top, kNone, rom::ChoiceKind::Step, {}, steps, {}, field};
}

// The rules of a boss's life list, by how the boss counts its life.
constexpr rom::ChoiceList LifeRules(LifeKind kind) {
    rom::ChoiceList l{.kind = rom::ChoiceKind::Number, .count = 256};
    if (kind == LifeKind::Zombie) {
        l.kind = rom::ChoiceKind::Option;
        l.entries = kZombieLifeEntries;
    } else if (kind == LifeKind::OneBelow) {
        l.texts.words = OneBelowText;
    }
    return l;
}

// A frame selector's rules once the boss or enemy chosen gives its frame count (kNone: no frames).
constexpr rom::ChoiceList WithSteps(rom::ChoiceList selector, int steps) {
    selector.count = steps > 0 ? steps : 0;
    return selector;
}

}  // namespace enemies
