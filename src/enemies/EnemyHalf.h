#pragma once
#include <array>
#include <span>

#include "EnemyLists.h"
#include "PageParts.h"
#include "gfx/ChoiceListBinding.h"

namespace enemies {

// The preset block: one of the 322 enemy presets, chosen in `Presets`, with its enemy type, its
// row and its item. Nothing is written while no preset is chosen.
class PresetEditor {
public:
    PresetEditor(gfx::EditorState& state, QWidget* page, int left, int top, int width);

    // Drops the chosen preset and the chosen row; the type and item lists keep what they show.
    void Reset();
    void PresetsChange();
    void PresetsTypeChange();
    // PresetsYChange (which = 0) and PresetsItemChange (which = 1): both write the whole byte 1.
    void PresetsPlaceChange(int which);

private:
    // The file offset of the chosen preset's record; -1 for none.
    int Record() const;

    gfx::EditorState& s_;
    ui::TComboBox* presets_;
    ui::TComboBox* type_;
    std::array<ui::TComboBox*, 2> place_;  // PresetsY, PresetsItem
};

// The left half of the Enemies page: one enemy kind at a time (EnemySelection) with its life,
// collision box, animation frames and points; one projectile-firing enemy (ProjectileSelection)
// with its style and projectile frames; the two motion tables, the shot angles and the presets.
class EnemyHalf {
public:
    EnemyHalf(gfx::EditorState& state, QWidget* page);

    // Looks the enemy and the projectile enemy up, stores EnemyFieldOffsets and sets every list of
    // the half from the image. A selection with typed text that names no entry keeps the one chosen
    // before. Writes nothing.
    void EnemySelectionChange();
    void ProjectileSelectionChange() { EnemySelectionChange(); }

    static std::span<const rom::ChoiceList> EnemyRows();
    static std::span<const rom::ChoiceList> ProjectileRows();
    static std::span<const rom::ChoiceList> MotionRows();

private:
    gfx::EditorState& s_;
    ui::TComboBox* enemySelection_;
    ui::TComboBox* projectileSelection_;
    gfx::ChoiceLists enemyFields_;
    gfx::ChoiceLists projectileFields_;
    gfx::ChoiceLists motion_;
    PresetEditor presets_;
    int enemy_ = 0;
    int projectile_ = 0;
};

}  // namespace enemies
