#pragma once
#include <array>

#include "EditorState.h"
#include "Frames.h"
#include "ui/Controls.h"

namespace gfx {

class PaletteSwatches;

// The 256 tile images Image00..Imageff of ScrollBox1: the tile sheet, and on the palette pages
// (Image00..Image3f) the NES colour picker.
class TileSheet {
public:
    TileSheet(EditorState& s, Frames& f, PaletteSwatches& swatches);

    ui::TImage* Image(int t) const { return images_[static_cast<std::size_t>(t)]; }
    // Every tile of the set at TileSetOffset into its image, 4x enlarged.
    void DrawTileSheet();
    // All 256 images visible; draws nothing.
    void ShowTileSheetImages();
    // Image00Click..ImageffClick: a tile pick in EditMode 1, 6, 9, 10; in 4 and 11 images 0..63
    // write their NES colour into the picked palette-set entry.
    void ImageClick(int t);

private:
    EditorState& s_;
    Frames& f_;
    PaletteSwatches& swatches_;
    std::array<ui::TImage*, 256> images_{};
};

}  // namespace gfx
