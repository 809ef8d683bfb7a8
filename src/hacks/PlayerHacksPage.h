#pragma once
#include "gfx/Editor.h"

namespace hacks {

// The player hacks page, "Brask's Lab".
class PlayerHacksPage {
public:
    explicit PlayerHacksPage(gfx::Editor& editor);

    // "Brask's Lab".
    void Open();

private:
    gfx::Editor& ed_;
};

}  // namespace hacks
