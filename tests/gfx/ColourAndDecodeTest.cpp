#include <gtest/gtest.h>

#include "gfx/NesColors.h"
#include "gfx/TileDecoder.h"
#include "support/SyntheticRom.h"

using gfx::EditorState;
using gfx::NesColorToColor;

TEST(NesColours, TableAndOutOfRange) {
    struct Case { int colour; ui::TColor screen; };
    // Every NES colour, then numbers outside the table: black, never the low six bits' colour.
    const Case cases[] = {
        {0x00, 0x7F7F7F}, {0x01, 0x8C1824}, {0x02, 0xB80028}, {0x03, 0xA01060}, {0x04, 0x782098}, {0x05, 0x3010B0},
        {0x06, 0x0030A0}, {0x07, 0x004078}, {0x08, 0x005848}, {0x09, 0x006838}, {0x0A, 0x386C00}, {0x0B, 0x406030},
        {0x0C, 0x805030}, {0x0D, 0x000000}, {0x0E, 0x000000}, {0x0F, 0x000000}, {0x10, 0xBCBCBC}, {0x11, 0xF86040},
        {0x12, 0xFF4040}, {0x13, 0xF04090}, {0x14, 0xC040D8}, {0x15, 0x6040D8}, {0x16, 0x0050E0}, {0x17, 0x0070C0},
        {0x18, 0x008888}, {0x19, 0x00A050}, {0x1A, 0x10A848}, {0x1B, 0x68A048}, {0x1C, 0xC09040}, {0x1D, 0x000000},
        {0x1E, 0x000000}, {0x1F, 0x000000}, {0x20, 0xFFFFFF}, {0x21, 0xFFA060}, {0x22, 0xFF8050}, {0x23, 0xFF70A0},
        {0x24, 0xFF60F0}, {0x25, 0xB060FF}, {0x26, 0x3078FF}, {0x27, 0x00A0FF}, {0x28, 0x20D0E8}, {0x29, 0x00E898},
        {0x2A, 0x40F070}, {0x2B, 0x90E070}, {0x2C, 0xE0D060}, {0x2D, 0x606060}, {0x2E, 0x000000}, {0x2F, 0x000000},
        {0x30, 0xFFFFFF}, {0x31, 0xFFD090}, {0x32, 0xFFB8A0}, {0x33, 0xFFB0C0}, {0x34, 0xFFB0E0}, {0x35, 0xE8B8FF},
        {0x36, 0xB8C8FF}, {0x37, 0xA0D8FF}, {0x38, 0x90F0FF}, {0x39, 0x80F0C8}, {0x3A, 0xA0F0A0}, {0x3B, 0xC8FFA0},
        {0x3C, 0xF0FFA0}, {0x3D, 0xA0A0A0}, {0x3E, 0x000000}, {0x3F, 0x000000},
        {0x40, 0x000000}, {0x41, 0x000000}, {255, 0x000000}, {-1, 0x000000},
    };
    for (const Case& c : cases) EXPECT_EQ(NesColorToColor(c.colour), c.screen) << c.colour;
}

TEST(ReadRomByte, HexTextRoundTripAndScratch) {
    struct Case { const char* text; int value; };
    const Case cases[] = {{"00", 0}, {"09", 9}, {"0A", 10}, {"A0", 160}, {"7F", 127}, {"FF", 255},
                          {"G1", 1}, {"1g", 16}, {"", 0}, {"a0", 0}};
    for (const Case& c : cases) EXPECT_EQ(gfx::HexTextToByte(c.text), c.value) << c.text;

    EditorState s;
    for (int v = 0; v < 256; ++v) {
        s.RomImage[0x1234] = static_cast<std::uint8_t>(v);
        ASSERT_EQ(s.ReadRomByte(0x1234), v);
    }
    s.RomImage[77] = 0x3C;
    s.ReadRomByte(77);
    EXPECT_EQ(s.HexByte, 0x3C);
    EXPECT_EQ(s.HexText, "3C");
    // Outside the image nothing is read.
    EXPECT_EQ(s.ReadRomByte(-1), -1);
    EXPECT_EQ(s.ReadRomByte(rom::RomSize), -1);
    EXPECT_FALSE(s.WriteRomByte(rom::RomSize, 1));
}

