/*
 * Lays out the left half of the Enemies page and ties its lists to the bytes of the chosen enemy,
 * the chosen projectile enemy and the presets. Constant rows give the lists their place, label and
 * byte, and pairs join a step selector to the list that edits the chosen step. A change of either
 * selection runs EnemySelectionChange, which stores the field offsets, then reshapes the frame
 * selectors and then loads the lists; loading any earlier would use the previous enemy's offsets.
 * PresetEditor works beside this on its own records and reads and writes their bytes directly
 * through EditorState.
 */
#include "EnemyHalf.h"

#include <string>
#include <vector>

#include "ui/ImageChoices.h"

namespace enemies {

namespace {

// Left edge and width of the drop-down lists, in page pixels: they span 210 to 440, which leaves
// the space to the left for their captions.
constexpr int kListLeft = 210;
constexpr int kListWidth = 230;
constexpr int kMemoLeft = 8;
constexpr int kMemoWidth = 520;

using rom::ChoiceKind;
using rom::ChoiceList;

// Entry 7 reads "Sprite # 7"; the entry equal to kFrameEnd is worded as the early end of the
// animation instead.
constexpr rom::NumberTexts kSpritesOrEnd = {.words = SpriteOrEndText};

// FieldList and FrameSteps rows name a field, so their byte moves with the enemy chosen; the two
// "B" rows give a fixed file offset instead. EnemyFrameSelect starts with no steps, and its count
// comes from the catalogue in EnemySelectionChange. A row's position matters too, because that
// method uses a list's index to find its row here.
constexpr ChoiceList kEnemyRows[] = {
    FieldList("EnemyLife", "Life:", kListLeft, 80, kEnemyLife),
    FieldList("EnemCollisionX", "Collision X:", kListLeft, 216, kEnemyCollisionX, kWide),
    FieldList("EnemCollisionY", "Collision Y:", kListLeft, 248, kEnemyCollisionY, kTall),
    FrameSteps("EnemyFrameSelect", "Animation Frame:", kListLeft, 360, kEnemyFrames),
    FieldList("EnemyFrameSprite", "Sprite Used:", kListLeft, 392, kEnemyFrames, kSpritesOrEnd),
    // The Head-Changer's second set of frames lies at its own place, whatever enemy is chosen.
    {"EnemyFrameSelectB", "Animation Frame (2nd):", kListLeft, 424, kHeadChangerFrames, ChoiceKind::Step, {},
     kHeadChangerFrameCount},
    {"EnemyFrameSpriteB", "Sprite Used (2nd):", kListLeft, 456, kHeadChangerFrames, ChoiceKind::Number, {}, 256,
     kSpritesOrEnd},
    FieldList("EnemyScore", "You Get:", kListLeft, 552, kEnemyPoints, kPoints),
};
// Both lists of a pair name the same table, and the pair is what ties the sprite list to the step
// chosen in its selector. The names must match the rows above exactly.
constexpr rom::ChoicePair kEnemyPairs[] = {{"EnemyFrameSelect", "EnemyFrameSprite"},
                                           {"EnemyFrameSelectB", "EnemyFrameSpriteB"}};

// Style is a list of fixed texts, each with its own byte in kStyleEntries, so the position of an
// entry need not equal the byte it writes.
constexpr ChoiceList kProjectileRows[] = {
    {"ProjectileStyle", "Style:", kListLeft, 728, kNone, ChoiceKind::Option, kStyleEntries, 0, {}, kProjectileStyle},
    FrameSteps("ProjectileFrameSelect", "Animation Frame:", kListLeft, 824, kProjectileFrames),
    FieldList("ProjectileFrameSprite", "Sprite Used:", kListLeft, 856, kProjectileFrames, kSpritesOrEnd),
};
constexpr rom::ChoicePair kProjectilePairs[] = {{"ProjectileFrameSelect", "ProjectileFrameSprite"}};

constexpr rom::NumberTexts kPixels = {.suffix = " pixels"};
constexpr rom::NumberTexts kAngles = {
    .remarks = {{{0, " straight down"}, {8, " 45 degree right (approx)"}, {249, " 45 degree left (approx)"}}}};
// These rows all have fixed file offsets, so they don't depend on the enemy chosen. In each motion
// pair the first list only picks a step of the table and the second edits that step's byte. The
// four angles are consecutive bytes: Angle #3, for example, lies at kShotAngles + 2.
constexpr ChoiceList kMotionRows[] = {
    {"ArcPTime", "Arc ProjectileTime:", kListLeft, 984, kArcMotionTable, ChoiceKind::Step, {}, kArcMotionSteps},
    {"ArcPAdjust", "Arc Projectile Y Adjust:", kListLeft, 1016, kArcMotionTable, ChoiceKind::Number, {}, 256, kPixels},
    {"DownPTime", "Downward ProjectileTime:", kListLeft, 1048, kDownMotionTable, ChoiceKind::Step, {},
     kDownMotionSteps},
    {"DownPAdjust", "Downward Projectile Y Adjust:", kListLeft, 1080, kDownMotionTable, ChoiceKind::Number, {}, 256,
     kPixels},
    {"AngleA", "Angle #1:", kListLeft, 1192, kShotAngles, ChoiceKind::Number, {}, 256, kAngles},
    {"AngleB", "Angle #2:", kListLeft, 1224, kShotAngles + 1, ChoiceKind::Number, {}, 256, kAngles},
    {"AngleC", "Angle #3:", kListLeft, 1256, kShotAngles + 2, ChoiceKind::Number, {}, 256, kAngles},
    {"AngleD", "Angle #4:", kListLeft, 1288, kShotAngles + 3, ChoiceKind::Number, {}, 256, kAngles},
};
constexpr rom::ChoicePair kMotionPairs[] = {{"ArcPTime", "ArcPAdjust"}, {"DownPTime", "DownPAdjust"}};

// Top of the first of four preset lists, spaced 32 pixels apart: 1432, 1464, 1496 and 1528.
constexpr int kPresetsTop = 1432;

// Each memo ends a few pixels above the list it introduces: Memo14 starts at 112, is 100 high and
// so ends at 212, just before the Collision X list at 216. A taller memo therefore means moving
// everything below it, in the row tables as well.
const HelpMemo kMemos[] = {
    {"Memo13", kMemoLeft, 40, kMemoWidth, 35,
     "In my experience setting this life attribute to 0 is identical to setting it to 1."},
    {"Memo14", kMemoLeft, 112, kMemoWidth, 100,
     "Collision detection of the enemies in this game is independant of their sprite. Basically a rectangle is "
     "defined, and thats where you have to aim your attacks and that's where you get hurt if you bump into.  "
     "It's done in a very peculiar manner.  From the point of origin there is an attribute that defines how "
     "many pixels the collision field extends on the X axis, IN BOTH DIRECTIONS, then one that does the same "
     "for the Y axis."},
    {"Memo15", kMemoLeft, 280, kMemoWidth, 75,
     "Animation data for enemies is on a frame by frame basis.  This gives you complete control of which "
     "sprite is called for each frame of animation. The teleporting skeleton and the pod seem to not use this "
     "animation attribute, they have entries but changing them does nothing.  The monster from round 7 with "
     "the changing heads has 2 seperate sets of animation."},
    {"Memo16", kMemoLeft, 488, kMemoWidth, 60,
     "Finally, what I know you've been waiting for, how many points you get for defeating the enemy.  "
     "Everyone knows this is the most important trait because points are so meaningful in this game.  I think "
     "I got the point values sorted out, though sometimes selecting 9999990 will get a gibberish score "
     "instead."},
    {"Memo17", kMemoLeft, 592, kMemoWidth, 35,
     "Besides the base enemy stats, there is a second set of stats related to enemies which fire "
     "projectiles. Select an enemy below to alter it's projectile stats."},
    {"Memo18", kMemoLeft, 664, kMemoWidth, 60,
     "You can change the style an enemy fires it's projectile with.  Some enemies behave strangely with "
     "certain styles, or the style fails.  For example, sometimes when i set an enemy to alternating down and "
     "down at angle, some enemies interpret this as just straight down."},
    {"Memo19", kMemoLeft, 760, kMemoWidth, 60,
     "Here is the animation data for the projectiles on a frame by frame basis.  Note that the 3 varieties of "
     "Constellation all use the same animation data for their projectiles. Also, as with any animation, if you "
     "call a sprite number which is too high you will either get jibberish or a game crash"},
    {"Memo21", kMemoLeft, 888, kMemoWidth, 90,
     "Some projectile types also have information stored for how they move.  For arc and straight down "
     "projectiles each clock tick has a value of how far down, in pixels, the projectile moves.  It wraps "
     "around the screen, so high values move it up.  The X movement does not depend on these values.  A "
     "projectile kept on screen past the end of the table goes on with whatever data follows it."},
    {"Memo22", kMemoLeft, 1112, kMemoWidth, 75,
     "Additionally, the alternating projectile (used by the constellations), also has 4 values which "
     "determine which angle each shot travels at.  I'm not really sure how the value used here maps to actual "
     "angles.  0 is straight down, 8 is about 45 degrees to the right, 249 is about 45 degree left.  The change "
     "is gradual within this range.  Outside of this range the angle can be unpredictable."},
    {"Memo20", kMemoLeft, 1320, kMemoWidth, 105,
     "Enemy Presets: Monster Party populates each round with enemies by having a list of enemies.  Each "
     "entry of the list consists of a type of enemy, the Y coordinate the enemy starts at and the item it has, "
     "and the list says what is on each X coordinate of each round.  What the one enemy type the game does "
     "not use is for is a matter of speculation.  Y is counted in blocks, 0 being the top of the screen.  An "
     "enemy started below the round, in the status bar, is likely to crash the game or make it glitch for a "
     "while."},
};

ui::TComboBox* MakeList(QWidget* page, const std::string& name, const std::string& caption, int left, int top,
                        int width, const std::vector<std::string>& texts) {
    return gfx::MakeCaptionedList(page, name, caption, left, top, width, texts).box;
}

// The order counts: an entry's index serves as the enemy number in EnemySelectionChange and, plus
// one, as the type byte of a preset.
std::vector<std::string> EnemyTexts() { return {rom::EnemyNames.begin(), rom::EnemyNames.end()}; }

// Keeps the catalogue's order, because EnemySelectionChange uses the chosen entry directly as an
// index into kProjectileCatalogue.
std::vector<std::string> ProjectileTexts() {
    std::vector<std::string> texts;
    for (const ProjectileDescriptor& p : kProjectileCatalogue) texts.emplace_back(p.text());
    return texts;
}

}  // namespace

// The spans view constant arrays with static storage, so they stay valid for as long as the
// program runs.
std::span<const rom::ChoiceList> EnemyHalf::EnemyRows() { return kEnemyRows; }
std::span<const rom::ChoiceList> EnemyHalf::ProjectileRows() { return kProjectileRows; }
std::span<const rom::ChoiceList> EnemyHalf::MotionRows() { return kMotionRows; }

PresetEditor::PresetEditor(gfx::EditorState& state, QWidget* page, int left, int top, int width)
    : s_(state),
      presets_(MakeList(page, "Presets", "Preset #:", left, top, width, CountingTexts(rom::EnemyPresetCount))),
      type_(MakeList(page, "PresetsType", "Enemy Type:", left, top + 32, width, EnemyTexts())),
      place_{MakeList(page, "PresetsY", "Y Coordinate:", left, top + 64, width, CountingTexts(kPresetRows)),
             MakeList(page, "PresetsItem", "Item:", left, top + 96, width,
                           {rom::ItemNames.begin(), rom::ItemNames.end()})} {
    // The handlers capture this, so the editor must stay at its address while the lists exist; a
    // copy would leave them calling the first object.
    presets_->OnChange = [this] { PresetsChange(); };
    type_->OnChange = [this] { PresetsTypeChange(); };
    place_[0]->OnChange = [this] { PresetsPlaceChange(0); };
    place_[1]->OnChange = [this] { PresetsPlaceChange(1); };
    // The type and item lists show between entries what the preset last chosen held.
    for (ui::TComboBox* list : {presets_, type_, place_[0], place_[1]}) ui::NamesTheImage(list);
}

// With no preset chosen, Record gives -1, and the three change handlers return before they touch
// the image.
void PresetEditor::Reset() {
    presets_->SetItemIndex(-1);
    place_[0]->SetItemIndex(-1);
}

// The handlers share this one range check, so an index outside 0 to EnemyPresetCount - 1 never
// becomes a file offset.
int PresetEditor::Record() const {
    const int p = presets_->ItemIndex();
    return p >= 0 && p < rom::EnemyPresetCount ? rom::PresetOffset(p) : -1;
}

// Byte 0 of the record holds the enemy type, and byte 1 packs the row and the item together. A
// negative b1 means no byte was read, and both of its lists then show no entry.
void PresetEditor::PresetsChange() {
    const int record = Record();
    if (record < 0) return;
    const int b0 = s_.ReadRomByte(record);
    const int b1 = s_.ReadRomByte(record + 1);
    type_->SetItemIndex(PresetTypeEntry(b0));
    place_[0]->SetItemIndex(b1 < 0 ? -1 : rom::PresetRow(b1));
    place_[1]->SetItemIndex(b1 < 0 ? -1 : rom::PresetItem(b1));
}

// Types are stored counting from one, so choosing entry 4 writes 5. Byte 1 is left alone.
void PresetEditor::PresetsTypeChange() {
    const int record = Record();
    const int k = type_->ItemIndex();
    if (record >= 0 && k >= 0) s_.WriteRomByte(record, k + 1);
}

// Row and item share one byte, so changing either means rebuilding both. Only the list that
// changed must have an entry; the current byte is read first to supply the other field if needed,
// and without it nothing is written.
void PresetEditor::PresetsPlaceChange(int which) {
    const int record = Record();
    if (record < 0 || place_[static_cast<std::size_t>(which)]->ItemIndex() < 0) return;
    const int b1 = s_.ReadRomByte(record + 1);
    if (b1 < 0) return;
    // A field whose list shows no entry keeps what the byte holds.
    const int row = place_[0]->ItemIndex() >= 0 ? place_[0]->ItemIndex() : rom::PresetRow(b1);
    const int item = place_[1]->ItemIndex() >= 0 ? place_[1]->ItemIndex() : rom::PresetItem(b1);
    s_.WriteRomByte(record + 1, PresetPlace(row, item));
}

// Both field lists are given the same offsets array, while motion_ needs none because its rows
// have fixed offsets. The body doesn't call EnemySelectionChange; that call is what stores the
// offsets and loads the values.
EnemyHalf::EnemyHalf(gfx::EditorState& state, QWidget* page)
    : s_(state),
      enemySelection_(MakeList(page, "EnemySelection", "Enemy:", kListLeft, 8, kListWidth, EnemyTexts())),
      projectileSelection_(MakeList(page, "ProjectileSelection", "Enemy With Projectile:", kListLeft, 632,
                                         kListWidth, ProjectileTexts())),
      enemyFields_(state, page, kEnemyRows, kEnemyPairs, kListWidth, s_.EnemyFieldOffsets),
      projectileFields_(state, page, kProjectileRows, kProjectilePairs, kListWidth, s_.EnemyFieldOffsets),
      motion_(state, page, kMotionRows, kMotionPairs, kListWidth),
      presets_(state, page, kListLeft, kPresetsTop, kListWidth) {
    for (const HelpMemo& m : kMemos) MakeHelpMemo(page, m);
    // The first entries are chosen before the handlers are attached, so this cannot start a load
    // halfway through construction. They match the initial 0 of enemy_ and projectile_.
    enemySelection_->SetItemIndex(0);
    projectileSelection_->SetItemIndex(0);
    enemySelection_->OnChange = [this] { EnemySelectionChange(); };
    projectileSelection_->OnChange = [this] { ProjectileSelectionChange(); };
}

void EnemyHalf::EnemySelectionChange() {
    const int e = enemySelection_->ItemIndex();
    // The members change only for an index in range, so they can be used as catalogue indexes
    // below even when a list has no entry chosen.
    if (e >= 0 && e < rom::EnemyTypeCount) enemy_ = e;
    const int p = projectileSelection_->ItemIndex();
    if (p >= 0 && p < kProjectileEnemyCount) projectile_ = p;
    const EnemyDescriptor& enemy = kEnemyCatalogue[static_cast<std::size_t>(enemy_)];
    const ProjectileDescriptor& projectile = kProjectileCatalogue[static_cast<std::size_t>(projectile_)];
    // One call stores the offsets for both selections, which is why a change of either one reloads
    // the whole half.
    StoreEnemyFieldOffsets(s_.EnemyFieldOffsets, enemy, projectile);

    // The second frame pair edits fixed bytes of the Head-Changer. Shown for another enemy, it
    // would change those bytes under the wrong name.
    const bool headChanger = enemy_ == kHeadChanger;
    for (const char* name : {"EnemyFrameSelectB", "EnemyFrameSpriteB"})
        enemyFields_.SetListVisible(enemyFields_.IndexOf(name), headChanger);
    const int enemyFrames = enemyFields_.IndexOf("EnemyFrameSelect");
    // The same index addresses the list and its row, so both must keep one order. The count is put
    // into a copy of the constant row: a frame list length of 6 gives six steps, and zero or less
    // gives an empty selector.
    enemyFields_.Reshape(enemyFrames, WithSteps(kEnemyRows[enemyFrames], enemy.frameListLength));
    const int projectileFrames = projectileFields_.IndexOf("ProjectileFrameSelect");
    projectileFields_.Reshape(projectileFrames,
                              WithSteps(kProjectileRows[projectileFrames], projectile.frameListLength));
    // Loading comes after the offsets and step counts are in place, since the lists find their
    // bytes through both.
    enemyFields_.Load();
    projectileFields_.Load();
    motion_.Load();
    // A change of enemy also drops the chosen preset, so it has to be picked again before it can
    // be edited.
    presets_.Reset();
}

}  // namespace enemies
