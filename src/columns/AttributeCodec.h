#pragma once
#include <array>
#include <string>
#include <string_view>

// NES attribute bytes as the palette pages show and paint them. A byte holds four 2-bit
// sub-palette numbers, one per 16x16 quadrant of a 32x32 square; the editor shows each as the
// stored value plus 1, so 1..4. The level view splits attribute bytes with the same rules.
namespace columns {

// In the order the byte stores them: bits 0-1, 2-3, 4-5, 6-7.
enum Quadrant { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// Sub-palette numbers 1..4 of the four quadrants, in quadrant order.
using QuadrantPalettes = std::array<int, 4>;

// Spreads byte `v` over the four numbers. A value outside 0..255 is not cut to its low byte:
// the numbers keep what they held and the answer is false.
constexpr bool SplitAttributeByte(int v, QuadrantPalettes& q) {
    if (v < 0 || v > 255) return false;
    for (std::size_t i = 0; i < q.size(); ++i) q[i] = ((v >> (2 * i)) & 3) + 1;
    return true;
}

// The byte the four numbers compose, or -1 when any of them is not 1..4: no part of a byte is
// made up from the other three.
constexpr int JoinAttributeByte(const QuadrantPalettes& q) {
    int byte = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (q[i] < 1 || q[i] > 4) return -1;
        byte |= (q[i] - 1) << (2 * i);
    }
    return byte;
}

// The composed byte as two upper-case hexadecimal digits with the leading zero kept ("0A"),
// or the empty text when the numbers compose no byte.
inline std::string JoinAttributeByteHex(const QuadrantPalettes& q) {
    const int byte = JoinAttributeByte(q);
    if (byte < 0) return {};
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[byte >> 4], digits[byte & 0xF]};
}

// The sub-palette that a pick names: 1..4 for exactly "1".."4", else 0. A palette-entry pick
// ("00".."24"), no pick ("-1"), "01" or " 1" name none.
constexpr int PickedSubPalette(std::string_view pick) {
    if (pick.size() != 1 || pick[0] < '1' || pick[0] > '4') return 0;
    return pick[0] - '0';
}

// Cell N (1..24) of a column panel on the palette pages: cells 1..12 are the panel's left
// column from the top, 13..24 its right column; two rows of cells make one attribute byte.
constexpr int CellAttributeRow(int cell) { return ((cell - 1) % 12) / 2; }
constexpr Quadrant CellQuadrant(int cell) {
    const bool top = cell % 2 == 1;
    if (cell <= 12) return top ? TopLeft : BottomLeft;
    return top ? TopRight : BottomRight;
}
// The cell that shows quadrant `q` of the byte in row `row` (0..5).
constexpr int QuadrantCell(int row, Quadrant q) {
    constexpr std::array<int, 4> first = {1, 13, 2, 14};
    return first[static_cast<std::size_t>(q)] + 2 * row;
}

// The file offset of the byte that panel `panel` (1..3) shows in row `row` (0..5).
// EditMode 11: a static screen's attribute table, 8 rows of 8 bytes; `scroll` is the first
// table column shown and `rowShift` the first table row. Any other mode: an area's attribute
// sets of 6 bytes each, `scroll` the first set shown.
constexpr int AttributeByteOffset(int editMode, int tableOffset, int scroll, int rowShift, int panel, int row) {
    if (editMode == 11) return tableOffset + 8 * (rowShift + row) + scroll + panel - 1;
    return tableOffset + 6 * (scroll + panel - 1) + row;
}

}  // namespace columns
