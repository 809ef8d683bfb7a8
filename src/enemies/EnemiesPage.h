#pragma once
#include "EnemyHacks.h"
#include "gfx/Editor.h"

namespace enemies {

// The Enemies page.
class EnemiesPage {
public:
    explicit EnemiesPage(gfx::Editor& editor);

    // "Enemies".
    void Open();
    EnemyHacks& Hacks() { return hacks_; }

private:
    gfx::Editor& ed_;
    EnemyHacks hacks_;
};

}  // namespace enemies
