#pragma once
#include <memory>

#include "BossHalf.h"
#include "EnemyHacks.h"
#include "EnemyHalf.h"
#include "gfx/Editor.h"

namespace enemies {

// The Enemies page: the boss half, the enemy half and the hack section, on ScrollBox11.
class EnemiesPage {
public:
    explicit EnemiesPage(gfx::Editor& editor);
    ~EnemiesPage();

    // Enemies1Click: shows the page and brings it up to date from the image. Nothing before an
    // image is loaded.
    void Open();
    // Every control of the page from the image: the boss and the enemy last chosen, then the
    // hack lists. Writes nothing.
    void RefreshEnemiesPage();

    EnemyHacks& Hacks() { return hacks_; }
    // Makes every control of the page, hidden from the user and set from nothing yet, so that
    // the first opening only has to fill them.
    void Prepare();
    // The halves, made on first use.
    BossHalf& Bosses();
    EnemyHalf& Enemies();

private:
    void Build();

    gfx::Editor& ed_;
    EnemyHacks hacks_;
    std::unique_ptr<EnemyHalf> enemies_;
    std::unique_ptr<BossHalf> bosses_;
};

}  // namespace enemies
