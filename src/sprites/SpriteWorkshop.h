#pragma once
#include "gfx/Editor.h"

namespace sprites {

// The sprite workshop.
class SpriteWorkshop {
public:
    explicit SpriteWorkshop(gfx::Editor& editor);

    // "Sprite Workshop".
    void Open();

private:
    gfx::Editor& ed_;
};

}  // namespace sprites
