// The attribute side of the column panels: on the palette pages (EditMode 4 and 11) each of
// the 72 cells shows one quadrant of an attribute byte as a numbered sub-palette swatch, and a
// click paints that quadrant with the picked sub-palette.
#include <array>
#include <string>

#include "AttributeCodec.h"
#include "ColumnPage.h"
#include "ui/Convert.h"

namespace columns {

namespace {

// One pixel short of the cell on the right and at the bottom: those lines keep what the work
// bitmap held there.
constexpr ui::TRect kSwatch{0, 0, 31, 31};
constexpr int kRowsPerPanel = 6;

}  // namespace

void ColumnPage::ShowAttributePaging() {
    for (ui::TPanel* p : paging_) ui::SetVisible(p, true);
    ui::SetVisible(toggle_, false);
}

void ColumnPage::DrawAttributePanels() {
    gfx::EditorState& s = ed_.State;
    // The colours are taken as they are now, once for the whole redraw.
    std::array<ui::TColor, 5> colour{};
    for (int n = 1; n <= 4; ++n)
        colour[static_cast<std::size_t>(n)] = paletteEditor_ ? paletteEditor_->SubPaletteColour(n) : ui::clBlack;

    ui::TBitmap& swatch = s.TileBitmap;
    swatch.SetHeight(32);
    swatch.SetWidth(32);
    ui::TCanvas& canvas = swatch.Canvas();
    canvas.Font = s.LabelFont;
    for (int panel = 1; panel <= kPanels; ++panel)
        for (int row = 0; row < kRowsPerPanel; ++row) {
            const int at = AttributeByteOffset(s.EditMode, s.AttributeTableOffset, s.AttributeScroll,
                                               s.AttributeRowShift, panel, row);
            const int value = s.ReadRomByte(at);
            const bool readable = SplitAttributeByte(value, s.QuadrantPalette);
            for (int q = TopLeft; q <= BottomRight; ++q) {
                const int n = s.QuadrantPalette[static_cast<std::size_t>(q)];
                // A byte outside the image shows in one fixed colour, without a number.
                canvas.BrushColor = readable ? colour[static_cast<std::size_t>(n)] : gfx::kUnreadableColor;
                canvas.FillRect(kSwatch);
                if (readable) canvas.TextOut(0, 0, ui::IntToStr(n));
                Cell(panel, QuadrantCell(row, static_cast<Quadrant>(q)))->Canvas().Draw(0, 0, swatch);
            }
        }
}

void ColumnPage::PaintAttributeQuadrant(int panel, int cell) {
    gfx::EditorState& s = ed_.State;
    const int pick = PickedSubPalette(s.SelectionText);
    if (pick == 0) return;
    const int at = AttributeByteOffset(s.EditMode, s.AttributeTableOffset, s.AttributeScroll, s.AttributeRowShift,
                                       panel, CellAttributeRow(cell));
    if (!SplitAttributeByte(s.ReadRomByte(at), s.QuadrantPalette)) return;  // outside the image
    s.QuadrantPalette[static_cast<std::size_t>(CellQuadrant(cell))] = pick;
    // The byte goes back through its two hexadecimal digits; with no digits HexByte still holds
    // the byte just read, which is then stored unchanged.
    s.HexText = JoinAttributeByteHex(s.QuadrantPalette);
    if (s.HexText.size() == 2) s.HexByte = ui::HexToByte(s.HexText);
    s.WriteRomByte(at, s.HexByte);
    DrawAttributePanels();
}

}  // namespace columns