namespace {

// A palette set at 0x1B0F7 whose byte i is NES colour i + 0x11, so that each byte has a colour of
// its own, and a tile at 0x20010 whose pixels are given per row.
struct DecodeFixture : ::testing::Test {
    EditorState s;
    static constexpr int kPal = 0x1B0F7;
    static constexpr int kTile = 0x20010;
    void SetUp() override {
        for (int i = 0; i < 25; ++i) s.RomImage[kPal + i] = static_cast<std::uint8_t>(0x11 + i);
        s.PaletteSetOffset = kPal;
    }
    ui::TColor ColourOfByte(int i) const { return NesColorToColor(0x11 + i); }
    void Tile(std::initializer_list<std::pair<int, int>> bytes) {
        for (int i = 0; i < 16; ++i) s.RomImage[kTile + i] = 0;
        for (auto [i, v] : bytes) s.RomImage[kTile + i] = static_cast<std::uint8_t>(v);
    }
};

}  // namespace

TEST_F(DecodeFixture, OrientationAndFlips) {
    Tile({{0, 0x80}});  // only the top-left pixel has value 1
    s.EditMode = 1;
    struct Case { int h, v, x, y; };
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 7, 0}, {0, 1, 0, 7}, {1, 1, 7, 7}};
    for (const Case& c : cases) {
        s.FlipHorizontal = static_cast<std::uint8_t>(c.h);
        s.FlipVertical = static_cast<std::uint8_t>(c.v);
        ui::TBitmap& b = gfx::DecodeChrTile(s, kTile);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                ASSERT_EQ(b.Pixel(x, y), (x == c.x && y == c.y) ? ColourOfByte(1) : ColourOfByte(0))
                    << "flip " << c.h << c.v << " at " << x << "," << y;
    }
}

TEST_F(DecodeFixture, PlaneOneIsTheHighBit) {
    Tile({{8, 0x01}});  // only pixel (7, 0) has value 2
    s.EditMode = 1;
    ui::TBitmap& b = gfx::DecodeChrTile(s, kTile);
    EXPECT_EQ(b.Pixel(7, 0), ColourOfByte(2));
    EXPECT_EQ(b.Pixel(6, 0), ColourOfByte(0));
}

// Which palette-set byte colours pixel values 0..3 in each mode and drawing state.
TEST_F(DecodeFixture, PaletteBytesPerMode) {
    struct Case {
        int mode, preview, override_, levelView, sprite;
        int bytes[4];  // -1: clMaroon
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, {0, 1, 2, 3}},
        {1, 2, 0, 0, 0, {0, 7, 8, 9}},
        {3, 3, 0, 0, 0, {0, 10, 11, 12}},
        {9, 1, 0, 0, 0, {0, 4, 5, 6}},
        {10, 1, 0, 0, 0, {0, 4, 5, 6}},
        {2, 1, 3, 1, 0, {0, 10, 11, 12}},  // level view takes the quadrant's sub-palette
        {2, 1, 3, 0, 0, {0, 4, 5, 6}},     // column picker takes the preview palette
        {6, 0, 0, 0, 0, {-1, 13, 14, 15}},
        {6, 0, 7, 0, 1, {-1, 22, 23, 24}},
        {-1, 2, 0, 0, 0, {0, 7, 8, 9}},    // no page: stays within the set
        {4, 0, 0, 0, 0, {0, 1, 2, 3}},
    };
    // Tile rows: row r has pixel value (x mod 4) in column x.
    Tile({{0, 0x55}, {8, 0x33}});
    for (const Case& c : cases) {
        s.EditMode = c.mode;
        s.PreviewPalette = c.preview;
        s.PaletteOverride = c.override_;
        s.DrawingLevelView = static_cast<std::uint8_t>(c.levelView);
        s.DrawingSprite = static_cast<std::uint8_t>(c.sprite);
        ui::TBitmap& b = gfx::DecodeChrTile(s, kTile);
        for (int v = 0; v < 4; ++v) {
            // Row 0 bytes 0x55 / 0x33: columns 0..3 give values 0,1,2,3? bit7..4 of 0x55 = 0,1,0,1;
            // of 0x33 = 0,0,1,1 -> values 0, 1, 2, 3.
            const ui::TColor want = c.bytes[v] < 0 ? ui::clMaroon : ColourOfByte(c.bytes[v]);
            EXPECT_EQ(b.Pixel(v, 0), want) << "mode " << c.mode << " value " << v;
        }
    }
}

