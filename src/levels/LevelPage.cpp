/*
 * Runs the level editing page: it opens a round or room, scrolls its view, and moves doors and
 * places enemies by changing bytes of the loaded image. Opening an entry first copies its table
 * offsets into the shared editor state, and the door, drawing and enemy steps then work from that
 * state. The door loader also serves the doorways page, which gets it as a callback, so the door
 * lists of both pages are filled together. Scrolling changes which bytes the enemy letters stand
 * for, so it ends by reading the chosen position again.
 */
#include "LevelPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rom/DoorTable.h"
#include "rom/LevelTable.h"
#include "ui/Convert.h"
#include "ui/ImageChoices.h"

namespace levels {

namespace {

// TColor holds blue, green and red from the high byte down, so the low byte 0xFF is full red.
constexpr ui::TColor kRed = 0x0000FF;
constexpr ui::TColor kScrollColour = 0x404000;

// The delta goes to ScrollLevelView as it stands. "Beg" and "End" have no code of their own: they
// pass a step of 10000 and rely on ScrollLevel to stop at the ends of the level.
struct ScrollPanel {
    const char* name;
    const char* caption;
    int left;
    int delta;
};
// Left to right; the level images stand between "<" and ">".
constexpr std::array<ScrollPanel, 6> kScrollPanels = {{
    {"Panel5", "Beg", 26, -10000}, {"Panel4", "<<", 52, -16}, {"Panel1", "<", 78, -2},
    {"Panel2", ">", 624, 2},       {"Panel3", ">>", 650, 16},  {"Panel6", "End", 676, 10000},
}};

struct DoorPanel {
    const char* name;
    const char* caption;
    int left, top;
    LevelPage::DoorMove move;
};
constexpr std::array<DoorPanel, 4> kDoorPanels = {{
    {"Panel87", "up", 760, 264, LevelPage::DoorMove::Up},
    {"Panel88", "down", 760, 320, LevelPage::DoorMove::Down},
    {"Panel89", "left", 720, 292, LevelPage::DoorMove::Left},
    {"Panel90", "right", 800, 292, LevelPage::DoorMove::Right},
}};

struct CaptionLabel {
    const char* name;
    const char* caption;
    int left, top;
};
constexpr std::array<CaptionLabel, 6> kEnemyLabels = {{
    {"EnemiesLabel", "Enemies:", 904, 16}, {"PositionLabel", "Position:", 904, 44},
    {"PresetLabel", "Preset:", 904, 76},   {"EnemyLabel", "Enemy:", 904, 108},
    {"YCoordinateLabel", "Y Coordinate::", 904, 164}, {"ItemLabel", "Item:", 904, 196},
}};

ui::TPanel* Button(QWidget* page, const char* name, int left, int top, int width, int height, const char* caption,
                   ui::TColor colour, bool visible, std::function<void()> click) {
    auto* p = new ui::TPanel(page, name, left, top, width, height, caption, colour, visible);
    p->OnClick = std::move(click);
    return p;
}

}  // namespace

LevelPage::LevelPage(gfx::Editor& editor) : ed_(editor) {
    view_ = std::make_unique<LevelView>(ed_, links_);
    // The callback must not run before this constructor is done: LoadDoorTables fills doorSelect_,
    // which is created further down, and reaches DoorS through doorways_ itself. DoorwaysPage only
    // stores it while being built.
    doorways_ = std::make_unique<DoorwaysPage>(ed_, [this] { LoadDoorTables(); });
    QWidget* page = ed_.Frames.ScrollBox[3]->Content();

    // The scroll panels and the three page toggles start hidden and are kept in arrays, because
    // OpenLevelPage shows them once a level is open.
    for (std::size_t i = 0; i < kScrollPanels.size(); ++i) {
        const ScrollPanel& p = kScrollPanels[i];
        scrollPanels_[i] = Button(page, p.name, p.left, 3, 25, 390, p.caption, kScrollColour, false,
                                  [this, d = p.delta] { ScrollLevelView(d); });
    }
    pageToggles_[0] = Button(page, "TogglePView", 720, 16, 161, 33, "Toggle Pallette View", kRed, false,
                             [this] { TogglePViewClick(); });
    pageToggles_[1] = Button(page, "TogglePEdit", 720, 56, 161, 33, "Toggle Pallette Editing", kRed, false,
                             [this] { TogglePEditClick(); });
    pageToggles_[2] = Button(page, "ToggleDoorView", 720, 96, 161, 33, "Reveal Doorways", kRed, false,
                             [this] { ToggleDoorViewClick(); });
    Button(page, "ToggleEnemyView", 720, 136, 161, 33, "Toggle Enemy View", kRed, true,
           [this] { ToggleEnemyViewClick(); });
    auto* palettes = Button(page, "Panel9", 720, 176, 89, 41, "Toggle Palettes", ui::clBlack, true,
                            [this] { Panel9Click(); });
    palettes->Font.SetHeight(-11);
    palettes->Font.Color = ui::clMaroon;

    new ui::TPanel(page, "Panel91", 720, 232, 105, 25, "Move this door:", kScrollColour);
    doorSelect_ = new ui::TComboBox(page, "DoorSelect", 832, 234, 49, 21);
    for (const DoorPanel& d : kDoorPanels)
        Button(page, d.name, d.left, d.top, 41, 25, d.caption, kRed, true, [this, m = d.move] { MoveDoor(m); });

    for (const CaptionLabel& l : kEnemyLabels) new ui::TLabel(page, l.name, l.left, l.top, 72, 13, l.caption);
    enemyPosition_ = new ui::TComboBox(page, "EnemyPosition", 984, 40, 57, 21);
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'P'; ++c) letters.emplace_back(1, c);
    enemyPosition_->SetItems(letters);
    enemyPosition_->OnChange = [this] { EnemyPositionChange(); };
    enemyPreset_ = new ui::TComboBox(page, "EnemyPreset", 984, 72, 97, 21);
    enemyPreset_->OnChange = [this] { EnemyPresetChange(); };
    enemyName_ = new ui::TPanel(page, "EnemyName", 904, 128, 201, 21, "", kScrollColour);
    yCoordName_ = new ui::TPanel(page, "YCoordName", 984, 160, 57, 21, "", kScrollColour);
    itemName_ = new ui::TPanel(page, "ItemName", 984, 192, 97, 21, "", kScrollColour);
    // An entry keeps the position chosen and what it named, but they are of the image loaded.
    ui::NamesTheImage(enemyPosition_);
    for (ui::TPanel* caption : {enemyName_, yCoordName_, itemName_}) ui::NamesTheImage(caption);
    // The 16 enemy positions of the view, two under each level image.
    for (int p = 0; p < 16; ++p) {
        // Letter p belongs to image p / 2 + 1, and an odd p stands 32 further right. F is p = 5:
        // image 3, at 12 + 32 = 44 from that image's left edge.
        const std::string name = std::string("EnemyLetter") + letters[static_cast<std::size_t>(p)];
        new ui::TLabel(page, name.c_str(), LevelImageLeft(p / 2 + 1) + 12 + 32 * (p % 2), 392, 12, 13,
                       letters[static_cast<std::size_t>(p)]);
    }
}

