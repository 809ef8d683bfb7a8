#include "TileDecoder.h"

#include "NesColors.h"

namespace gfx {

namespace {

int SubPalette(const EditorState& s) {
    switch (s.EditMode) {
    case 2:
        return s.DrawingLevelView ? s.PaletteOverride : s.PreviewPalette;
    case 6:
        return s.DrawingSprite ? s.PaletteOverride : s.PreviewPalette + 4;
    default:
        // Pages that draw no tiles still read within the palette set.
        return s.PreviewPalette;
    }
}

ui::TColor PaletteColour(EditorState& s, int offset) {
    const int v = s.ReadRomByte(offset);
    return v < 0 ? kUnreadableColor : NesColorToColor(v);
}

}  // namespace

ui::TColor TilePixelColor(EditorState& s, int a, int b) {
    const int value = (a ? 1 : 0) + (b ? 2 : 0);
    if (value == 0) {
        if (s.EditMode == 6) return ui::clMaroon;
        return PaletteColour(s, s.PaletteSetOffset);
    }
    const int base = s.PaletteSetOffset + 1 + 3 * SubPalette(s);
    return PaletteColour(s, base + value - 1);
}

TileLook CurrentTileLook(EditorState& s) {
    TileLook look;
    // The four colours are looked up once per tile rather than once per pixel.
    for (int v = 0; v < 4; ++v) look.colours[static_cast<std::size_t>(v)] = ui::ToQRgb(TilePixelColor(s, v & 1, v >> 1));
    look.flipHorizontal = s.FlipHorizontal != 0;
    look.flipVertical = s.FlipVertical != 0;
    return look;
}

ui::TBitmap& DecodeChrTile(EditorState& s, int offset) {
    ui::TBitmap& bmp = s.TileBitmap;
    bmp.SetHeight(8);
    bmp.SetWidth(8);
    QImage& img = bmp.Image();
    if (!rom::InImage(offset, 16)) {
        img.fill(ui::ToQRgb(kUnreadableColor));
        return bmp;
    }
    int bytes[16];
    const auto at = static_cast<std::size_t>(offset);
    if (at + 16 <= s.RomImage.size()) {
        // A page decodes thousands of tiles: the bytes are taken straight from the image, and the
        // last is read as every byte is, which leaves the state as reading all sixteen would.
        for (std::size_t i = 0; i < 15; ++i) bytes[i] = s.RomImage[at + i];
        bytes[15] = s.ReadRomByte(offset + 15);
    } else {
        for (int i = 0; i < 16; ++i) bytes[i] = s.ReadRomByte(offset + i);
    }
    const TileLook look = CurrentTileLook(s);
    const bool flipH = look.flipHorizontal, flipV = look.flipVertical;
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    for (int r = 0; r < 8; ++r) {
        QRgb* line = reinterpret_cast<QRgb*>(bits + stride * (flipV ? 7 - r : r));
        const int p0 = bytes[r], p1 = bytes[8 + r];
        for (int c = 0; c < 8; ++c) {
            const int bit = 7 - c;
            const int v = ((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1);
            line[flipH ? 7 - c : c] = look.colours[static_cast<std::size_t>(v)];
        }
    }
    return bmp;
}

}  // namespace gfx
