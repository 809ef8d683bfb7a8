#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "rom/RomImage.h"

namespace testing_support {

// A made-up image, never the game's:
// - CHR tile t of set k: plane 0 row r = TilePlane0(k, t, r), plane 1 row r = TilePlane1(k, t, r),
//   so every tile differs from every other;
// - palette set n, byte i = (7n + i) mod 64: 25 distinct NES colours per set;
// - every other byte of program data = low byte of (offset * 7 + offset / 256).
rom::RomImage MakeSyntheticRom();
std::uint8_t TilePlane0(int set, int tile, int row);
std::uint8_t TilePlane1(int set, int tile, int row);
std::uint8_t ProgramByte(int offset);

// Pixel value 0..3 of pixel (x, y) of a CHR tile, decoded independently of the editor.
int TilePixelValue(const rom::RomImage& image, int tileOffset, int x, int y);

// A file in a fresh temporary folder; removed with the folder at exit.
std::string TempPath(const std::string& name);
void WriteFile(const std::string& path, const rom::RomImage& bytes, std::size_t length);
rom::RomImage ReadFile(const std::string& path);

// The names a folder holds, to show what a save left there: a temporary file left behind shows
// whatever its name.
std::set<std::string> Names(const std::string& folder);

}  // namespace testing_support