LevelPage::~LevelPage() = default;

// With no image loaded, or an item outside rom::Levels, nothing changes. Otherwise the state is
// filled before anything is drawn, since the later steps take their offsets, area and scroll range
// from it.
void LevelPage::OpenLevelPage(int item) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded || item < 0 || item >= rom::LevelCount) return;
    const rom::Level& l = rom::Levels[static_cast<std::size_t>(item)];
    s.RoundFirstPreset = l.firstPreset;
    s.RoundEnemyTableOffset = l.enemyTableOffset;
    s.EditMode = 2;
    s.AreaCode = l.areaCode;
    s.BlockTableOffset = l.blockTableOffset();
    s.TileSetOffset = l.tileSetOffset();
    s.PaletteSetOffset = l.paletteSetOffset();
    for (ui::TPanel* p : pageToggles_) ui::SetVisible(p, true);
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Level Data", "Columns", {3, 6}, false});
    s.ColumnTableOffset = l.columnTableOffset();
    s.AttributeTableOffset = l.attributeTableOffset();
    // The picker offers attribute sets while palette editing is on and columns otherwise. That
    // mode carries over from one level to the next, so the count has to follow it here too.
    view_->SetPickerCount(s.PaletteEditing ? l.attributeSetCount() : l.columnCount());
    PlacePickerAtStart();
    for (int i = 1; i <= kLevelImages; ++i) ui::SetVisible(view_->Level(i), true);
    for (ui::TPanel* p : scrollPanels_) ui::SetVisible(p, true);
    s.LevelDataOffset = l.levelDataOffset();
    // A scroll place left from a longer level could lie beyond the end of this one, so it goes
    // back to 0 before the view is drawn.
    s.LevelScroll = 0;
    s.LevelScrollMax = l.scrollMax();
    // Finds the doors by the AreaCode set above, and comes before the drawing so that DoorX and
    // DoorY already belong to this level.
    LoadDoorTables();
    // The level view first: the seams between the picker's tiles keep what the shared work bitmap
    // held, and so they show this entry's own view, as every later drawing of the picker on the
    // page does, never whatever was drawn before the entry (or nothing, after a load).
    view_->DrawLevelView();
    view_->DrawColumnPicker();
    enemyPreset_->Clear();
    FillEnemyPresetList();
}

