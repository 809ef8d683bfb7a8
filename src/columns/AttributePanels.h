#pragma once
#include "ui/Colors.h"

// What the palette pages and the column panels hand each other: the column panels show and
// paint the attribute bytes of the palette pages, which stand in the same frame.
namespace columns {

// What the palette page lends the column panels.
class PaletteEditor {
public:
    // Hides the palette editor in the shared frame: the swatches with their labels, the colour
    // boxes and the colour panels.
    virtual void HidePaletteEditor() = 0;
    // The colour that the colour panel of sub-palette 1..4 shows now; black for any other number.
    virtual ui::TColor SubPaletteColour(int subPalette) const = 0;

protected:
    ~PaletteEditor() = default;
};

// The three column panels as the palette pages use them.
class AttributePanels {
public:
    // The paging panels shown; "Toggle Palettes", which serves the column page only, hidden.
    virtual void ShowAttributePaging() = 0;
    // All 72 cells as sub-palette swatches of the attribute bytes that AttributeScroll (and in
    // EditMode 11 AttributeRowShift) select, in the colours of the palette editor's panels.
    virtual void DrawAttributePanels() = 0;
    // The palette page hands itself over once it stands, and nullptr as it goes. Until then the
    // column page hides no palette editor and draws every swatch black.
    virtual void SetPaletteEditor(PaletteEditor* editor) = 0;

protected:
    ~AttributePanels() = default;
};

}  // namespace columns
