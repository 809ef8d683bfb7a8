#pragma once
#include <array>
#include <functional>

#include "DoorwayLists.h"
#include "gfx/Editor.h"
#include "ui/Controls.h"

namespace levels {

// The Alter Doorways page (ScrollBox7): a door list, one of its doors, and six lists that edit
// the door's destination and room records.
class DoorwaysPage {
public:
    // `loadDoorTables` reloads the door list of AreaCode and refills DoorS.
    DoorwaysPage(gfx::Editor& editor, std::function<void()> loadDoorTables);

    // The menu entry "Alter Doorways".
    void Round15Click();
    void RSelectChange();
    void DoorSChange() { ShowDoorProperties(); }
    // A user's choice in value list `list` (index into kDoorChoiceLists) writes its byte.
    void ValueListChange(int list);
    // Sets the six value lists from the image for the door chosen in DoorS.
    void ShowDoorProperties();

    ui::TComboBox* DoorS() const { return doorS_; }

private:
    // The file offset of the byte list `l` edits for the chosen door, or -1 with no door.
    int FieldOffset(const DoorChoiceList& l) const;

    gfx::Editor& ed_;
    std::function<void()> loadDoorTables_;
    ui::TComboBox* rSelect_ = nullptr;
    ui::TComboBox* doorS_ = nullptr;
    std::array<ui::TComboBox*, kDoorChoiceLists.size()> lists_{};
};

}  // namespace levels
