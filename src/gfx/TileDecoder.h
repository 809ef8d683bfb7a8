#pragma once
#include <array>

#include "EditorState.h"

namespace gfx {

// The colour of one pixel with plane-0 bit a and plane-1 bit b, from the palette set at
// PaletteSetOffset and the sub-palette the open page and the drawing in progress choose.
ui::TColor TilePixelColor(EditorState& s, int a, int b);

// Everything besides a tile's own 16 bytes that decides the pixels DecodeChrTile gives it: the
// colours of pixel values 0..3 and the two flips. Equal looks over equal bytes give equal pixels.
struct TileLook {
    std::array<QRgb, 4> colours{};
    bool flipHorizontal = false;
    bool flipVertical = false;
    friend bool operator==(const TileLook&, const TileLook&) = default;
};
TileLook CurrentTileLook(EditorState& s);

// Decodes the 16-byte CHR tile at file offset `offset` into TileBitmap (8x8) and returns it.
// A tile that does not lie wholly inside the image is drawn in kUnreadableColor.
ui::TBitmap& DecodeChrTile(EditorState& s, int offset);

}  // namespace gfx