// Decoding leaves the last byte read where reading each byte in turn leaves it: the last colour of
// the palette, or the tile's last byte when the palette lies outside the image.
TEST_F(DecodeFixture, TheLastByteReadStaysAsReadingByteByByteLeavesIt) {
    Tile({{15, 0xA7}});
    s.EditMode = 1;
    struct Case { int palette, byte; };
    for (const Case& c : {Case{kPal, 0x11 + 3}, Case{rom::RomSize, 0xA7}}) {
        s.PaletteSetOffset = c.palette;
        s.HexByte = 0x5A;
        gfx::DecodeChrTile(s, kTile);
        EXPECT_EQ(s.HexByte, c.byte) << c.palette;
        EXPECT_EQ(gfx::HexTextToByte(s.HexText), c.byte) << c.palette;
    }
}

TEST_F(DecodeFixture, SizeOutOfRangeAndBadColours) {
    s.EditMode = 1;
    s.TileBitmap.SetSize(32, 32);
    EXPECT_EQ(&gfx::DecodeChrTile(s, kTile), &s.TileBitmap);
    EXPECT_EQ(s.TileBitmap.Width(), 8);
    EXPECT_EQ(s.TileBitmap.Height(), 8);

    // A tile reaching past the image draws the one fixed colour.
    for (int offset : {-16, -1, rom::RomSize - 15, rom::RomSize}) {
        ui::TBitmap& b = gfx::DecodeChrTile(s, offset);
        EXPECT_EQ(b.Pixel(0, 0), gfx::kUnreadableColor) << offset;
        EXPECT_EQ(b.Pixel(7, 7), gfx::kUnreadableColor) << offset;
    }
    // The last tile of the last set reads the last 16 bytes of the file.
    EXPECT_EQ(gfx::DecodeChrTile(s, rom::RomSize - 16).Pixel(0, 0), ColourOfByte(0));

    // A palette byte of 0x40 or more gives black.
    Tile({{0, 0xFF}, {8, 0xFF}});
    s.RomImage[kPal + 3] = 0x40;
    EXPECT_EQ(gfx::DecodeChrTile(s, kTile).Pixel(3, 0), ui::clBlack);
}

TEST(DecodeSynthetic, EveryPixelOfSomeTiles) {
    EditorState s;
    s.RomImage = testing_support::MakeSyntheticRom();
    s.EditMode = 1;
    s.PaletteSetOffset = 0x1B0F7;
    for (int tileOffset : {0x20010, 0x20010 + 16 * 90, 0x3F010 + 16 * 255}) {
        ui::TBitmap& b = gfx::DecodeChrTile(s, tileOffset);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const int v = testing_support::TilePixelValue(s.RomImage, tileOffset, x, y);
                const int byte = v == 0 ? 0 : v;
                ASSERT_EQ(b.Pixel(x, y), NesColorToColor(s.RomImage[0x1B0F7 + byte]));
            }
    }
}
