#pragma once
#include <array>

#include "RomImage.h"

// The game's 24 sprite sheets and where their sprite pointers lead. Shared by the sprite
// workshop and the Enemies page; no Qt.
namespace rom {

// One group of sprites: its pointer table, CHR set, palette set and how many records it may hold.
struct SpriteSheet {
    const char* name;         // the sheet's entry in the workshop's list, blanks kept
    int chrSet;               // 0..31, set k at 0x20010 + 0x1000 k
    int paletteSet;           // 0..64, set k at 0x1AEEA + 25 k
    int pointerTableOffset;   // 2 bytes a sprite, low byte first
    int spriteCount;
    int tileBudget;           // the most records (sprites' and trailing parts' together)
    int bank;                 // the program bank that holds the sheet's sprites

    constexpr int tileSetOffset() const { return ChrDataOffset + ChrSetSize * chrSet; }
    constexpr int paletteSetOffset() const { return PaletteSetTableOffset + PaletteSetSize * paletteSet; }
};

inline constexpr int SpriteSheetCount = 24;

inline constexpr std::array<SpriteSheet, SpriteSheetCount> SpriteSheetTable = {{
    {"Main Character & Related Sprites", 0, 21, 0xC034, 49, 230, 3},
    {"Title Screen", 30, 18, 0xC096, 11, 198, 3},
    {"Round 1 & Round 1 Rooms", 0, 21, 0xC7DA, 18, 164, 3},
    {"Round 1 Rooms Flies", 16, 1, 0xC802, 2, 2, 3},
    {"Round 1 Rooms Pumpkin", 18, 22, 0xC806, 2, 30, 3},
    {"Round 1 Rooms more", 18, 22, 0xC80A, 13, 13, 3},
    {"Round 1 Rooms Pumpkin more", 18, 22, 0xC824, 2, 18, 3},
    {"Round 2", 2, 2, 0xCC1C, 12, 67, 3},
    {"Round 2 Rooms", 2, 2, 0xCC38, 12, 77, 3},
    {"Round 3 ", 4, 4, 0xCEC0, 12, 170, 3},
    {"Round 3 Rooms", 20, 5, 0xCEDC, 9, 54, 3},
    {"Round 4 ", 6, 6, 0xD298, 11, 65, 3},
    {"Round 4 Rooms", 22, 7, 0xD2B4, 19, 217, 3},
    {"Round 5", 8, 8, 0xD760, 11, 125, 3},
    {"Round 5 Rooms", 24, 9, 0xD77E, 17, 176, 3},
    {"Round 6", 10, 10, 0xDC8C, 4, 32, 3},
    {"Round 6 more", 10, 10, 0xDC96, 4, 28, 3},
    {"Round 6 Rooms", 6, 11, 0xDCA8, 2, 22, 3},
    {"Round 7", 12, 12, 0xDE08, 10, 80, 3},
    {"Round 7 Rooms", 26, 11, 0xDE24, 7, 110, 3},
    {"Round 8", 14, 14, 0xE154, 12, 97, 3},
    {"Round 8 Rooms", 28, 15, 0xE170, 15, 174, 3},
    {"Intro-Ending", 25, 19, 0x11F2F, 30, 397, 4},
    {"Ending", 23, 19, 0x11F6B, 17, 292, 4},
}};

// The file offsets a program bank spans: [BankStart, BankEnd).
constexpr int BankStart(int bank) { return 0x10 + 0x4000 * bank; }
constexpr int BankEnd(int bank) { return BankStart(bank + 1); }

// A sprite pointer is a CPU address in 0x8000..0xBFFF of the sheet's bank: bank 3 adds 0x4010
// to reach the file offset, bank 4 adds 0x8010. Values outside that range are turned the same
// way (they lead outside the bank, never outside the image: 0xFFFF + 0x8010 < RomSize).
constexpr int SpritePointerTarget(int value, int bank) { return CpuToFileOffset(value, bank); }
constexpr int SpritePointerValue(int fileOffset, int bank) { return fileOffset - BankStart(bank) + 0x8000; }
// Pointers are 16 bits: a step past either end wraps round.
constexpr int StepPointer(int value, int delta) { return (value + delta) & 0xFFFF; }

// Places between the bank-3 pointer tables that repeat entries of other tables; whenever an
// entry moves, its repeats are written with it.
struct PointerMirror {
    int entry;                   // file offset of the table entry
    std::array<int, 7> places;   // file offsets of its repeats (0 ends the list)
};

inline constexpr std::array<PointerMirror, 13> PointerMirrorSlots = {{
    {0xC7F2, {0xCC34, 0xCED8, 0xD2B0, 0xD778, 0xDCA4, 0xDE20, 0xE16C}},
    {0xC7F4, {0xCC36, 0xCEDA, 0xD2B2, 0xD77A, 0xDCA6, 0xDE22, 0xE16E}},
    {0xC7FC, {0xC7FE, 0xC800}},
    {0xCEDC, {0xDE32}},
    {0xCEDE, {0xDE34}},
    {0xCEE0, {0xDE36}},
    {0xCEE2, {0xDE38}},
    {0xD298, {0xD2AE}},
    {0xD76A, {0xD776, 0xD77C}},
    {0xDC92, {0xDC94}},
    {0xDC9C, {0xDC9E, 0xDCA0, 0xDCA2}},
    {0xDE08, {0xDE1C}},
    {0xDE0A, {0xDE1E}},
}};

}  // namespace rom
