#pragma once
#include "gfx/Frames.h"
#include "ui/Colors.h"

// What the palette pages and the level view use of the column panels' attribute side.
namespace columns {

// The display colour of sub-palette 1..4: the colour that ColorPanel1..ColorPanel4 of the
// palette page have now. Black for any other number, and while that panel does not exist.
ui::TColor PaletteSwatchColor(const gfx::Frames& frames, int subPalette);

// The three column panels as the palette pages use them.
class AttributePanels {
public:
    // The paging panels shown; "Toggle Palettes", which serves the column page only, hidden.
    virtual void ShowAttributePaging() = 0;
    // All 72 cells as sub-palette swatches of the attribute bytes that AttributeScroll (and in
    // EditMode 11 AttributeRowShift) select, in the colours of the four ColorPanels.
    virtual void DrawAttributePanels() = 0;

protected:
    ~AttributePanels() = default;
};

}  // namespace columns
