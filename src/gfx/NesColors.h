#pragma once
#include "ui/Colors.h"

namespace gfx {

// The screen colour of an NES colour number; anything outside 0..63 is black.
ui::TColor NesColorToColor(int colour);

}  // namespace gfx
