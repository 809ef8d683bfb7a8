#include "LevelPage.h"

namespace levels {

LevelPage::LevelPage(gfx::Editor& editor) : ed_(editor) {}

void LevelPage::OpenLevelPage(int item) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    static constexpr int kAreaCodes[37] = {2,  4,  5,  6,  7,  9,  11, 12, 13, 14, 21, 24, 25, 26, 27, 30, 33, 34, 35,
                                           36, 39, 41, 42, 43, 46, 49, 52, 55, 56, 57, 58, 61, 64, 65, 66, 67, 68};
    if (item < 0 || item >= 37) return;
    // Until the page's own controls stand, its entry switches pages and nothing more.
    s.EditMode = 2;
    s.AreaCode = kAreaCodes[item];
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Level Data", "Columns", {3, 6}, false});
}

void LevelPage::OpenDoorways() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    // Until the page's own controls stand, its entry switches pages and nothing more.
    s.EditMode = 5;
    s.AreaCode = 2;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Doorways", "", {7}});
}

}  // namespace levels
