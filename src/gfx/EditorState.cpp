/*
 * Reads and writes single bytes of the ROM image in memory, with bounds checks. Each successful
 * read also replaces the shared hexadecimal text of the last byte read.
 */
#include "EditorState.h"

namespace gfx {

EditorState::EditorState() : RomImage(rom::RomSize, 0), RenderedBitmap(&ownRendered_) {
    LabelFont = ui::TFont{"System", 8, ui::clBlack};
    SmallFont = ui::TFont{"System", 5, ui::clYellow};
}

static int Nibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Missing characters count as 0 from the left digit on: "1F" gives 31, but "A" gives 160.
int HexTextToByte(const std::string& text) {
    const int high = text.size() > 0 ? Nibble(text[0]) : 0;
    const int low = text.size() > 1 ? Nibble(text[1]) : 0;
    return high * 16 + low;
}

int EditorState::ReadRomByte(int x) {
    if (x < 0 || static_cast<std::size_t>(x) >= RomImage.size()) return -1;
    static constexpr char digits[] = "0123456789ABCDEF";
    HexByte = RomImage[static_cast<std::size_t>(x)];
    HexBuffer[0] = digits[HexByte >> 4];
    HexBuffer[1] = digits[HexByte & 0xF];
    HexBuffer[2] = 0;
    HexText.assign(HexBuffer, 2);
    // Its own two digits read back are the byte itself.
    return HexByte;
}

bool EditorState::WriteRomByte(int x, int value) {
    if (x < 0 || static_cast<std::size_t>(x) >= RomImage.size()) return false;
    // The cast keeps the low eight bits, so 256 is stored as 0.
    RomImage[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(value);
    return true;
}

}  // namespace gfx
