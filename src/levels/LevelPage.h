#pragma once
#include "gfx/Editor.h"

namespace levels {

// The level pages of rounds and rooms, and the Alter Doorways page.
class LevelPage {
public:
    explicit LevelPage(gfx::Editor& editor);

    // "Change Levels", item 0..36 in menu order.
    void OpenLevelPage(int item);
    // "Alter Doorways".
    void OpenDoorways();

private:
    gfx::Editor& ed_;
};

}  // namespace levels
