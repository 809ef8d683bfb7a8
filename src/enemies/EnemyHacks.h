#pragma once
#include <memory>

#include "gfx/Editor.h"

namespace gfx {
class ChoiceLists;
}

namespace enemies {

// The hack lists of the Enemies page: one byte of the bosses' and enemies' code or data each,
// and the table pairs of the Y shift tables. Built on first use.
class EnemyHacks {
public:
    explicit EnemyHacks(gfx::Editor& editor);
    ~EnemyHacks();

    // Sets every hack list from the image; writes nothing. Each table pair goes back to its
    // first time step.
    void LoadEnemySettings();

    // The lists with their labels, and the section's title and help memos, made on first use.
    gfx::ChoiceLists& Lists();

private:
    void BuildHelp(QWidget* page);

    gfx::Editor& ed_;
    std::unique_ptr<gfx::ChoiceLists> lists_;
};

}  // namespace enemies
