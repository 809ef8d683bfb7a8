#pragma once
#include "gfx/Editor.h"

namespace palettes {

// The palette pages of the areas and of the static screens.
class PalettePage {
public:
    explicit PalettePage(gfx::Editor& editor);

    // "Change Palette Arrangements", item 0..21 in menu order (17 areas, then 5 screens).
    void OpenPalettePage(int item);

private:
    gfx::Editor& ed_;
};

}  // namespace palettes