void LevelPage::PlacePickerAtStart() {
    // The box works out its range lazily and only a shown box knows the height it shows, so the
    // start place is applied at the first entry that shows the picker. From then on the picker
    // stays where the user leaves it: no entry moves it.
    ui::TScrollBox* picker = ed_.Frames.ScrollBox[6];
    // While the picker is hidden the flag stays unset, so a later entry tries again.
    if (pickerPlaced_ || !picker->isVisible()) return;
    picker->UpdateRange();
    picker->SetVertPosition(kPickerStartPosition);
    pickerPlaced_ = true;
}

void LevelPage::OpenDoorways() { doorways_->Round15Click(); }

// The enemy position read afterwards depends on LevelScroll: the same letter names another byte
// once the view has moved, and the preset list and captions must follow it.
void LevelPage::ScrollLevelView(int delta) {
    gfx::EditorState& s = ed_.State;
    s.LevelScroll = ScrollLevel(s.LevelScroll, delta, s.LevelScrollMax);
    view_->DrawLevelView();
    EnemyPositionChange();
}

// Takes the flag by reference, so the field of the editor state itself is switched before the view
// is redrawn.
void LevelPage::FlipAndRedraw(std::uint8_t& flag) {
    flag = flag ? 0 : 1;
    view_->DrawLevelView();
}

void LevelPage::TogglePViewClick() { FlipAndRedraw(ed_.State.ShowPaletteMarkers); }

void LevelPage::TogglePEditClick() {
    gfx::EditorState& s = ed_.State;
    // A pick keeps the meaning it was made under: switching drops it.
    s.SelectionText = "-1";
    ui::SetVisible(ed_.Frames.SelectionColumn, false);
    if (s.PaletteEditing) {
        s.PaletteEditing = 0;
    } else {
        s.PaletteEditing = 1;
        // Turning palette editing on also turns the palette markers on, and the view is redrawn
        // only if they were off. Turning it off leaves them shown.
        if (!s.ShowPaletteMarkers) {
            s.ShowPaletteMarkers = 1;
            view_->DrawLevelView();
        }
    }
    // Asked for after the switch, because the count depends on the new mode. A negative answer
    // keeps the present count.
    const int count = PickerCount(s.AreaCode, s.PaletteEditing != 0);
    if (count >= 0) view_->SetPickerCount(count);
    view_->DrawColumnPicker();
}

void LevelPage::Panel9Click() {
    gfx::EditorState& s = ed_.State;
    // Steps through 0, 1, 2, 3 and back to 0.
    s.PreviewPalette = s.PreviewPalette >= 3 ? 0 : s.PreviewPalette + 1;
    view_->DrawColumnPicker();
    // A picked column is shown again so that it follows the new palette. "-1" means nothing is
    // picked, and during palette editing the number does not name a column, so it must not be
    // turned into a column offset.
    if (s.SelectionText == "-1" || s.PaletteEditing) return;
    const int picked = PickedNumber(s.SelectionText);
    if (picked >= 0) view_->ShowSelectedColumn(s.ColumnTableOffset + kColumnRecordSize * picked);
}

void LevelPage::ToggleDoorViewClick() { FlipAndRedraw(ed_.State.ShowDoors); }

void LevelPage::ToggleEnemyViewClick() { FlipAndRedraw(ed_.State.ShowEnemies); }

void LevelPage::LoadDoorTables() {
    gfx::EditorState& s = ed_.State;
    // An area code without a door list leaves the former offsets and count in place, and the doors
    // are read again from those.
    if (const rom::DoorList* l = rom::DoorListByAreaCode(s.AreaCode)) {
        s.DoorPositionTableOffset = l->positionTableOffset;
        s.DoorCount = l->doorCount;
        s.DoorDestinationTableOffset = l->destinationTableOffset;
        s.DoorRoomTableOffset = l->roomTableOffset;
    }
    // Bounds the writes into DoorY and DoorX. Both door lists get the same count, so entry 0 is
    // door 1 in each.
    const int count = std::clamp(s.DoorCount, 0, rom::MaxDoors);
    for (int d = 1; d <= count; ++d) {
        const int at = rom::DoorRecordOffset(s.DoorPositionTableOffset, d);
        // A record holds Y first, then X. A negative result from ReadRomByte is stored as 0.
        s.DoorY[static_cast<std::size_t>(d - 1)] = std::max(0, s.ReadRomByte(at));
        s.DoorX[static_cast<std::size_t>(d - 1)] = std::max(0, s.ReadRomByte(at + 1));
    }
    FillDoorLists(count);
}

void LevelPage::FillDoorLists(int count) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= count; ++i) numbers.push_back(ui::IntToStr(i));
    doorSelect_->SetItems(numbers);
    doorways_->DoorS()->SetItems(numbers);
}

