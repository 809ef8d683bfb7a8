/*
 * Works out what the column tests expect from the image bytes and a Look, so drawn pictures can be
 * compared pixel by pixel. A block number becomes the offset of a four-byte record, each record
 * byte names a 16-byte tile, and each tile pixel becomes a colour through the palette set. The
 * mismatch functions return a count of wrong pixels, so zero means a match.
 */
#include "ColumnFixtures.h"

#include <QEvent>
#include <QWidget>

#include "gfx/EditorState.h"
#include "gfx/NesColors.h"
#include "support/SyntheticRom.h"

namespace column_fixtures {

// In each row the column table starts right after the block records: 0x10 + 4 * 48 = 0xD0 for
// Round13. Rows are looked up by item because area code 32 stands in two of them.
const std::array<AreaRow, 16> kAreas = {{
    {"Round13", 15, 0x10, 48, 0xD0, 98, 0x37010, 0x1B0F7},
    {"Round1Rooms2", 16, 0x5712, 68, 0x5822, 20, 0x29010, 0x1AF03},
    {"Round23", 17, 0xCA4, 36, 0xD34, 101, 0x21010, 0x1AF1C},
    {"Round2Rooms1", 18, 0x5A90, 49, 0x5B54, 16, 0x2B010, 0x1AF35},
    {"Round32", 20, 0x1896, 64, 0x1996, 79, 0x23010, 0x1AF4E},
    {"Round3Rooms2", 23, 0x5D5C, 34, 0x5DE4, 11, 0x2D010, 0x1AF67},
    {"Round42", 29, 0x2288, 40, 0x2328, 83, 0x23010, 0x1AF80},
    {"Round4Rooms2", 32, 0x5F6E, 50, 0x6036, 11, 0x2F010, 0x1AF99},
    {"Round53", 38, 0x2CC8, 46, 0x2D80, 43, 0x25010, 0x1AFB2},
    {"Round5Rooms3", 32, 0x61C6, 95, 0x6342, 15, 0x31010, 0x1AFCB},
    {"Round63", 45, 0x3348, 42, 0x33F0, 54, 0x25010, 0x1AFE4},
    {"Round6Rooms3", 48, 0x654C, 17, 0x6590, 4, 0x2F010, 0x1AFFD},
    {"Round73", 51, 0x4010, 29, 0x4084, 102, 0x27010, 0x1B016},
    {"Round7Rooms3", 54, 0x6618, 44, 0x66C8, 16, 0x33010, 0x1B02F},
    {"Round83", 60, 0x4D1E, 135, 0x4F3A, 59, 0x27010, 0x1B048},
    {"Round8Rooms3", 63, 0x68AC, 52, 0x697C, 12, 0x35010, 0x1B061},
}};

const AreaRow& Area(const std::string& item) {
    for (const AreaRow& a : kAreas)
        if (item == a.item) return a;
    // The failure is not fatal and the caller needs a valid reference, so the test runs on with
    // the first row, already marked as failed.
    ADD_FAILURE() << "no column page item " << item;
    return kAreas[0];
}

namespace {

ui::TColor Expected(const rom::RomImage& image, int record, const Look& look, int q, int sx, int sy) {
    const int tile = image[static_cast<std::size_t>(record + q)];
    const int v = testing_support::TilePixelValue(image, look.tileSetOffset + 16 * tile, sx, sy);
    // Pixel value 0 takes the set's first byte under every sub-palette; sub-palette 2 with value 3
    // reads byte 9.
    const int byte = v == 0 ? 0 : 3 * look.preview + v;
    return gfx::NesColorToColor(image[static_cast<std::size_t>(look.paletteSetOffset + byte)]);
}

}  // namespace

int BlockMismatches(const ui::TBitmap& picture, const rom::RomImage& image, int record, const Look& look,
                    const Quadrants& quads) {
    int wrong = 0;
    for (int q = 0; q < 4; ++q) {
        const ui::TRect& r = quads[static_cast<std::size_t>(q)];
        const int w = r.Right - r.Left, h = r.Bottom - r.Top;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                // Scales the quadrant down to 8 by 8 tile pixels. In a 15-pixel quadrant offsets 0
                // and 1 read tile column 0, while offset 14 alone reads column 7.
                const ui::TColor want = record < 0 ? gfx::kUnreadableColor
                                                   : Expected(image, record, look, q, (x - r.Left) * 8 / w,
                                                              (y - r.Top) * 8 / h);
                if (picture.Pixel(x, y) != want) ++wrong;
            }
    }
    return wrong;
}

int CellMismatches(const ui::TBitmap& picture, const rom::RomImage& image, int blockTableOffset, int number,
                   const Look& look) {
    const int record = number < 135 ? blockTableOffset + 4 * number : -1;
    return BlockMismatches(picture, image, record, look, kCellQuadrants);
}

bool AllOneColour(const ui::TBitmap& picture, ui::TColor colour) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) != colour) return false;
    return true;
}

long FirstDifference(const rom::RomImage& a, const rom::RomImage& b) {
    // A size difference answers 0, just like a difference in the first byte; only -1 means equal.
    if (a.size() != b.size()) return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

PaintCounter::PaintCounter(QWidget* w) { w->installEventFilter(this); }

bool PaintCounter::eventFilter(QObject*, QEvent* e) {
    if (e->type() == QEvent::Paint) ++count;
    // False lets the event go on to the widget, which still paints.
    return false;
}

// Since 24 * 5 = 7 * 17 + 1, the same row of neighbouring columns names different blocks, which
// helps to expose a wrong scroll; columns 17 apart are equal.
rom::RomImage ImageWithColumns() {
    rom::RomImage image = testing_support::MakeSyntheticRom();
    // Every column byte of every area names one of its first 17 blocks (the smallest count).
    for (const AreaRow& a : kAreas)
        for (int i = 0; i < 24 * a.columnCount; ++i)
            image[static_cast<std::size_t>(a.columnTableOffset + i)] = static_cast<std::uint8_t>((i * 5 + a.areaCode) % 17);
    return image;
}

}  // namespace column_fixtures
