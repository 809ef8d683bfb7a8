#pragma once
#include <array>
#include <functional>

#include "ui/Graphics.h"

namespace levels {

// What the level view borrows from other pages. The window sets these once those pages stand;
// until then the view draws no enemy sprites and colours sub-palettes with the colours the
// palette page's colour boxes start with (gfx::kStartSubPaletteColours).
struct LevelLinks {
    // Selects sheet `sheet` and sprite `sprite` in the sprite workshop, runs its change handlers
    // and returns its 512 x 512 sprite field: the sprite at double size on a clMaroon ground, its
    // origin at (256, 256). Runs while EditMode is 6; nullptr when there is nothing to copy.
    std::function<const ui::TBitmap*(int sheet, int sprite)> DrawWorkshopSprite;
    // The display colours of sub-palettes 1..4, as the palette page's colour boxes choose them
    // (the palette page copies them into ColorPanel1..ColorPanel4 when asked).
    std::function<std::array<ui::TColor, 4>()> SubPaletteColours;
};

}  // namespace levels