// Moves the door in two places that must agree: the DoorY or DoorX copy in the state, which is
// also what the limits are checked against, and the position byte in the image.
void LevelPage::MoveDoor(DoorMove move) {
    gfx::EditorState& s = ed_.State;
    // The door chosen in DoorSelect; typed text that names no door there moves none.
    const int door = doorSelect_->ItemIndex() + 1;
    if (door < 1 || door > std::min(s.DoorCount, rom::MaxDoors)) return;
    const std::size_t k = static_cast<std::size_t>(door - 1);
    const bool vertical = move == DoorMove::Up || move == DoorMove::Down;
    const int step = move == DoorMove::Up || move == DoorMove::Left ? -1 : 1;
    int& value = vertical ? s.DoorY[k] : s.DoorX[k];
    const int limit = vertical ? 11 : 255;
    // Only the side being moved towards is checked. A door at Y 11 cannot go down but can go up to
    // 10, and one at X 0 cannot go left.
    if (step < 0 ? value <= 0 : value >= limit) return;
    value += step;
    // The same Y then X order as in LoadDoorTables: up and down change the first byte, left and
    // right the second.
    const int at = rom::DoorRecordOffset(s.DoorPositionTableOffset, door) + (vertical ? 0 : 1);
    const int byte = s.ReadRomByte(at);
    if (byte >= 0) s.WriteRomByte(at, (byte + step) & 0xFF);
    view_->DrawLevelView();
}

// An entry's index is the byte stored in the enemy table, with 0 for no enemy, while its text is
// the preset number. If the round's first preset is 20, byte 3 selects the entry "22", from 20 + 3
// - 1.
void LevelPage::FillEnemyPresetList() {
    const gfx::EditorState& s = ed_.State;
    std::vector<std::string> items{"No Enemy"};
    for (int v = 1; v <= PresetListLength(s.RoundFirstPreset); ++v) items.push_back(ui::IntToStr(s.RoundFirstPreset + v - 1));
    enemyPreset_->SetItems(items);
}

// Each letter stands for one byte counted from the scroll place: at scroll 4, C (index 2) is the
// byte at table offset + 6. A room, with its negative table offset, has none.
int LevelPage::ChosenEnemyPositionOffset() const {
    const gfx::EditorState& s = ed_.State;
    const int letter = enemyPosition_->ItemIndex();
    if (s.RoundEnemyTableOffset < 0 || letter < 0) return -1;
    return s.RoundEnemyTableOffset + s.LevelScroll + letter;
}

// Reads the byte into the preset list before calling EnemyPresetChange, which writes the list's
// entry back. In the other order, choosing a letter would overwrite its enemy with the preset
// shown before.
void LevelPage::EnemyPositionChange() {
    gfx::EditorState& s = ed_.State;
    if (s.RoundEnemyTableOffset < 0) {
        // A room has no table to read: its list offers "No Enemy" alone.
        enemyPreset_->SetItemIndex(0);
    } else {
        const int at = ChosenEnemyPositionOffset();
        // No letter chosen yet: nothing to show.
        if (at < 0) return;
        const int v = s.ReadRomByte(at);
        // A byte beyond the list selects no entry, and EnemyPresetChange then returns before its
        // write, so the byte stays as it is.
        enemyPreset_->SetItemIndex(v >= 0 && v < enemyPreset_->Count() ? v : -1);
    }
    EnemyPresetChange();
}

void LevelPage::ShowEnemyCaptions(const std::string& enemy, const std::string& y, const std::string& item) {
    enemyName_->SetCaption(enemy);
    yCoordName_->SetCaption(y);
    itemName_->SetCaption(item);
}

// Serves both a user's choice and the refresh from EnemyPositionChange. In the refresh it writes
// back the value just read, which leaves the image the same.
void LevelPage::EnemyPresetChange() {
    gfx::EditorState& s = ed_.State;
    if (s.RoundEnemyTableOffset < 0) {
        ShowEnemyCaptions("No Enemy", "Not Here", "No Item");
        return;
    }
    const int v = enemyPreset_->ItemIndex();
    if (v < 0) return;
    if (v == 0) {
        ShowEnemyCaptions("No Enemy", "Not Here", "No Item");
    } else {
        const int preset = s.RoundFirstPreset + v - 1;
        const int type = s.ReadRomByte(rom::PresetOffset(preset));
        // The second preset byte carries both the row and the item. A negative read counts as 0,
        // so the item lookup never works from a negative byte.
        const int b = std::max(0, s.ReadRomByte(rom::PresetOffset(preset) + 1));
        ShowEnemyCaptions(std::string(rom::EnemyNameOfTypeByte(type)), ui::IntToStr(rom::PresetRow(b)),
                          std::string(rom::ItemNames[static_cast<std::size_t>(rom::PresetItem(b))]));
    }
    // Without a chosen letter there is no place to write to.
    const int at = ChosenEnemyPositionOffset();
    if (at >= 0) s.WriteRomByte(at, v);
}

}  // namespace levels
