#pragma once
#include <span>

#include "EnemyLists.h"
#include "PageParts.h"
#include "gfx/ChoiceListBinding.h"

namespace enemies {

// The right half of the Enemies page: one boss at a time, chosen in BossSelection, with its
// attributes, points and projectiles, and the four boss projectile hacks of the hack section.
class BossHalf {
public:
    BossHalf(gfx::EditorState& state, QWidget* page);

    // Looks the boss up in the catalogue, stores BossFieldOffsets and sets every boss list from
    // the image. With typed text that names no boss, the boss chosen before stays. Writes nothing.
    void BossSelectionChange();
    // Sets BProA to BProD from their bytes; writes nothing.
    void LoadBossProjectileHacks() { hacks_.Load(); }

    ui::TComboBox* Selection() const { return selection_; }
    gfx::ChoiceLists& Fields() { return fields_; }

    // The rows of the boss lists and of the boss projectile hacks.
    static std::span<const rom::ChoiceList> Rows();
    static std::span<const rom::ChoiceList> HackRows();

private:
    gfx::EditorState& s_;
    ui::TComboBox* selection_;
    ui::TMemo* deadNote_;  // Memo3, beside the list while the Dead boss is chosen
    gfx::ChoiceLists fields_;
    gfx::ChoiceLists hacks_;
    int boss_ = 0;  // the catalogue entry the lists stand for
};

}  // namespace enemies
