#pragma once
#include <array>

#include "ui/Colors.h"

namespace gfx {

// The display colours of sub-palettes 1..4 until the user chooses others: maroon, green,
// purple, navy. The palette page's colour boxes start on them, and the level view colours its
// markers with them while no palette page lends it the chosen ones.
inline constexpr std::array<ui::TColor, 4> kStartSubPaletteColours = {ui::clMaroon, 0x008000, 0x800080, 0x800000};

}  // namespace gfx
