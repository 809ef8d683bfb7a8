#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "DoorwaysPage.h"
#include "LevelLinks.h"
#include "LevelView.h"
#include "gfx/Editor.h"
#include "ui/Controls.h"

namespace levels {

// The level pages of rounds and rooms (ScrollBox3 with the column picker in ScrollBox6):
// entries, scrolling, view toggles, door moves and enemy placement; and the Alter Doorways page.
class LevelPage {
public:
    explicit LevelPage(gfx::Editor& editor);
    ~LevelPage();

    // "Change Levels", item 0..36 in menu order (rom::Levels).
    void OpenLevelPage(int item);
    // "Alter Doorways".
    void OpenDoorways();

    LevelView& View() { return *view_; }
    DoorwaysPage& Doorways() { return *doorways_; }
    // What the window lends the level view from the sprite workshop and the palette page.
    LevelLinks& Links() { return links_; }

    // The scroll panels: "Beg" -10000, "<<" -16, "<" -2, ">" +2, ">>" +16, "End" +10000.
    void ScrollLevelView(int delta);
    void TogglePViewClick();
    void TogglePEditClick();
    void Panel9Click();
    void ToggleDoorViewClick();
    void ToggleEnemyViewClick();

    // The open area's door list by AreaCode: table offsets, DoorCount, DoorY and DoorX, and
    // the door numbers of DoorSelect and DoorS.
    void LoadDoorTables();
    void FillDoorLists(int count);
    // Panel87Click .. Panel90Click: the door chosen in DoorSelect one block up, down, left, right.
    enum class DoorMove { Up, Down, Left, Right };
    void MoveDoor(DoorMove move);

    void FillEnemyPresetList();
    void EnemyPositionChange();
    void EnemyPresetChange();

private:
    // Switches a view flag of the level page and redraws the view under it.
    void FlipAndRedraw(std::uint8_t& flag);
    void PlacePickerAtStart();
    void ShowEnemyCaptions(const std::string& enemy, const std::string& y, const std::string& item);
    // The enemy position byte of the letter chosen in EnemyPosition, or -1 when none can be.
    int ChosenEnemyPositionOffset() const;

    gfx::Editor& ed_;
    LevelLinks links_;
    std::unique_ptr<LevelView> view_;
    std::unique_ptr<DoorwaysPage> doorways_;
    std::array<ui::TPanel*, 6> scrollPanels_{};
    std::array<ui::TPanel*, 3> pageToggles_{};  // TogglePView, TogglePEdit, ToggleDoorView
    ui::TComboBox* doorSelect_ = nullptr;
    ui::TComboBox* enemyPosition_ = nullptr;
    ui::TComboBox* enemyPreset_ = nullptr;
    ui::TPanel* enemyName_ = nullptr;
    ui::TPanel* yCoordName_ = nullptr;
    ui::TPanel* itemName_ = nullptr;
    bool pickerPlaced_ = false;  // the picker has been put at its start place
};

}  // namespace levels
