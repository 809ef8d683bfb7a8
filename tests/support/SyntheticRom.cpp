/*
 * Builds a ROM image from small formulas, so that a test can compute the byte expected at an
 * offset instead of storing it. The tile functions serve both the builder and the tests, while the
 * pixel decoder reads an image's bytes directly. The file helpers carry images to and from disk,
 * in one temporary folder per run.
 */
#include "SyntheticRom.h"
#include "Wait.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace testing_support {

std::uint8_t TilePlane0(int set, int tile, int row) {
    return static_cast<std::uint8_t>(tile * 5 + row * 29 + set * 11 + (row == 0 ? 0x80 : 0));
}
std::uint8_t TilePlane1(int set, int tile, int row) {
    return static_cast<std::uint8_t>(tile * 3 + row * 17 + set * 53 + tile / 7);
}
// The offset / 256 term keeps 256-byte pages from repeating: offset 0 gives 0, offset 256 gives
// 1793, which wraps to 1.
std::uint8_t ProgramByte(int offset) { return static_cast<std::uint8_t>(offset * 7 + offset / 256); }

rom::RomImage MakeSyntheticRom() {
    rom::RomImage image(rom::RomSize);
    for (int i = 0; i < rom::ChrDataOffset; ++i) image[static_cast<std::size_t>(i)] = ProgramByte(i);
    // Overwrites the fill above, so ProgramByte does not predict offsets 0 to 15; the four
    // characters repeat four times.
    for (int i = 0; i < 16; ++i) image[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>("NES\x1a"[i % 4]);
    for (int n = 0; n < rom::PaletteSetCount; ++n)
        for (int i = 0; i < rom::PaletteSetSize; ++i)
            image[static_cast<std::size_t>(rom::PaletteSetTableOffset + 25 * n + i)] =
                static_cast<std::uint8_t>((7 * n + i) % 64);
    for (int set = 0; set < 32; ++set)
        for (int tile = 0; tile < 256; ++tile)
            for (int row = 0; row < 8; ++row) {
                // A tile takes 16 bytes, plane 0 then plane 1: set 1, tile 2, row 3 lies 4096 + 32
                // + 3 = 4131 past ChrDataOffset, its plane 1 byte at 4139.
                const std::size_t at = static_cast<std::size_t>(rom::ChrDataOffset + set * 0x1000 + tile * 16 + row);
                image[at] = TilePlane0(set, tile, row);
                image[at + 8] = TilePlane1(set, tile, row);
            }
    return image;
}

int TilePixelValue(const rom::RomImage& image, int tileOffset, int x, int y) {
    // Bit 7 is the leftmost pixel, so x must be 0 to 7.
    const int bit = 7 - x;
    const int p0 = (image[static_cast<std::size_t>(tileOffset + y)] >> bit) & 1;
    const int p1 = (image[static_cast<std::size_t>(tileOffset + 8 + y)] >> bit) & 1;
    return p0 + 2 * p1;
}

std::string TempPath(const std::string& name) {
    static const std::filesystem::path dir = [] {
        char pattern[] = "/tmp/drovnik-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (!made) std::abort();  // never fall back to a shared folder, which the clean-up would empty
        RemoveIfEndedByTheWatch(made);
        return std::filesystem::path(made);
    }();
    // Constructed after `dir`, hence destroyed before it, so the path is still valid here.
    static struct Cleanup {
        ~Cleanup() {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    } cleanup;
    return (dir / name).string();
}

void WriteFile(const std::string& path, const rom::RomImage& bytes, std::size_t length) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::size_t written = 0;
    while (written < length) {
        // A length beyond the image repeats it from its start: 100 bytes written to length 250 go
        // out as 100, 100 and 50.
        const std::size_t chunk = std::min(bytes.size(), length - written);
        std::fwrite(bytes.data(), 1, chunk, f);
        written += chunk;
    }
    std::fclose(f);
}

rom::RomImage ReadFile(const std::string& path) {
    rom::RomImage out;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A file that cannot be opened reads as empty.
    if (!f) return out;
    unsigned char buf[65536];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

std::set<std::string> Names(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace testing_support
