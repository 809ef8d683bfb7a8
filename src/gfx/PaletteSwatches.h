#pragma once
#include <array>

#include "EditorState.h"
#include "Frames.h"
#include "ui/Controls.h"

namespace gfx {

// The 28 swatches Pal01Col01..Pal08Col04 of ScrollBox5 with their row labels Label2..Label9.
class PaletteSwatches {
public:
    PaletteSwatches(EditorState& s, Frames& f);

    struct Swatch {
        int row;   // PP, 1..8
        int col;   // CC, 1..4 (rows 5..8 have no column 1)
        int byte;  // palette-set byte shown, 0..24
        ui::TImage* image;
    };
    const std::array<Swatch, 28>& Swatches() const { return swatches_; }
    ui::TImage* SwatchImage(int row, int col) const;
    const std::array<ui::TLabel*, 8>& Labels() const { return labels_; }

    // Repaints all 28 swatches from the palette set at PaletteSetOffset.
    void DrawPaletteSwatches();
    // A swatch click: the swatch's byte as two digits into SelectionText.
    void SwatchClick(int byte);

private:
    EditorState& s_;
    std::array<Swatch, 28> swatches_{};
    std::array<ui::TLabel*, 8> labels_{};
};

}  // namespace gfx
