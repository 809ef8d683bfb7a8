#pragma once
#include <string>

#include "rom/LevelTable.h"
#include "rom/RomImage.h"
#include "support/Driver.h"
#include "ui/Graphics.h"

namespace level_fixtures {

// The menu item of level row `item` (rom::Levels order).
std::string LevelItem(int item);
// The row of a level by its menu item name.
int LevelRow(const std::string& itemName);

// The synthetic image with every level's data, columns and door positions made sane: column
// bytes name blocks the area has, level positions name existing columns and attribute sets,
// doors stand at Y 1..11. Attribute sets keep the synthetic bytes (every byte is valid).
rom::RomImage LevelImage();

// Pixels of a level image (64 x 384) that do not show the level position whose column number
// and attribute-set number stand at `positionOffset` (both signed), decoded here on their own.
// Only the painted 15 x 15 tile cells are compared.
int LevelImageMismatches(const ui::TBitmap& picture, const rom::RomImage& image, const rom::Level& level,
                         int positionOffset);
// Pixels of a picker picture (32 x 192) that do not show the column record at `columnOffset`
// in sub-palette `preview`.
int PickerColumnMismatches(const ui::TBitmap& picture, const rom::RomImage& image, const rom::Level& level,
                           int columnOffset, int preview);

// The first offset at which two images differ, or -1; and how many bytes differ.
long FirstDifference(const rom::RomImage& a, const rom::RomImage& b);
int Differences(const rom::RomImage& a, const rom::RomImage& b);

// A level page's editor: the window with LevelImage() loaded.
struct LevelEditor {
    testing_support::Editor ed;
    LevelEditor();
    gfx::EditorState& S() { return ed.State(); }
    bool Shown(const std::string& name) { return ui::Visible(ed.Control(name)); }
    ui::TImage* Image(const std::string& name) { return ed.Control<ui::TImage>(name); }
    ui::TComboBox* List(const std::string& name) { return ed.Control<ui::TComboBox>(name); }
    std::string Caption(const std::string& name);
    int VisiblePickers();
};

}  // namespace level_fixtures
