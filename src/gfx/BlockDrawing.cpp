#include "BlockDrawing.h"

#include "TileDecoder.h"

namespace gfx {

void DrawBlockRecord(EditorState& s, ui::TCanvas& canvas, int record, const std::array<ui::TRect, 4>& rects) {
    for (int q = 0; q < 4; ++q) {
        const ui::TRect& r = rects[static_cast<std::size_t>(q)];
        // Compared before adding, so that a record offset near the top of int cannot overflow.
        const int tile = record < 0 || record >= rom::RomSize - q ? -1 : s.ReadRomByte(record + q);
        if (tile < 0) {
            canvas.BrushColor = kUnreadableColor;
            canvas.FillRect(r);
            continue;
        }
        canvas.StretchDraw(r, DecodeChrTile(s, s.TileSetOffset + 16 * tile));
    }
}

}  // namespace gfx
