/*
 * Draws the 256 tiles of the current set into a 16 by 16 grid of images and turns clicks on them
 * into edits. A click either records a tile pick in SelectionText or, on the palette pages, takes
 * an earlier pick from there and writes a colour byte to the ROM.
 */
#include "TileSheet.h"

#include <cstdio>

#include "PaletteSwatches.h"
#include "Selection.h"
#include "TileDecoder.h"
#include "ui/Convert.h"

namespace gfx {

TileSheet::TileSheet(EditorState& s, Frames& f, PaletteSwatches& swatches)
    : s_(s), f_(f), swatches_(swatches) {
    QWidget* parent = f.ScrollBox[1]->Content();
    for (int t = 0; t < 256; ++t) {
        char name[16];
        std::snprintf(name, sizeof name, "Image%02x", t);
        auto* image = new ui::TImage(parent, name, 16 + 48 * (t % 16), 16 + 48 * (t / 16), 32, 32, false);
        image->OnClick = [this, t] { ImageClick(t); };
        images_[static_cast<std::size_t>(t)] = image;
    }
}

void TileSheet::DrawTileSheet() {
    const ui::TRect target{0, 0, 32, 32};
    for (int t = 0; t < 256; ++t) {
        // DecodeChrTile reuses one bitmap, so each tile must be stretched out before the next is
        // decoded.
        s_.RenderedBitmap = &DecodeChrTile(s_, s_.TileSetOffset + 16 * t);
        images_[static_cast<std::size_t>(t)]->Canvas().StretchDraw(target, *s_.RenderedBitmap);
    }
}

void TileSheet::ShowTileSheetImages() {
    for (ui::TImage* image : images_) ui::SetVisible(image, true);
}

void TileSheet::ImageClick(int t) {
    const int mode = s_.EditMode;
    if (mode == 1 || mode == 6 || mode == 9 || mode == 10) {
        if (s_.SelectionText == "-1") ui::SetVisible(f_.SelectionImage, true);
        s_.SelectionText = ui::IntToStr(t);
        DrawSelection(s_, f_);
        return;
    }
    if (t >= 64 || (mode != 4 && mode != 11)) return;
    const std::string& pick = s_.SelectionText;
    // A sub-palette pick ("1".."4") or no pick: a colour has nowhere to go.
    if (pick == "1" || pick == "2" || pick == "3" || pick == "4" || pick == "-1") return;
    const int entry = ui::StrToIntDef(pick, -1);
    // The palette set has 25 entries, the background colour and eight sub-palettes of three (1 + 8
    // * 3); text that is no number gives -1 and stops here too.
    if (entry < 0 || entry > 24) return;
    s_.WriteRomByte(s_.PaletteSetOffset + entry, t);
    swatches_.DrawPaletteSwatches();
    ui::SetVisible(f_.SelectionImage, false);
}

}  // namespace gfx
