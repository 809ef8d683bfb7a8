#include "SpriteWorkshop.h"

namespace sprites {

SpriteWorkshop::SpriteWorkshop(gfx::Editor& editor) : ed_(editor) {}

void SpriteWorkshop::Open() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    // Until the page's own controls stand, its entry switches pages and nothing more.
    s.EditMode = 6;
    s.AreaCode = 2;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Doorways", "", {8, 1}});
}

}  // namespace sprites
