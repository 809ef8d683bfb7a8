#include "EnemiesPage.h"

namespace enemies {

EnemiesPage::EnemiesPage(gfx::Editor& editor) : ed_(editor), hacks_(editor) {}

void EnemiesPage::Open() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    // Until the page's own controls stand, its entry switches pages and nothing more.
    s.EditMode = 8;
    s.AreaCode = 2;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"", "", {11}});
    hacks_.LoadEnemySettings();
}

}  // namespace enemies
