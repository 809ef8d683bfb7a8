#include "EnemiesPage.h"

namespace enemies {

EnemiesPage::EnemiesPage(gfx::Editor& editor) : ed_(editor), hacks_(editor) {}

EnemiesPage::~EnemiesPage() = default;

void EnemiesPage::Build() {
    // Some sixty lists of up to 322 entries: made when the page is first needed, not with the window.
    if (bosses_) return;
    QWidget* page = ed_.Frames.ScrollBox[11]->Content();
    enemies_ = std::make_unique<EnemyHalf>(ed_.State, page);
    bosses_ = std::make_unique<BossHalf>(ed_.State, page);
}

void EnemiesPage::Prepare() {
    Build();
    hacks_.Lists();
}

BossHalf& EnemiesPage::Bosses() {
    Build();
    return *bosses_;
}

EnemyHalf& EnemiesPage::Enemies() {
    Build();
    return *enemies_;
}

void EnemiesPage::Open() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    s.EditMode = 8;
    s.AreaCode = 2;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"", "", {11}});
    RefreshEnemiesPage();
}

void EnemiesPage::RefreshEnemiesPage() {
    Bosses().BossSelectionChange();
    Enemies().EnemySelectionChange();
    bosses_->LoadBossProjectileHacks();
    // The hack lists come last: the loader of the whole hack section.
    hacks_.LoadEnemySettings();
}

}  // namespace enemies
