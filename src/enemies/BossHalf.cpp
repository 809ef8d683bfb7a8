#include "BossHalf.h"

#include <string>
#include <vector>

namespace enemies {

namespace {

constexpr int kListLeft = 800;
constexpr int kListWidth = 260;
constexpr int kMemoLeft = 560;
constexpr int kMemoWidth = 520;

using R = FieldRule;
using W = Words;

// Top to bottom as they stand on the page.
constexpr FieldRow kRows[] = {
    {"BossLife", "Life:", kListLeft, 88, R::Life, W::Life, 256, kBossLife},
    {"BossX", "Boss X Coordinate (in pixels):", kListLeft, 120, R::Byte, W::Number, 256, kBossX},
    {"BossY", "Boss Y Coordinate (in pixels):", kListLeft, 152, R::Byte, W::Number, 256, kBossY},
    {"BossFrames", "# Of Animation Frames:", kListLeft, 280, R::HighNibble, W::Number, 16, kBossAnimation, kNone,
     "BossTiming"},
    {"BossTiming", "Animation Timing:", kListLeft, 312, R::LowNibble, W::Timing, 16, kBossAnimation, kNone,
     "BossFrames"},
    {"BossSpeed1", "Speed:", kListLeft, 440, R::HighNibble, W::Number, 16, kBossSpeed, kNone, "BossSpeed2"},
    {"BossSpeed2", "Other Movement Attribute:", kListLeft, 472, R::LowNibble, W::Number, 16, kBossSpeed, kNone,
     "BossSpeed1"},
    {"BossBaseSprite", "Base Sprite:", kListLeft, 584, R::Byte, W::BossSprite, 256, kBossBaseSprite},
    {"BossFrameSelect", "Animation Frame:", kListLeft, 680, R::Selector, W::Number, kChosenSteps, kBossFrames},
    {"BossFrameSprite", "Sprite Used:", kListLeft, 712, R::Step, W::FrameCode, 256, kBossFrames, kNone,
     "BossFrameSelect"},
    {"BossDamage", "Damage Pallette:", kListLeft, 824, R::Byte, W::Palette, 256, kBossDamage},
    {"BossDefeat", "Defeat Pallette:", kListLeft, 920, R::Byte, W::Palette, 256, kBossDefeat},
    {"BossCollisionX", "Collision X:", kListLeft, 1032, R::Byte, W::Wide, 256, kBossCollisionX},
    {"BossCollisionY", "Collision Y:", kListLeft, 1064, R::Byte, W::Tall, 256, kBossCollisionY},
    {"BossPoints", "You Get:", kListLeft, 1160, R::Byte, W::Points, 256, kBossPoints},
    {"BossProjectile", "Projectile Characteristic:", kListLeft, 1288, R::Behaviour, W::Behaviour, 3,
     kBossProjectile},
    {"BossProjectile2", "Projectile Characteristic (2nd):", kListLeft, 1320, R::Behaviour, W::Behaviour, 3,
     kBossProjectile2, kNone, {}, true},
    {"BossPXCollision", "Projectile Collision X:", kListLeft, 1352, R::Byte, W::Wide, 256, kBossPXCollision},
    {"BossPYCollision", "Projectile Collision Y:", kListLeft, 1384, R::Byte, W::Tall, 256, kBossPYCollision},
    {"BossPXCollision2", "Projectile Collision X (2nd):", kListLeft, 1416, R::Byte, W::Wide, 256, kBossPXCollision2,
     kNone, {}, true},
    {"BossPYCollision2", "Projectile Collision Y (2nd):", kListLeft, 1448, R::Byte, W::Tall, 256, kBossPYCollision2,
     kNone, {}, true},
    {"BossProjectileAnim", "Animation Frame:", kListLeft, 1532, R::Selector, W::Number, kBossProjectileFrames,
     kBossProjectileAnim},
    {"BossProjectileSprite", "Sprite Used:", kListLeft, 1564, R::Step, W::Sprite, 256, kBossProjectileAnim, kNone,
     "BossProjectileAnim"},
    {"BossProjectileAnim2", "Animation Frame (2nd Projectile):", kListLeft, 1596, R::Selector, W::Number,
     kBossProjectileFrames, kBossProjectileAnim2, kNone, {}, true},
    {"BossProjectileSprite2", "Sprite Used (2nd Projectile):", kListLeft, 1628, R::Step, W::Sprite, 256,
     kBossProjectileAnim2, kNone, "BossProjectileAnim2", true},
};

using rom::ChoiceEntry;
using rom::ChoiceKind;
constexpr ChoiceEntry kBProA[] = {{"Normal", 0x18}, {"Aim Fails", 0xF8}, {"Aim Away From Mark", 0x08},
                                  {"Hang In The Air", 0x1F}};
constexpr ChoiceEntry kBProB[] = {{"Normal", 0x30}, {"Shots Hang in Air, Cant Be Batted", 0xF0},
                                  {"Shots Hang in Air, Cant Be Batted, Rare Movement", 0x80}};
constexpr ChoiceEntry kBProC[] = {{"Normal", 0xFE}, {"Teleport You Away Every So Often", 0x0E}};
constexpr ChoiceEntry kBProD[] = {{"Normal", 0xA9}, {"Ineffectual Projectiles", 0x09}};

// [A] heads the boss families' column of the hack section, above the Plant boss's lists; [B] to [D]
// head its middle column, above the enemy projectile hacks.
constexpr int kMiddleColumn = 595;
constexpr int kRightColumn = 931;
constexpr int kHackWidth = 161;  // as wide as the other hack lists
constexpr rom::ChoiceList kHackRows[] = {
    {"BProA", "Boss Projectile Hack [A]:", kRightColumn, 1979, 0x14EA5, ChoiceKind::Option, kBProA},
    {"BProB", "Boss Projectile Hack [B]:", kMiddleColumn, 2019, 0x15963, ChoiceKind::Option, kBProB},
    {"BProC", "Boss Projectile Hack [C]:", kMiddleColumn, 2051, 0x15967, ChoiceKind::Option, kBProC},
    {"BProD", "Boss Projectile Hack [D]:", kMiddleColumn, 2083, 0x1596E, ChoiceKind::Option, kBProD},
};

const HelpMemo kMemos[] = {
    {"Memo4", kMemoLeft, 184, kMemoWidth, 90,
     "If you make the boss have more frames of animation than it currently has the extra frames can be "
     "sprites from other bosses, or sprites comprised of gibberish.  Too many frames can crash the game, "
     "depending on the boss and its other attributes.  The names of the timing values are just what they "
     "looked like to me.  Some bosses attack when a certain sprite is shown (I saw this with the plant and "
     "cat bosses), so taking that sprite out or changing the timing changes their attacks.  On some bosses "
     "these two values seem to have no effect."},
    {"Memo6", kMemoLeft, 344, kMemoWidth, 90,
     "The movement rate of bosses is controlled by 2 variables.  The first is a speed rating: 0 is usually "
     "no movement, 1 is slow, 5 is fast, and very high values are unpredictable.  The second also affects "
     "the speed and the direction, in ways I have not worked out.  Bosses that stand still ignore both.  "
     "Changing them on the dragon boss makes it break into fragments and reform."},
    {"Memo7", kMemoLeft, 504, kMemoWidth, 75,
     "The following attribute is the base sprite for the given boss.  Unless told otherwise the animation "
     "takes the sprites that follow the base sprite.  A sprite that is not on the boss's sprite sheet shows "
     "as gibberish, and a sprite that does not exist can crash the game.  Some bosses (the fast food boss, "
     "and the background bosses once they are made visible) keep their own base sprite."},
    {"Memo8", kMemoLeft, 616, kMemoWidth, 60,
     "For the bosses which animate, there is also animation data in a frame by frame basis.  This chooses "
     "the sprite of each animation frame.  It may not mix well with changes of the base sprite or the frame "
     "count, it cannot reach sprites off the current sprite sheet, and a sprite number that does not exist "
     "crashes the game when you enter the room."},
    {"Memo9", kMemoLeft, 744, kMemoWidth, 75,
     "When a boss is damaged it responds by flashing colors.  The game switches the whole room to another "
     "pallette that differs only in the boss's colors.  Choosing the room's own pallette stops the "
     "flashing.  A pallette number beyond the game's pallettes gives mostly black, but no crash."},
    {"Memo10", kMemoLeft, 856, kMemoWidth, 60,
     "When a boss is defeated the pallette in a room changes.  This seems to be done mostly to hide the "
     "bosses which are drawn in the background, making the illusion that they vanished when you beat them.  "
     "Use this attribute to change which pallette is used on boss defeat."},
    {"Memo11", kMemoLeft, 952, kMemoWidth, 75,
     "Collision detection of the bosses in this game is independant of their sprite.  The collision box "
     "extends from the boss's point of origin by the X value in both directions, and likewise by the Y "
     "value.  At 0 some bosses keep a size of 1, some become invincible and a few become invisible and "
     "can't be hurt."},
    {"Memo12", kMemoLeft, 1096, kMemoWidth, 60,
     "Finally, what I know you've been waiting for, how many points you get for defeating the boss.  "
     "Everyone knows this is the most important trait because points are so meaningful in this game.  I "
     "think I got the point values sorted out, though sometimes selecting 9999990 will get a gibberish "
     "score instead."},
    {"Memo26", kMemoLeft, 1192, kMemoWidth, 90,
     "I have discovered a 2nd attribute table where boss projectiles are given certain attributes.  A "
     "projectile moves normally, slides across the floor or hangs in the air.  The plant boss and the final "
     "boss have two entries, and their projectiles alternate between them.  A few entries seem to belong to "
     "bosses without a projectile.  The collision values work as the bosses' own do."},
    {"Memo27", kMemoLeft, 1480, kMemoWidth, 45,
     "Additionally, I have found the animation frame by frame information for the boss projectiles.  It "
     "works in a manner identical to the boss animation above."},
};

constexpr HelpMemo kDeadNote = {
    "Memo3", kMemoLeft, 36, kMemoWidth, 48,
    "Note: The dead boss will come to life on first injury noise. It gets hurt every so often regardless of "
    "what you do besides any damage you do to it."};

ui::TComboBox* MakeSelection(QWidget* page) {
    std::vector<std::string> texts;
    for (const BossDescriptor& d : kBossCatalogue) texts.emplace_back(d.text);
    auto* box = MakeFixedList(page, "BossSelection", "Boss:", kListLeft, 8, kListWidth, texts);
    box->SetItemIndex(0);
    return box;
}

}  // namespace

std::span<const FieldRow> BossHalf::Rows() { return kRows; }
std::span<const rom::ChoiceList> BossHalf::HackRows() { return kHackRows; }

BossHalf::BossHalf(gfx::EditorState& state, QWidget* page)
    : s_(state),
      selection_(MakeSelection(page)),
      deadNote_(MakeHelpMemo(page, kDeadNote)),
      fields_(state, page, kRows, s_.BossFieldOffsets, kListWidth),
      hacks_(state, page, kHackRows, {}) {
    for (const HelpMemo& m : kMemos) MakeHelpMemo(page, m);
    for (int i = 0; i < hacks_.Count(); ++i) hacks_.Box(i)->resize(kHackWidth, hacks_.Box(i)->height());
    selection_->OnChange = [this] { BossSelectionChange(); };
}

void BossHalf::BossSelectionChange() {
    const int e = selection_->ItemIndex();
    if (e >= 0 && e < kBossCount) boss_ = e;
    const BossDescriptor& d = kBossCatalogue[static_cast<std::size_t>(boss_)];
    StoreBossFieldOffsets(s_.BossFieldOffsets, d);
    const bool second = d.projectile2 != kNone;
    ui::SetVisible(deadNote_, boss_ == kDeadBoss);
    for (const FieldRow& r : kRows)
        if (r.second) fields_.SetListVisible(r.name, second);
    ui::SetVisible(fields_.Box("BossFrameSprite"), d.frameListLength > 0);
    fields_.Load({d.frameListLength, LifeKindOf(boss_), second});
}

}  // namespace enemies
