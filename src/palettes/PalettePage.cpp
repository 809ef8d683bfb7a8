#include "PalettePage.h"

namespace palettes {

PalettePage::PalettePage(gfx::Editor& editor) : ed_(editor) {}

void PalettePage::OpenPalettePage(int item) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    // Until the page's own controls stand, its entry switches pages and nothing more.
    s.EditMode = item < 17 ? 4 : 11;
    s.AreaCode = 15;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Pallettes", "", {5, 1}});
}

}  // namespace palettes
