/*
 * Builds the boss controls of a page from constant row tables and refills them whenever another
 * boss is picked. Most rows name no file offset but an index into the shared BossFieldOffsets
 * array, so one set of lists serves all the bosses. A pick first rewrites those offsets from the
 * catalogue entry, then adjusts which lists take part and what they offer, and only then loads the
 * bytes; that order has to be kept. The hack rows stand apart: their offsets are fixed, so a
 * change of boss leaves them alone and they are loaded by a separate call.
 */
#include "BossHalf.h"

#include <string>
#include <string_view>
#include <vector>

namespace enemies {

namespace {

constexpr int kListLeft = 800;
constexpr int kListWidth = 260;
// The memos span x 560 to 1080 and so cross the lists' span of 800 to 1060. Only their tops and
// heights keep the two apart: Memo4 ends at 184 + 90 = 274, just above the list at 280. A taller
// memo needs the rows below it moved down.
constexpr int kMemoLeft = 560;
constexpr int kMemoWidth = 520;

using rom::ChoiceKind;
using rom::ChoiceList;
using rom::NumberTexts;

constexpr ChoiceList Field(const char* name, const char* label, int top, int field, NumberTexts texts = {}) {
    return FieldList(name, label, kListLeft, top, field, texts);
}
// One half of a field's byte, the other half being `partner`'s.
constexpr ChoiceList Nibble(const char* name, const char* label, int top, int field, ChoiceKind half,
                            const char* partner, NumberTexts texts = {}) {
    // kNone stands where a hack row has its fixed file offset; this row is found through its field
    // index, since its byte moves with the boss. Sixteen entries cover one nibble: an animation
    // byte of 0x42 gives 4 to the high list and 2 to the low one. The partner is given by list
    // name, so renaming one list of a pair means changing the other's row too.
    return {name, label, kListLeft, top, kNone, half, {}, 16, texts, field, partner};
}
// Zero steps is a placeholder for a list whose length depends on the boss; BossSelectionChange
// puts in the real count. The projectile rows pass a fixed count, because each table entry has
// four frames.
constexpr ChoiceList Frames(const char* name, const char* label, int top, int field, int steps = 0) {
    return FrameSteps(name, label, kListLeft, top, field, steps);
}
// Offers a fixed set of behaviour bytes in place of a number range. BehaviourEntryOfByte holds the
// matching rule: bytes 0x01 and 0x00 have their own entries, and any other byte counts as sliding
// across the floor.
constexpr ChoiceList Behaviour(const char* name, const char* label, int top, int field) {
    return {name, label, kListLeft, top, kNone, ChoiceKind::Option, kBehaviourEntries, 0, {}, field, {}, kAcrossFloor};
}

constexpr NumberTexts kBossSprites = {.prefix = "Boss Sprite # "};
constexpr NumberTexts kPalettes = {.prefix = "Pallette #"};
constexpr NumberTexts kSprites = {.prefix = "Sprite # "};
// Frame bytes carry mirroring in their value, so they need a function and not a bare prefix: code
// 70 reads as sprite 70 - 64 = 6, mirrored in X.
constexpr NumberTexts kFrameCodes = {.words = FrameCodeText};
constexpr NumberTexts kTimings = {.words = TimingText};

// Top to bottom as they stand on the page. The life list takes the rules of the boss chosen.
constexpr ChoiceList kRows[] = {
    Field("BossLife", "Life:", 88, kBossLife),
    Field("BossX", "Boss X Coordinate (in pixels):", 120, kBossX),
    Field("BossY", "Boss Y Coordinate (in pixels):", 152, kBossY),
    Nibble("BossFrames", "# Of Animation Frames:", 280, kBossAnimation, ChoiceKind::HighNibble, "BossTiming"),
    Nibble("BossTiming", "Animation Timing:", 312, kBossAnimation, ChoiceKind::LowNibble, "BossFrames", kTimings),
    Nibble("BossSpeed1", "Speed:", 440, kBossSpeed, ChoiceKind::HighNibble, "BossSpeed2"),
    Nibble("BossSpeed2", "Other Movement Attribute:", 472, kBossSpeed, ChoiceKind::LowNibble, "BossSpeed1"),
    Field("BossBaseSprite", "Base Sprite:", 584, kBossBaseSprite, kBossSprites),
    Frames("BossFrameSelect", "Animation Frame:", 680, kBossFrames),
    Field("BossFrameSprite", "Sprite Used:", 712, kBossFrames, kFrameCodes),
    Field("BossDamage", "Damage Pallette:", 824, kBossDamage, kPalettes),
    Field("BossDefeat", "Defeat Pallette:", 920, kBossDefeat, kPalettes),
    Field("BossCollisionX", "Collision X:", 1032, kBossCollisionX, kWide),
    Field("BossCollisionY", "Collision Y:", 1064, kBossCollisionY, kTall),
    Field("BossPoints", "You Get:", 1160, kBossPoints, kPoints),
    Behaviour("BossProjectile", "Projectile Characteristic:", 1288, kBossProjectile),
    Behaviour("BossProjectile2", "Projectile Characteristic (2nd):", 1320, kBossProjectile2),
    Field("BossPXCollision", "Projectile Collision X:", 1352, kBossPXCollision, kWide),
    Field("BossPYCollision", "Projectile Collision Y:", 1384, kBossPYCollision, kTall),
    Field("BossPXCollision2", "Projectile Collision X (2nd):", 1416, kBossPXCollision2, kWide),
    Field("BossPYCollision2", "Projectile Collision Y (2nd):", 1448, kBossPYCollision2, kTall),
    Frames("BossProjectileAnim", "Animation Frame:", 1532, kBossProjectileAnim, kBossProjectileFrames),
    Field("BossProjectileSprite", "Sprite Used:", 1564, kBossProjectileAnim, kSprites),
    Frames("BossProjectileAnim2", "Animation Frame (2nd Projectile):", 1596, kBossProjectileAnim2,
           kBossProjectileFrames),
    Field("BossProjectileSprite2", "Sprite Used (2nd Projectile):", 1628, kBossProjectileAnim2, kSprites),
};
// Both lists of a pair name the same field, the start of a run of frame bytes. The first list
// selects a step of the run and the second shows the sprite at that step. For the Pumpkin Boss,
// whose run starts at 0x150C2, the third frame is the byte at 0x150C4.
constexpr rom::ChoicePair kPairs[] = {
    {"BossFrameSelect", "BossFrameSprite"},
    {"BossProjectileAnim", "BossProjectileSprite"},
    {"BossProjectileAnim2", "BossProjectileSprite2"},
};
// The lists of a second projectile: shown, loaded and written only for a boss that throws two kinds.
constexpr std::string_view kSecondProjectile[] = {"BossProjectile2", "BossPXCollision2", "BossPYCollision2",
                                                  "BossProjectileAnim2", "BossProjectileSprite2"};

using rom::ChoiceEntry;
// In these four tables each choice stands for a whole byte value, not for a number counted from
// zero.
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
// These rows carry file offsets of their own and no field index, which is why their ChoiceLists is
// built without BossFieldOffsets.
constexpr ChoiceList kHackRows[] = {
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

// Kept out of kMemos because its visibility changes with the boss, so the constructor has to hold
// on to its pointer. It fits between the boss list and the life row: 36 + 48 = 84, and the row
// starts at 88.
constexpr HelpMemo kDeadNote = {
    "Memo3", kMemoLeft, 36, kMemoWidth, 48,
    "Note: The dead boss will come to life on first injury noise. It gets hurt every so often regardless of "
    "what you do besides any damage you do to it."};

// Adds the names in catalogue order, so an item index is also an index into kBossCatalogue. It is
// not the slot: item 1, the Pumpkin Boss, has slot 2. kDeadBoss, kZombieBoss and the numbers in
// LifeKindOf are such positions as well, so reordering the catalogue means updating them.
ui::TComboBox* MakeSelection(QWidget* page) {
    std::vector<std::string> texts;
    for (const BossDescriptor& d : kBossCatalogue) texts.emplace_back(d.text);
    auto* box = gfx::MakeCaptionedList(page, "BossSelection", "Boss:", kListLeft, 8, kListWidth, texts).box;
    // Agrees with the initial value of boss_. The change handler is attached later, in the
    // constructor, so nothing is loaded here.
    box->SetItemIndex(0);
    return box;
}

}  // namespace

// The span views a constant table that lasts as long as the program, so callers may keep it and
// need no BossHalf to ask for it.
std::span<const rom::ChoiceList> BossHalf::Rows() { return kRows; }
std::span<const rom::ChoiceList> BossHalf::HackRows() { return kHackRows; }

// Members are initialised in the order the class declares them, and s_ has to come first because
// fields_ is given its offset array. The lists hold no boss's values until BossSelectionChange
// runs.
BossHalf::BossHalf(gfx::EditorState& state, QWidget* page)
    : s_(state),
      selection_(MakeSelection(page)),
      deadNote_(MakeHelpMemo(page, kDeadNote)),
      fields_(state, page, kRows, kPairs, kListWidth, s_.BossFieldOffsets),
      hacks_(state, page, kHackRows, {}, kHackWidth) {
    for (const HelpMemo& m : kMemos) MakeHelpMemo(page, m);
    // The handler captures this, so the object must stay at one address while the list can fire;
    // EnemiesPage holds it through a unique_ptr.
    selection_->OnChange = [this] { BossSelectionChange(); };
}

// Also serves as the refresh of the boss half: RefreshEnemiesPage calls it with the selection
// unchanged to read the image again.
void BossHalf::BossSelectionChange() {
    const int e = selection_->ItemIndex();
    // An index outside the catalogue leaves boss_ as it was, and the rest of the method then
    // reloads that boss. As boss_ starts at 0 and changes only here, the lookup below stays in
    // range.
    if (e >= 0 && e < kBossCount) boss_ = e;
    const BossDescriptor& d = kBossCatalogue[static_cast<std::size_t>(boss_)];
    // Has to precede Load, which would otherwise fill the lists from the previous boss's bytes. A
    // boss without a frame list gets kNone as its frame offset.
    StoreBossFieldOffsets(s_.BossFieldOffsets, d);
    // For a boss with one projectile the second set of offsets still holds older values, such as
    // entry 19 after the Final Boss. The lists that use them must therefore be switched off before
    // Load.
    const bool second = d.projectile2 != kNone;
    ui::SetVisible(deadNote_, boss_ == kDeadBoss);
    for (std::string_view name : kSecondProjectile) {
        fields_.SetListVisible(fields_.IndexOf(name), second);
        // Hiding a list affects only what the user sees; this flag is what takes it out of loading
        // and writing.
        fields_.SetLive(fields_.IndexOf(name), second);
    }
    // The length is kNone, that is -1, for a boss without a frame list, so the test hides the
    // sprite list for the Medusa Boss, for example.
    ui::SetVisible(fields_.Box("BossFrameSprite"), d.frameListLength > 0);
    // The same byte reads differently by boss: 16 shows as 16 for most, but as 15 for the Slowpoke
    // Boss, whose list starts at -1. The entries must be in place before Load matches the byte to
    // one of them.
    fields_.Reshape(fields_.IndexOf("BossLife"), LifeRules(LifeKindOf(boss_)));
    const int frames = fields_.IndexOf("BossFrameSelect");
    // The index serves both fields_ and kRows, which works because fields_ was built from kRows in
    // that order. Starting from the table row each time means no count is carried over from the
    // boss before; the Dead Boss gets 12 steps, the Dragon Boss 1.
    fields_.Reshape(frames, WithSteps(kRows[frames], d.frameListLength));
    // Comes last, once offsets, live flags and entries all belong to the same boss.
    fields_.Load();
}

}  // namespace enemies
