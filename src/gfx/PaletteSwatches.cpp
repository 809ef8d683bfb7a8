/*
 * Builds the palette swatches with their row labels, repaints them from the palette set in the
 * image and turns a click into a selection. The constructor gives each swatch a byte number, which
 * both painting and clicking work from. A click changes only the shared SelectionText.
 */
#include "PaletteSwatches.h"

#include <cstdio>

#include "NesColors.h"

namespace gfx {

PaletteSwatches::PaletteSwatches(EditorState& s, Frames& f) : s_(s) {
    QWidget* parent = f.ScrollBox[5]->Content();
    std::size_t n = 0;
    for (int row = 1; row <= 8; ++row) {
        // Four rows of four and four rows of three make 28 swatches, exactly the size of
        // swatches_.
        for (int col = (row <= 4 ? 1 : 2); col <= 4; ++col) {
            char name[16];
            std::snprintf(name, sizeof name, "Pal%02dCol%02d", row, col);
            const int top = row <= 4 ? 8 + 32 * (row - 1) : 144 + 32 * (row - 5);
            auto* image = new ui::TImage(parent, name, 784 + 40 * (col - 1), top, 32, 32);
            // Column 1 shows byte 0 in each of its rows; the others take three bytes per row. Row
            // 2, column 3 gives 3 * 1 + 2 = 5.
            const int byte = col == 1 ? 0 : 3 * (row - 1) + (col - 1);
            image->OnClick = [this, byte] { SwatchClick(byte); };
            swatches_[n++] = {row, col, byte, image};
        }
    }
    struct LabelRow { const char* name; const char* caption; int left, top, width; };
    static constexpr LabelRow kLabels[] = {
        {"Label2", "Background Pallete 1:", 656, 16, 105}, {"Label3", "Background Pallete 2:", 656, 48, 105},
        {"Label4", "Background Pallete 3:", 656, 80, 105}, {"Label5", "Background Pallete 4:", 656, 112, 105},
        {"Label6", "Sprite Pallete 1:", 688, 152, 74},      {"Label7", "Sprite Pallete 2:", 688, 184, 74},
        {"Label8", "Sprite Pallete 3:", 688, 216, 74},      {"Label9", "Sprite Pallete 4:", 688, 248, 74},
    };
    for (std::size_t i = 0; i < 8; ++i) {
        const LabelRow& l = kLabels[i];
        labels_[i] = new ui::TLabel(parent, l.name, l.left, l.top, l.width, 13, l.caption, false);
    }
}

ui::TImage* PaletteSwatches::SwatchImage(int row, int col) const {
    for (const Swatch& s : swatches_)
        if (s.row == row && s.col == col) return s.image;
    return nullptr;
}

void PaletteSwatches::DrawPaletteSwatches() {
    // The fill leaves the last column and row of each swatch as they were.
    const ui::TRect fill{0, 0, 31, 31};
    // Byte 0 belongs to four swatches, so the inner loop does not stop at the first match. An
    // unreadable byte paints black.
    for (int k = 0; k < 25; ++k) {
        const ui::TColor colour = NesColorToColor(s_.ReadRomByte(s_.PaletteSetOffset + k));
        for (const Swatch& s : swatches_) {
            if (s.byte != k) continue;
            ui::TCanvas& c = s.image->Canvas();
            c.BrushColor = colour;
            c.FillRect(fill);
        }
    }
}

void PaletteSwatches::SwatchClick(int byte) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", byte);
    s_.SelectionText = text;
}

}  // namespace gfx
