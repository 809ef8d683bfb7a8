#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "EnemyCatalogues.h"
#include "ScoreCodes.h"

// The attribute lists of the boss and enemy halves as rows of data. Unlike the hack lists, their
// bytes move with the boss or enemy chosen: a row names a field of the half's offsets (or a fixed
// offset), a rule that turns entries into bytes and back, and how its entries are worded. No Qt.
namespace enemies {

enum class FieldRule : std::uint8_t {
    Byte,        // entry k stands for the byte k
    HighNibble,  // entry k stands for the high nibble; the partner list holds the low one
    LowNibble,
    Behaviour,   // a boss projectile's behaviour byte
    Style,       // a projectile enemy's style byte
    Life,        // a boss's life, worded and written as the boss needs (LifeKind)
    Selector,    // chooses a step of a table (an animation frame); writes nothing
    Step,        // entry k stands for the byte k of the step its selector chooses
};

enum class Words : std::uint8_t {
    Number,       // "7"
    BossSprite,   // "Boss Sprite # 7"
    Palette,      // "Pallette #7"
    Wide,         // "7 Pixels Wide"
    Tall,         // "7 Pixels Tall"
    Points,       // the points of score code 7
    FrameCode,    // "Sprite # 7", mirrored for the codes above 64
    Sprite,       // "Sprite # 7"
    SpriteOrEnd,  // "Sprite # 7"; 255 ends the animation early
    Timing,       // the 16 animation speeds
    Behaviour,    // the 3 projectile behaviours
    Style,        // the 8 projectile styles
    Life,         // by LifeKind
};

// Steps of a selector that takes its count from the boss or enemy chosen.
inline constexpr int kChosenSteps = 0;

struct FieldRow {
    std::string_view name;
    std::string_view label;
    int left = 0;
    int top = 0;
    FieldRule rule = FieldRule::Byte;
    Words words = Words::Number;
    int count = 256;                // entries; kChosenSteps for a frame list's selector
    int field = kNone;              // index into the half's field offsets
    int offset = kNone;             // a fixed file offset, where `field` is kNone
    std::string_view partner{};     // the other nibble's list, or a step list's selector
    bool second = false;            // a second projectile's list: live only where the boss has one
};

// What the boss or enemy chosen gives its lists.
struct FieldContext {
    int steps = 0;  // steps of its frame list, 0 without one
    LifeKind life = LifeKind::Plain;
    bool second = false;  // the boss throws a second kind of projectile
};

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
inline constexpr std::string_view kFrameEndText = "End animation early at this frame";

constexpr int FieldEntryCount(const FieldRow& r, const FieldContext& c) {
    if (r.rule == FieldRule::Life) return c.life == LifeKind::Zombie ? 2 : 256;
    return r.count == kChosenSteps ? (c.steps > 0 ? c.steps : 0) : r.count;
}

inline std::string FieldEntryText(const FieldRow& r, const FieldContext& c, int k) {
    const std::string n = std::to_string(k);
    switch (r.words) {
    case Words::Number: return n;
    case Words::BossSprite: return "Boss Sprite # " + n;
    case Words::Palette: return "Pallette #" + n;
    case Words::Wide: return n + " Pixels Wide";
    case Words::Tall: return n + " Pixels Tall";
    case Words::Points: return ScoreCodeText(k);
    case Words::FrameCode: return FrameCodeText(k);
    case Words::Sprite: return "Sprite # " + n;
    case Words::SpriteOrEnd: return k == kFrameEnd ? std::string(kFrameEndText) : "Sprite # " + n;
    case Words::Timing: return std::string(kTimingTexts[static_cast<std::size_t>(k)]);
    case Words::Behaviour: return std::string(kBehaviourTexts[static_cast<std::size_t>(k)]);
    case Words::Style: return std::string(kStyleTexts[static_cast<std::size_t>(k)]);
    case Words::Life:
        if (c.life == LifeKind::Zombie) return std::string(kZombieLifeTexts[static_cast<std::size_t>(k)]);
        return std::to_string(c.life == LifeKind::OneBelow ? k - 1 : k);
    }
    return n;
}

// The entry that byte b (0..255) selects; -1 for none. Selectors show no byte.
constexpr int FieldEntryOfByte(const FieldRow& r, const FieldContext& c, int b) {
    if (b < 0 || b > 255) return -1;
    const int n = FieldEntryCount(r, c);
    auto inList = [n](int k) { return k < n ? k : -1; };
    switch (r.rule) {
    case FieldRule::Byte:
    case FieldRule::Step: return inList(b);
    case FieldRule::HighNibble: return inList(b >> 4);
    case FieldRule::LowNibble: return inList(b & 0x0F);
    case FieldRule::Behaviour: return BehaviourEntryOfByte(b);
    case FieldRule::Style:
        for (int k = 0; k < static_cast<int>(kStyleBytes.size()); ++k)
            if (kStyleBytes[static_cast<std::size_t>(k)] == b) return k;
        return -1;
    case FieldRule::Life:
        if (c.life == LifeKind::Zombie) return b == 0x00 ? 0 : b == 0xFF ? 1 : -1;
        return inList(b);
    case FieldRule::Selector: return -1;
    }
    return -1;
}

// The byte that choosing entry k writes over the byte `now`; for a nibble list, `partner` is the
// other list's entry. Nothing for no entry (typed text that names none) and for selectors. A
// nibble whose list has no entry keeps what the byte holds.
constexpr std::optional<std::uint8_t> FieldByteOfEntry(const FieldRow& r, const FieldContext& c, int k,
                                                       int partner, int now) {
    if (k < 0 || k >= FieldEntryCount(r, c)) return std::nullopt;
    auto byte = [](int v) { return std::optional<std::uint8_t>(static_cast<std::uint8_t>(v & 0xFF)); };
    switch (r.rule) {
    case FieldRule::Byte:
    case FieldRule::Step: return byte(k);
    case FieldRule::HighNibble: return byte(k * 16 + (partner >= 0 && partner < 16 ? partner : now & 0x0F));
    case FieldRule::LowNibble: return byte((partner >= 0 && partner < 16 ? partner : now >> 4) * 16 + k);
    case FieldRule::Behaviour: return kBehaviourBytes[static_cast<std::size_t>(k)];
    case FieldRule::Style: return kStyleBytes[static_cast<std::size_t>(k)];
    case FieldRule::Life:
        if (c.life == LifeKind::Zombie) return byte(k == 0 ? 0x00 : 0xFF);
        return byte(k);
    case FieldRule::Selector: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace enemies
