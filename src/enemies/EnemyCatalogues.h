#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "rom/EnemyNames.h"

// Where the game keeps its bosses, enemies, projectiles and presets, and the rules that turn their
// bytes into what the Enemies page shows. All offsets are file offsets. No Qt.
namespace enemies {

// --- bosses

// Eleven arrays of 33 bytes, one byte per boss slot (the 33rd byte of each belongs to no boss).
inline constexpr int kBossArraySize = 33;
inline constexpr int kBossDamagePalettes = 0x14F48;
inline constexpr int kBossDefeatPalettes = 0x14F69;
inline constexpr int kBossLives = 0x14F8A;
inline constexpr int kBossSpeeds = 0x14FAB;      // speed (high nibble), other movement (low)
inline constexpr int kBossAnimations = 0x14FCC;  // frame count (high nibble), timing (low)
inline constexpr int kBossYs = 0x1500E;
inline constexpr int kBossXs = 0x1502F;
inline constexpr int kBossCollisionYs = 0x15050;
inline constexpr int kBossCollisionXs = 0x15071;
inline constexpr int kBossBaseSprites = 0x15092;
// The bosses' frame lists share one stretch, one frame sprite code per animation frame.
inline constexpr int kBossFrameListsFirst = 0x150B2;
inline constexpr int kBossFrameListsLast = 0x150EC;
inline constexpr int kBossScoreCodes = 0x150EE;

// The boss projectile table: 20 entries in four parallel arrays.
inline constexpr int kBossProjectileCount = 20;
inline constexpr int kBossProjectileBehaviours = 0x15BFC;
inline constexpr int kBossProjectileCollisionYs = 0x15C10;
inline constexpr int kBossProjectileCollisionXs = 0x15C24;
inline constexpr int kBossProjectileAnimations = 0x15C38;  // 4 sprite numbers an entry
inline constexpr int kBossProjectileFrames = 4;

inline constexpr int kNone = -1;

// One entry of the boss list.
struct BossDescriptor {
    std::string_view text;
    int slot;
    int frameList;        // first byte of its frame list; kNone without one
    int frameListLength;  // kNone without a frame list
    int projectile;
    int projectile2;      // kNone but for the two bosses that throw two kinds
};

inline constexpr int kBossCount = 22;
inline constexpr int kZombieBoss = 12;  // the entry whose life is a choice of two
inline constexpr int kDeadBoss = 2;     // the entry with the note on its life

inline constexpr std::array<BossDescriptor, kBossCount> kBossCatalogue = {{
    {"Plant Boss", 0, 0x150B2, 4, 0, 1},
    {"Pumpkin Boss", 2, 0x150C2, 4, 3, kNone},
    {"Dead Boss", 1, 0x150B6, 12, 2, kNone},
    {"Medusa Boss", 4, kNone, kNone, 4, kNone},
    {"Fast Food Bosses (all 3 are the same)", 6, kNone, kNone, 2, kNone},
    {"Wishing Well Boss", 5, kNone, kNone, 5, kNone},
    {"Minotaur Boss", 10, 0x150CD, 2, 8, kNone},
    {"Phantom Boss", 9, 0x150CB, 2, 7, kNone},
    {"Spider Boss", 8, 0x150C9, 2, 6, kNone},
    {"Slowpoke Boss", 14, 0x150D7, 2, 13, kNone},
    {"Cat Boss", 12, 0x150CF, 6, 9, kNone},
    {"Punk Boss", 13, 0x150D5, 2, 10, kNone},
    {"Zombie Boss", 16, 0x150D9, 4, 11, kNone},
    {"Javelin Man Boss", 17, 0x150DD, 2, 14, kNone},
    {"Chameleon Man Boss", 20, 0x150DF, 2, 12, kNone},
    {"Royce", 24, 0x150E1, 4, 12, kNone},
    {"Grim Reaper Boss", 25, kNone, kNone, 15, kNone},
    {"Spider Boss (Round 7)", 26, 0x150E5, 2, 16, kNone},
    {"Dragon Boss", 28, 0x150E7, 1, 12, kNone},
    {"Meditating Boss", 30, 0x150EA, 2, 17, kNone},
    {"Pharaoh Boss", 29, 0x150E8, 2, 12, kNone},
    {"Final Boss", 31, 0x150EC, 1, 18, 19},
}};

// Indices of BossFieldOffsets.
enum BossField : int {
    kBossLife, kBossX, kBossY, kBossAnimation, kBossSpeed, kBossBaseSprite, kBossFrames, kBossDamage,
    kBossDefeat, kBossCollisionX, kBossCollisionY, kBossPoints, kBossProjectile, kBossProjectile2,
    kBossPXCollision, kBossPXCollision2, kBossPYCollision, kBossPYCollision2, kBossProjectileAnim,
    kBossProjectileAnim2, kBossFieldCount
};

// Stores where the fields of boss `d` lie. The second projectile's four offsets change only for a
// boss that has one; for the others they keep what they held (their controls are hidden then).
constexpr void StoreBossFieldOffsets(std::array<int, kBossFieldCount>& o, const BossDescriptor& d) {
    const int s = d.slot;
    o[kBossLife] = kBossLives + s;
    o[kBossX] = kBossXs + s;
    o[kBossY] = kBossYs + s;
    o[kBossAnimation] = kBossAnimations + s;
    o[kBossSpeed] = kBossSpeeds + s;
    o[kBossBaseSprite] = kBossBaseSprites + s;
    o[kBossFrames] = d.frameList;
    o[kBossDamage] = kBossDamagePalettes + s;
    o[kBossDefeat] = kBossDefeatPalettes + s;
    o[kBossCollisionX] = kBossCollisionXs + s;
    o[kBossCollisionY] = kBossCollisionYs + s;
    o[kBossPoints] = kBossScoreCodes + s;
    auto projectile = [&o](int j, int behaviour, int x, int y, int anim) {
        o[behaviour] = kBossProjectileBehaviours + j;
        o[x] = kBossProjectileCollisionXs + j;
        o[y] = kBossProjectileCollisionYs + j;
        o[anim] = kBossProjectileAnimations + kBossProjectileFrames * j;
    };
    projectile(d.projectile, kBossProjectile, kBossPXCollision, kBossPYCollision, kBossProjectileAnim);
    if (d.projectile2 != kNone)
        projectile(d.projectile2, kBossProjectile2, kBossPXCollision2, kBossPYCollision2, kBossProjectileAnim2);
}

// How the life list words a boss's life.
enum class LifeKind : std::uint8_t {
    Plain,     // "0".."255"
    OneBelow,  // "-1".."254": the game counts these bosses' life from one below the byte
    Zombie,    // "Kill in 1 hit" (0x00) or "Wait till music is over" (0xFF)
};

constexpr LifeKind LifeKindOf(int bossEntry) {
    if (bossEntry == kZombieBoss) return LifeKind::Zombie;
    if (bossEntry == 4 || bossEntry == 9) return LifeKind::OneBelow;  // fast food, Slowpoke
    return LifeKind::Plain;
}

// The behaviour of a boss projectile: "Normal", "Across Floor", "Hangs In Air".
inline constexpr std::array<std::uint8_t, 3> kBehaviourBytes = {0x01, 0x81, 0x00};
// Any byte but the two plain ones makes the projectile slide, so it shows as "Across Floor".
constexpr int BehaviourEntryOfByte(int b) {
    if (b < 0 || b > 255) return -1;
    return b == 0x01 ? 0 : b == 0x00 ? 2 : 1;
}

// A frame sprite code: sprite c for 0..64, then the sprites mirrored in X, in Y, in both.
inline std::string FrameCodeText(int c) {
    if (c <= 64) return "Sprite # " + std::to_string(c);
    if (c <= 128) return "Sprite # " + std::to_string(c - 64) + " X Mirrored";
    if (c <= 192) return "Sprite # " + std::to_string(c - 128) + " Y Mirrored";
    return "Sprite # " + std::to_string(c - 192) + " X/Y Mirrored";
}

// --- enemies

inline constexpr int kEnemyScoreCodes = 0x14641;
inline constexpr int kEnemyCollisions = 0x1467D;  // (Y, X) extents, two bytes a type
inline constexpr int kEnemyLives = 0x146C5;
inline constexpr int kEnemyFrameListsFirst = 0x14780;
inline constexpr int kEnemyFrameListsLast = 0x14A9C;
// The Head-Changer's second set of animation frames.
inline constexpr int kHeadChangerFrames = 0x1496C;
inline constexpr int kHeadChangerFrameCount = 16;
inline constexpr int kHeadChanger = 24;
inline constexpr int kFrameEnd = 0xFF;  // a frame byte that ends the animation early

struct EnemyDescriptor {
    int type;
    int frameList;
    int frameListLength;
    std::string_view text() const { return rom::EnemyNames[static_cast<std::size_t>(type)]; }
};

inline constexpr std::array<EnemyDescriptor, rom::EnemyTypeCount> kEnemyCatalogue = {{
    {0, 0x14780, 23}, {1, 0x14798, 23}, {2, 0x147B0, 16}, {3, 0x147C1, 16}, {4, 0x147D2, 16},
    {5, 0x147F4, 24}, {6, 0x1480D, 32}, {7, 0x1482E, 16}, {8, 0x1483F, 16}, {9, 0x14850, 16},
    {10, 0x14861, 16}, {11, 0x14872, 4}, {12, 0x14884, 16}, {13, 0x14877, 12}, {14, 0x14895, 16},
    {15, 0x148B7, 24}, {16, 0x148A6, 16}, {17, 0x148D0, 36}, {18, 0x148F5, 24}, {19, 0x1490E, 8},
    {20, 0x14917, 8}, {21, 0x14920, 16}, {22, 0x14931, 24}, {23, 0x1494A, 16}, {24, 0x1495B, 16},
    {25, 0x1497D, 16}, {26, 0x1498E, 16}, {27, 0x1499F, 16}, {28, 0x149B0, 16}, {29, 0x149C1, 32},
    {30, 0x149E2, 32}, {31, 0x14A03, 32}, {32, 0x14A24, 32}, {33, 0x14A45, 16}, {34, 0x14A58, 60},
    {35, 0x14A95, 8},
}};

// The projectile-firing enemies.
inline constexpr int kProjectileStyles = 0x16BF6;  // one byte every 3, by enemy type
inline constexpr int kProjectileFrameListsFirst = 0x16EA2;
inline constexpr int kProjectileFrameListsLast = 0x16F44;

struct ProjectileDescriptor {
    int type;  // the shooter
    int frameList;
    int frameListLength;
    constexpr int styleByte() const { return kProjectileStyles + 3 * type; }
    std::string_view text() const { return rom::EnemyNames[static_cast<std::size_t>(type)]; }
};

inline constexpr int kProjectileEnemyCount = 11;
inline constexpr std::array<ProjectileDescriptor, kProjectileEnemyCount> kProjectileCatalogue = {{
    {1, 0x16EA2, 18}, {4, 0x16EC6, 16}, {5, 0x16ED7, 8}, {13, 0x16EE9, 16}, {21, 0x16F1D, 16},
    {28, 0x16F03, 16}, {29, 0x16F14, 8}, {30, 0x16F14, 8}, {31, 0x16F14, 8}, {33, 0x16F2E, 16},
    {34, 0x16F3F, 6},
}};

// Indices of EnemyFieldOffsets.
enum EnemyField : int {
    kEnemyLife, kEnemyCollisionX, kEnemyCollisionY, kEnemyFrames, kEnemyPoints, kProjectileStyle,
    kProjectileFrames, kEnemyFieldCount
};

constexpr void StoreEnemyFieldOffsets(std::array<int, kEnemyFieldCount>& o, const EnemyDescriptor& e,
                                      const ProjectileDescriptor& p) {
    o[kEnemyLife] = kEnemyLives + e.type;
    o[kEnemyCollisionX] = kEnemyCollisions + 2 * e.type + 1;
    o[kEnemyCollisionY] = kEnemyCollisions + 2 * e.type;
    o[kEnemyFrames] = e.frameList;
    o[kEnemyPoints] = kEnemyScoreCodes + e.type;
    o[kProjectileStyle] = p.styleByte();
    o[kProjectileFrames] = p.frameList;
}

// "Arc", "Left/Right", "Down At 45 Degree Angle", "Zigzag Down", "Alternate Straight Down/Down At
// Angle", "Straight Down", "No Projectile", "Floating Clone Projectile".
inline constexpr std::array<std::uint8_t, 8> kStyleBytes = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x1E, 0x16};

// The two motion tables and the four shot angles right behind them.
inline constexpr int kArcMotionTable = 0x16F59;
inline constexpr int kArcMotionSteps = 108;
inline constexpr int kDownMotionTable = 0x16FC5;
inline constexpr int kDownMotionSteps = 126;
inline constexpr int kShotAngles = 0x17043;

// --- presets (records of rom/EnemyNames.h)

inline constexpr int kPresetRows = 16;
// The type list's entry of preset byte 0; -1 for a byte that names no enemy.
constexpr int PresetTypeEntry(int b0) { return b0 >= 1 && b0 <= rom::EnemyTypeCount ? b0 - 1 : -1; }
// Byte 1 from a row and an item; bits 3-2, which the page does not show, become 0.
constexpr int PresetPlace(int row, int item) { return row * 16 + item; }

}  // namespace enemies
