/*
 * Builds the synthetic image the level page tests run on and checks drawn pictures pixel by pixel
 * against that image. The two mismatch counters turn a level position or a picker column into a
 * column offset and a sub-palette rule, then share one template that walks the blocks, tiles and
 * pixels. Expected colours are worked out here from the image bytes, so a drawing error cannot
 * hide in both sides. The editor fixture loads the generated image on construction, so tests can
 * open pages at once.
 */
#include "LevelFixtures.h"

#include "app/MenuTable.h"
#include "gfx/EditorState.h"
#include "gfx/NesColors.h"
#include "rom/AreaTable.h"
#include "rom/DoorTable.h"
#include "support/SyntheticRom.h"

namespace level_fixtures {

namespace {

int Byte(const rom::RomImage& image, int offset) { return image[static_cast<std::size_t>(offset)]; }

// Reads a byte as two's complement: 0x7F stays 127, 0x80 becomes -128 and 0xFF becomes -1.
int Signed(int v) { return v >= 128 ? v - 256 : v; }

int BlockCountOf(const rom::Level& l) {
    for (const rom::Area& a : rom::Areas)
        if (a.columnTableOffset() == l.columnTableOffset()) return a.blockCount;
    return 17;
}

// The colour of pixel (sx, sy) of tile q of block `number`, in sub-palette `sub`.
ui::TColor TileColour(const rom::RomImage& image, const rom::Level& l, int number, int q, int sx, int sy, int sub) {
    if (number >= 135) return gfx::kUnreadableColor;
    const int tile = Byte(image, l.blockTableOffset() + 4 * number + q);
    const int v = testing_support::TilePixelValue(image, l.tileSetOffset() + 16 * tile, sx, sy);
    // Pixel value 0 takes the palette set's first byte whatever the sub-palette; value 1 in
    // sub-palette 2 reads byte 7.
    return gfx::NesColorToColor(Byte(image, l.paletteSetOffset() + (v == 0 ? 0 : 3 * sub + v)));
}

// Compares the 96 tiles of a column drawn with `pitch`-pixel blocks; `sub(block)` gives the
// sub-palette of a block, or -1 when the whole block is unreadable.
template <class SubOf>
int ColumnMismatches(const ui::TBitmap& picture, const rom::RomImage& image, const rom::Level& l, int columnOffset,
                     int pitch, SubOf sub) {
    // A 32-pixel block has 16-pixel tiles of which 15 x 15 are compared; the last row and column
    // of each tile are left out.
    const int tile = pitch / 2, painted = tile - 1;
    int wrong = 0;
    for (int block = 0; block < 24; ++block) {
        const bool readable = columnOffset >= 0 && rom::InImage(columnOffset + block);
        // 999 stands for an unreadable byte and falls under the same limit as block numbers from
        // 135 up.
        const int number = readable ? Byte(image, columnOffset + block) : 999;
        const int s = sub(block);
        // Blocks 0 to 11 fill the left half downwards, 12 to 23 the right; block 13 at pitch 32
        // starts at (32, 32).
        const int x0 = pitch * (block / 12), y0 = pitch * (block % 12);
        for (int q = 0; q < 4; ++q)
            for (int y = 0; y < painted; ++y)
                for (int x = 0; x < painted; ++x) {
                    const ui::TColor want = s < 0 || number >= 135
                                                ? gfx::kUnreadableColor
                                                : TileColour(image, l, number, q, x * 8 / painted, y * 8 / painted, s);
                    if (picture.Pixel(x0 + tile * (q % 2) + x, y0 + tile * (q / 2) + y) != want) ++wrong;
                }
    }
    return wrong;
}

}  // namespace

std::string LevelItem(int item) {
    int n = 0;
    // The count advances only on level entries, because the kind is tested first.
    for (const app::MenuEntry& e : app::MenuEntries)
        if (e.kind == app::PageKind::Level && n++ == item) return e.name;
    return "";
}

int LevelRow(const std::string& itemName) {
    for (int i = 0; i < rom::LevelCount; ++i)
        if (LevelItem(i) == itemName) return i;
    ADD_FAILURE() << "no level item " << itemName;
    // Row 0 keeps the caller's table index valid after the failure is recorded.
    return 0;
}

rom::RomImage LevelImage() {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    for (const rom::Level& l : rom::Levels) {
        const int blocks = BlockCountOf(l);
        for (int i = 0; i < 24 * l.columnCount(); ++i)
            image[static_cast<std::size_t>(l.columnTableOffset() + i)] = static_cast<std::uint8_t>((i * 7 + l.areaCode) % blocks);
        // A round shows 8 positions and scrolls by up to 240 bytes, or 120 positions, hence 128.
        const int positions = l.isRound() ? 128 : 8;
        for (int p = 0; p < positions; ++p) {
            image[static_cast<std::size_t>(l.levelDataOffset() + 2 * p)] = static_cast<std::uint8_t>((p * 5 + 3) % l.columnCount());
            image[static_cast<std::size_t>(l.levelDataOffset() + 2 * p + 1)] =
                static_cast<std::uint8_t>((p * 3 + 1) % l.attributeSetCount());
        }
    }
    for (const rom::DoorList& d : rom::DoorLists)
        for (int k = 0; k < d.doorCount; ++k) {
            // Cycles through 1 to 11: the eleventh door gets 11, the twelfth 1 again.
            image[static_cast<std::size_t>(d.positionTableOffset + 2 * k)] = static_cast<std::uint8_t>(1 + k % 11);
            image[static_cast<std::size_t>(d.positionTableOffset + 2 * k + 1)] = static_cast<std::uint8_t>(3 * k + 1);
        }
    return image;
}

int LevelImageMismatches(const ui::TBitmap& picture, const rom::RomImage& image, const rom::Level& l,
                         int positionOffset) {
    const int columnOffset = l.columnTableOffset() + 24 * Signed(Byte(image, positionOffset));
    const int setOffset = l.attributeTableOffset() + 6 * Signed(Byte(image, positionOffset + 1));
    return ColumnMismatches(picture, image, l, columnOffset, 32, [&](int block) {
        const int at = setOffset + (block % 12) / 2;
        if (!rom::InImage(at)) return -1;
        // Picks the two-bit field by row parity and half: block 13 is odd and right, so field 3,
        // and 0xE4 gives sub-palette 3.
        const int q = ((block % 12) % 2 == 1 ? 2 : 0) + (block >= 12 ? 1 : 0);
        return (Byte(image, at) >> (2 * q)) & 3;
    });
}

int PickerColumnMismatches(const ui::TBitmap& picture, const rom::RomImage& image, const rom::Level& l,
                           int columnOffset, int preview) {
    return ColumnMismatches(picture, image, l, columnOffset, 16, [&](int) { return preview; });
}

long FirstDifference(const rom::RomImage& a, const rom::RomImage& b) {
    // Images of unequal size report offset 0, so they never pass as equal.
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

int Differences(const rom::RomImage& a, const rom::RomImage& b) {
    int n = 0;
    // Only the common length is compared; extra bytes in the longer image are not counted.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
}

LevelEditor::LevelEditor() { ed.LoadImage(LevelImage()); }

std::string LevelEditor::Caption(const std::string& name) { return ed.Control<ui::TPanel>(name)->Caption(); }

int LevelEditor::VisiblePickers() {
    int n = 0;
    for (int k = 0; k < 102; ++k) {
        char name[16];
        // Pads to at least two digits, giving Column05 but Column100.
        std::snprintf(name, sizeof name, "Column%02d", k);
        n += ui::Visible(ed.Control(name));
    }
    return n;
}

}  // namespace level_fixtures
