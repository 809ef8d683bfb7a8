#pragma once
#include "gfx/Editor.h"

namespace enemies {

// The Enemies page.
class EnemiesPage {
public:
    explicit EnemiesPage(gfx::Editor& editor);

    // "Enemies".
    void Open();

private:
    gfx::Editor& ed_;
};

}  // namespace enemies
