#pragma once
#include <array>
#include <cstdint>
#include <string>

#include <QObject>

#include "rom/RomImage.h"
#include "support/Driver.h"
#include "ui/Graphics.h"

namespace column_fixtures {

// The column page's menu items with what each area's page shows.
struct AreaRow {
    const char* item;
    int areaCode;
    int blockTableOffset;
    int blockCount;
    int columnTableOffset;
    int columnCount;
    int tileSetOffset;
    int paletteSetOffset;
};
extern const std::array<AreaRow, 16> kAreas;
const AreaRow& Area(const std::string& item);

// Where a block's four tiles land (right and bottom exclusive).
using Quadrants = std::array<ui::TRect, 4>;
inline constexpr Quadrants kBoxQuadrants = {{{0, 0, 32, 32}, {32, 0, 63, 32}, {0, 32, 32, 63}, {32, 32, 63, 63}}};
inline constexpr Quadrants kCellQuadrants = {{{0, 0, 15, 15}, {16, 0, 31, 15}, {0, 16, 15, 31}, {16, 16, 31, 31}}};

// How the editor is to colour tiles: CHR set, palette set and sub-palette.
struct Look {
    int tileSetOffset;
    int paletteSetOffset;
    int preview;
};

// Pixels inside `quads` of `picture` that are not the block whose record starts at `record`
// (record < 0: one fixed colour), decoded here from `image` on its own.
int BlockMismatches(const ui::TBitmap& picture, const rom::RomImage& image, int record, const Look& look,
                    const Quadrants& quads);
// The same for a column cell showing block number `number`, which names no record from 135.
int CellMismatches(const ui::TBitmap& picture, const rom::RomImage& image, int blockTableOffset, int number,
                   const Look& look);
// Whether every pixel of `picture` is `colour` (an empty picture counts as never drawn: true).
bool AllOneColour(const ui::TBitmap& picture, ui::TColor colour);

// The first offset at which two images differ, or -1.
long FirstDifference(const rom::RomImage& a, const rom::RomImage& b);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* w);
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

// The synthetic image with some column bytes set to block numbers that have records, so that
// the column cells show tiles rather than the colour of an unreadable block.
rom::RomImage ImageWithColumns();

}  // namespace column_fixtures
