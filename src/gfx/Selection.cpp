#include "Selection.h"

#include "TileDecoder.h"
#include "ui/Convert.h"

namespace gfx {

std::string BlockTypeAbbreviation(EditorState& s, int source) {
    static constexpr const char* kLabels[] = {"N", "Wa", "Pl", "La", "So", "Sp", "RD", "ED"};
    // Wide enough that no negated source can overflow.
    const long long code = source < 0 ? -static_cast<long long>(source) - 1000 : s.ReadRomByte(source);
    if (code < 0 || code > 7) return "error";
    return kLabels[code];
}

void DrawSelection(EditorState& s, Frames& f) {
    if (s.EditMode != 1 && s.EditMode != 6 && s.EditMode != 9 && s.EditMode != 10) return;
    const int v = ui::StrToIntDef(s.SelectionText, -1);
    // Nothing picked: the preview is hidden and nothing is drawn.
    if (v < 0) return;
    ui::TCanvas& c = f.SelectionImage->Canvas();
    const ui::TRect target{0, 0, 32, 32};
    if (v < 1000) {
        // Only tile numbers have a tile; anything else would read outside the set.
        if (v > 255) return;
        s.RenderedBitmap = &DecodeChrTile(s, s.TileSetOffset + 16 * v);
        c.StretchDraw(target, *s.RenderedBitmap);
        return;
    }
    c.BrushColor = ui::clMaroon;
    c.FillRect(target);
    c.Font = s.SmallFont;
    c.TextOut(0, 0, BlockTypeAbbreviation(s, -v));
}

}  // namespace gfx
