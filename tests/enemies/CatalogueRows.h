/*
 * Constant tables of bosses, enemies and enemy projectiles, with no logic of their own. Tests walk
 * the rows, choose the entry by its text or number, and compute the byte an edit must reach from
 * the row's slot, type or frame range. Offsets are absolute positions in the game image, and both
 * ends of a frame range belong to it, so the length is last - first + 1.
 */
#pragma once

// The boss, enemy and projectile lists of the Enemies page written out on their own, entry by
// entry as the game keeps them, so that a slip in the page's catalogues (two rows swapped, a
// slot, a frame list or a projectile entry off) shows as a difference. Tests that write through
// the page take their expected offsets from here, never from the catalogue under test.
namespace enemies_test {

// Negative, so it cannot be mistaken for an offset, a length or a projectile entry, the smallest
// of which is 0.
inline constexpr int kNoList = -1;

struct BossRow {
    const char* text;  // entry of "Boss:"
    // Index into the per-boss byte arrays. It is not the row's position: the Pumpkin Boss comes
    // second but has slot 2, and the Dead Boss comes third with slot 1. Slots also have gaps, such
    // as 3 and 7.
    int slot;
    // Equals 0x150EE + slot, for example 0x150EE + 25 = 0x15107 for the Grim Reaper. It is spelled
    // out in full so that it also checks the slot.
    int scoreAt;       // its points byte
    int frameFirst, frameLast, frameLength;  // kNoList without a frame list
    // Index into the projectile arrays, separate from the slot. Several bosses may name the same
    // entry and then share its bytes.
    int projectile, projectile2;             // projectile2 kNoList for a boss with one kind
};

// Frame ranges do not overlap, so a frame edit touches one boss only. Projectile entries can be
// shared: 2 serves two bosses and 12 serves four.
inline constexpr BossRow kBossRows[] = {
    {"Plant Boss", 0, 0x150EE, 0x150B2, 0x150B5, 4, 0, 1},
    {"Pumpkin Boss", 2, 0x150F0, 0x150C2, 0x150C5, 4, 3, kNoList},
    {"Dead Boss", 1, 0x150EF, 0x150B6, 0x150C1, 12, 2, kNoList},
    {"Medusa Boss", 4, 0x150F2, kNoList, kNoList, kNoList, 4, kNoList},
    {"Fast Food Bosses (all 3 are the same)", 6, 0x150F4, kNoList, kNoList, kNoList, 2, kNoList},
    {"Wishing Well Boss", 5, 0x150F3, kNoList, kNoList, kNoList, 5, kNoList},
    {"Minotaur Boss", 10, 0x150F8, 0x150CD, 0x150CE, 2, 8, kNoList},
    {"Phantom Boss", 9, 0x150F7, 0x150CB, 0x150CC, 2, 7, kNoList},
    {"Spider Boss", 8, 0x150F6, 0x150C9, 0x150CA, 2, 6, kNoList},
    {"Slowpoke Boss", 14, 0x150FC, 0x150D7, 0x150D8, 2, 13, kNoList},
    {"Cat Boss", 12, 0x150FA, 0x150CF, 0x150D4, 6, 9, kNoList},
    {"Punk Boss", 13, 0x150FB, 0x150D5, 0x150D6, 2, 10, kNoList},
    {"Zombie Boss", 16, 0x150FE, 0x150D9, 0x150DC, 4, 11, kNoList},
    {"Javelin Man Boss", 17, 0x150FF, 0x150DD, 0x150DE, 2, 14, kNoList},
    {"Chameleon Man Boss", 20, 0x15102, 0x150DF, 0x150E0, 2, 12, kNoList},
    {"Royce", 24, 0x15106, 0x150E1, 0x150E4, 4, 12, kNoList},
    {"Grim Reaper Boss", 25, 0x15107, kNoList, kNoList, kNoList, 15, kNoList},
    {"Spider Boss (Round 7)", 26, 0x15108, 0x150E5, 0x150E6, 2, 16, kNoList},
    {"Dragon Boss", 28, 0x1510A, 0x150E7, 0x150E7, 1, 12, kNoList},
    {"Meditating Boss", 30, 0x1510C, 0x150EA, 0x150EB, 2, 17, kNoList},
    {"Pharaoh Boss", 29, 0x1510B, 0x150E8, 0x150E9, 2, 12, kNoList},
    {"Final Boss", 31, 0x1510D, 0x150EC, 0x150EC, 1, 18, 19},
};

struct EnemyRow {
    // Also the row's position in this table and the index into the per-enemy arrays, so rows must
    // stay in ascending order without gaps.
    int type;          // entry of "Enemy:"
    const char* text;
    int frameFirst, frameLast, frameLength;
};

// Frame ranges do not follow the type order everywhere: type 13 starts at 0x14877, before type 12
// at 0x14884. The ranges run from 4 to 60 frames and do not overlap, so a start cannot be worked
// out from the type alone.
inline constexpr EnemyRow kEnemyRows[] = {
    {0, "Human-Headed Dog (Round 1)", 0x14780, 0x14796, 23},
    {1, "Possessed Student (Round 1)", 0x14798, 0x147AE, 23},
    {2, "Dangling Legs (Round 1)", 0x147B0, 0x147BF, 16},
    {3, "Walking Eyeball (Round 1)", 0x147C1, 0x147D0, 16},
    {4, "Alligator (Round 2)", 0x147D2, 0x147E1, 16},
    {5, "Pod (Round 2)", 0x147F4, 0x1480B, 24},
    {6, "Puke Mouth (Round 2)", 0x1480D, 0x1482C, 32},
    {7, "Fish Person (Round 2)", 0x1482E, 0x1483D, 16},
    {8, "Floating Bat Ghost (Round 3)", 0x1483F, 0x1484E, 16},
    {9, "Umbrella (Round 3)", 0x14850, 0x1485F, 16},
    {10, "Skeleton (Round 3)", 0x14861, 0x14870, 16},
    {11, "Stalagtite (Round 3)", 0x14872, 0x14875, 4},
    {12, "Snake (Round 4)", 0x14884, 0x14893, 16},
    {13, "Walking Scorpion (Round 4)", 0x14877, 0x14882, 12},
    {14, "Crocodile(Round 4)", 0x14895, 0x148A4, 16},
    {15, "? (Round ?)", 0x148B7, 0x148CE, 24},
    {16, "Shark (Round 5)", 0x148A6, 0x148B5, 16},
    {17, "Sea Serpent (Round 5)", 0x148D0, 0x148F3, 36},
    {18, "Dead Fish (Round 5)", 0x148F5, 0x1490C, 24},
    {19, "Table (Round 6)", 0x1490E, 0x14915, 8},
    {20, "Chair (Round 6)", 0x14917, 0x1491E, 8},
    {21, "Rain (Round 6)", 0x14920, 0x1492F, 16},
    {22, "Pants (Round 6)", 0x14931, 0x14948, 24},
    {23, "Spectre (Round 7)", 0x1494A, 0x14959, 16},
    {24, "Head-Changer (Round 7)", 0x1495B, 0x1496A, 16},
    {25, "Fencer (Round 7)", 0x1497D, 0x1498C, 16},
    {26, "Imp (Round 7)", 0x1498E, 0x1499D, 16},
    {27, "Firecracker (Round 8)", 0x1499F, 0x149AE, 16},
    {28, "Witch (Round 8)", 0x149B0, 0x149BF, 16},
    {29, "Constellation(A) (Round 8)", 0x149C1, 0x149E0, 32},
    {30, "Constellation(B) (Round 8)", 0x149E2, 0x14A01, 32},
    {31, "Constellation(C) (Round 8)", 0x14A03, 0x14A22, 32},
    {32, "Teleporting Skeleton (Round 3)", 0x14A24, 0x14A43, 32},
    {33, "Stationary Scorpion (Round 4)", 0x14A45, 0x14A54, 16},
    {34, "Drip (Round 2)", 0x14A58, 0x14A93, 60},
    {35, "Moving Block (Round 4)", 0x14A95, 0x14A9C, 8},
};

struct ProjectileRow {
    const char* text;  // entry of "Enemy With Projectile:"
    int type;
    // Style bytes lie three apart by enemy type, at 0x16BF6 + 3 * type: type 4 gives 0x16BF6 + 12
    // = 0x16C02.
    int styleAt;
    int frameFirst, frameLast, frameLength;
};

// The three constellations have a style byte each but one common frame range, so a sprite changed
// for one changes for all three.
inline constexpr ProjectileRow kProjectileRows[] = {
    {"Possessed Student (Round 1)", 1, 0x16BF9, 0x16EA2, 0x16EB3, 18},
    {"Alligator (Round 2)", 4, 0x16C02, 0x16EC6, 0x16ED5, 16},
    {"Pod (Round 2)", 5, 0x16C05, 0x16ED7, 0x16EDE, 8},
    {"Walking Scorpion (Round 4)", 13, 0x16C1D, 0x16EE9, 0x16EF8, 16},
    {"Rain (Round 6)", 21, 0x16C35, 0x16F1D, 0x16F2C, 16},
    {"Witch (Round 8)", 28, 0x16C4A, 0x16F03, 0x16F12, 16},
    {"Constellation(A) (Round 8)", 29, 0x16C4D, 0x16F14, 0x16F1B, 8},
    {"Constellation(B) (Round 8)", 30, 0x16C50, 0x16F14, 0x16F1B, 8},
    {"Constellation(C) (Round 8)", 31, 0x16C53, 0x16F14, 0x16F1B, 8},
    {"Stationary Scorpion (Round 4)", 33, 0x16C59, 0x16F2E, 0x16F3D, 16},
    {"Drip (Round 2)", 34, 0x16C5C, 0x16F3F, 0x16F44, 6},
};

}  // namespace enemies_test
