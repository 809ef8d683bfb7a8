/*
 * Builds the page that edits a door's destination and room bytes, and carries each choice straight
 * into the loaded image. Choosing an area sets AreaCode in the shared editor state and runs the
 * loader callback, which refills the door list before a door is picked. The chosen door gives the
 * file offsets, and the table in DoorwayLists.h decides which part of a byte each list shows or
 * replaces. An edit ends by reading the image again, so the lists keep no values of their own.
 */
#include "DoorwaysPage.h"

#include "rom/DoorTable.h"
#include "ui/Convert.h"

namespace levels {

namespace {

constexpr ui::TColor kCaptionColour = 0x404000;
constexpr int kRowPitch = 32;
constexpr int kCaptionLeft = 8, kCaptionWidth = 185, kListLeft = 200, kListWidth = 185;

constexpr const char* kHelp =
    "Destination Type: how the area behind the door behaves and which sprite sheet it uses. "
    "Not every combination works; a wrong one can crash the game.\n\n"
    "Set Screen At: where the camera is placed along the round when the door leads back into a "
    "main level. Use 0 for a door that enters a room.\n\n"
    "Door Contents: which boss, if any, waits in the room. A door that teleports within a level "
    "must be \"Not A Room\".\n\n"
    "Door Leads To: the screen of the destination's map that the door opens onto.\n\n"
    "Screen X Cord and Screen Y Cord: where the player starts on that screen; 0, 0 is the upper "
    "left corner.";

// Rows are 32 apart and start at 8, so row 2, the first value list, has its caption at 72 and its
// list at 74.
ui::TComboBox* ListRow(QWidget* page, int row, const char* panelName, const char* caption, const char* listName) {
    const int top = 8 + kRowPitch * row;
    new ui::TPanel(page, panelName, kCaptionLeft, top, kCaptionWidth, 25, caption, kCaptionColour);
    auto* list = new ui::TComboBox(page, listName, kListLeft, top + 2, kListWidth, 21);
    list->SetPickOnly(true);  // the doorway lists are only picked from
    return list;
}

}  // namespace

DoorwaysPage::DoorwaysPage(gfx::Editor& editor, std::function<void()> loadDoorTables)
    : ed_(editor), loadDoorTables_(std::move(loadDoorTables)) {
    QWidget* page = ed_.Frames.ScrollBox[7]->Content();
    rSelect_ = ListRow(page, 0, "Panel93", "Select Round:", "RSelect");
    std::vector<std::string> areas;
    for (const AreaChoice& a : kAreaChoices) areas.emplace_back(a.text);
    rSelect_->SetItems(areas);
    rSelect_->OnChange = [this] { RSelectChange(); };

    doorS_ = ListRow(page, 1, "Panel94", "Select Door:", "DoorS");
    doorS_->OnChange = [this] { DoorSChange(); };

    // The handler captures i by value and uses it as the index into both kDoorChoiceLists and
    // lists_, so the two must keep the same order.
    for (std::size_t i = 0; i < kDoorChoiceLists.size(); ++i) {
        const DoorChoiceList& l = kDoorChoiceLists[i];
        ui::TComboBox* list = ListRow(page, static_cast<int>(i) + 2, l.panelName, l.caption, l.name);
        list->SetItems(EntryTexts(l));
        list->OnChange = [this, i] { ValueListChange(static_cast<int>(i)); };
        lists_[i] = list;
    }
    new ui::TMemo(page, "Memo1", 400, 8, 401, 249, kHelp);
}

void DoorwaysPage::Round15Click() {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    s.EditMode = 5;
    // Must be set before loadDoorTables_ runs, since the loader finds the doors by AreaCode.
    s.AreaCode = kAreaChoices[0].areaCode;
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"Doorways", "", {7}});
    // Always from the first door of Round 1.
    rSelect_->SetItemIndex(0);
    loadDoorTables_();
    doorS_->SetItemIndex(0);
    ShowDoorProperties();
}

void DoorwaysPage::RSelectChange() {
    const int k = rSelect_->ItemIndex();
    if (k >= 0 && k < static_cast<int>(kAreaChoices.size()))
        ed_.State.AreaCode = kAreaChoices[static_cast<std::size_t>(k)].areaCode;
    // Loading refills DoorS, so the first door is picked only afterwards. An index outside the
    // area table keeps the former AreaCode and loads its doors again.
    loadDoorTables_();
    doorS_->SetItemIndex(0);
    ShowDoorProperties();
}

int DoorwaysPage::FieldOffset(const DoorChoiceList& l) const {
    const gfx::EditorState& s = ed_.State;
    // The door chosen in DoorS: typed text that names no door chooses none.
    const int door = doorS_->ItemIndex() + 1;
    if (door < 1 || door > s.DoorCount) return -1;
    // Destination and room records lie in separate tables; the door number picks the record and
    // l.byte the byte within it.
    const int table = l.record == DoorRecord::Destination ? s.DoorDestinationTableOffset : s.DoorRoomTableOffset;
    return rom::DoorRecordOffset(table, door) + l.byte;
}

void DoorwaysPage::ShowDoorProperties() {
    gfx::EditorState& s = ed_.State;
    for (std::size_t i = 0; i < kDoorChoiceLists.size(); ++i) {
        const DoorChoiceList& l = kDoorChoiceLists[i];
        const int offset = FieldOffset(l);
        const int byte = offset < 0 ? -1 : s.ReadRomByte(offset);
        // A value that is none of the list's entries shows no entry.
        lists_[i]->SetItemIndex(byte < 0 ? -1 : EntryOfByte(l, byte));
    }
}

// Changes one byte in place. Door Contents and Door Leads To share a room byte: if it holds 0x95,
// picking "Second Boss" (10) gives (10 << 4) | 5 = 0xA5, and the screen stays 5.
void DoorwaysPage::ValueListChange(int list) {
    gfx::EditorState& s = ed_.State;
    const DoorChoiceList& l = kDoorChoiceLists[static_cast<std::size_t>(list)];
    const int offset = FieldOffset(l);
    const int byte = offset < 0 ? -1 : s.ReadRomByte(offset);
    if (byte >= 0) {
        // The other half of a shared byte keeps what the image holds, the door's own code too.
        const int next = ByteWithEntry(l, byte, lists_[static_cast<std::size_t>(list)]->ItemIndex());
        if (next >= 0) s.WriteRomByte(offset, next);
    }
    // Runs even when nothing was written, so a list left on no entry goes back to what the image
    // holds.
    ShowDoorProperties();
}

}  // namespace levels
