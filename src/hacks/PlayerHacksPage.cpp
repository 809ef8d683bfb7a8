#include "PlayerHacksPage.h"

namespace hacks {

PlayerHacksPage::PlayerHacksPage(gfx::Editor& editor) : ed_(editor) {}

void PlayerHacksPage::Open() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    // Until the page's own controls stand, its entry switches pages and nothing more.
    s.EditMode = 7;
    s.AreaCode = 2;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"", "", {10}});
}

}  // namespace hacks
