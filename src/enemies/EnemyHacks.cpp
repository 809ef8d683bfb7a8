#include "EnemyHacks.h"

namespace enemies {

EnemyHacks::EnemyHacks(gfx::Editor& editor) : ed_(editor) {}

EnemyHacks::~EnemyHacks() = default;

void EnemyHacks::LoadEnemySettings() {}

}  // namespace enemies
