#pragma once
#include "gfx/Editor.h"

namespace enemies {

// The hack lists of the Enemies page: one byte of the bosses' and enemies' code or data each,
// and the table pairs of the Y shift tables. Built on first use.
class EnemyHacks {
public:
    explicit EnemyHacks(gfx::Editor& editor);
    ~EnemyHacks();

    // Sets every hack list from the image; writes nothing.
    void LoadEnemySettings();

private:
    gfx::Editor& ed_;
};

}  // namespace enemies
