#pragma once
#include <array>

#include "columns/AttributePanels.h"
#include "gfx/Editor.h"
#include "ui/ColorBox.h"
#include "ui/Controls.h"

namespace palettes {

// The width of the list that chooses a palette set, the widest of the page.
inline constexpr int kSetListWidth = 449;

// The palette pages of the areas (EditMode 4) and of the static screens (EditMode 11): the
// palette set in the swatches with the NES colour picker, the sub-palette picks and their
// display colours, the choice of a palette set and the row shift. The attribute bytes are
// shown and painted on the column panels.
class PalettePage : public columns::PaletteEditor {
public:
    // Hands itself over to `panels` as their palette editor for as long as it stands.
    PalettePage(gfx::Editor& editor, columns::AttributePanels& panels);
    ~PalettePage();
    PalettePage(const PalettePage&) = delete;
    PalettePage& operator=(const PalettePage&) = delete;

    // "Change Palette Arrangements", item 0..21 in menu order (17 areas, then 5 screens).
    void OpenPalettePage(int item);
    // Image00..Image3f in the 64 NES colours; the rest of the tile sheet hidden.
    void DrawNesColorPicker();

    // Pal01Col01Click .. Pal08Col04Click: palette-set entry 0..24.
    void PalClick(int entry);
    // ColorPanel1Click .. ColorPanel4Click and ColorBox1Change .. ColorBox4Change: 1..4.
    void ColorPanelClick(int subPalette);
    void ColorBoxChange(int subPalette);
    void PSelectChange();
    void Panel121Click();
    void Panel124Click() { ShiftRows(-1); }
    void Panel125Click() { ShiftRows(+1); }

    void HidePaletteEditor() override;
    ui::TColor SubPaletteColour(int subPalette) const override;
    // The colours the four colour boxes choose, copied into the colour panels first.
    std::array<ui::TColor, 4> SubPaletteColours();

private:
    void ShiftRows(int step);
    void ShowPaletteEditor(bool shown);

    gfx::Editor& ed_;
    columns::AttributePanels& panels_;
    std::array<ui::TColorBox*, 4> colorBoxes_{};
    std::array<ui::TPanel*, 4> colorPanels_{};
    ui::TLabel* label1_ = nullptr;
    ui::TPanel* shiftUp_ = nullptr;
    ui::TPanel* shiftDown_ = nullptr;
    ui::TComboBox* pselect_ = nullptr;
};

}  // namespace palettes
