#pragma once
#include <charconv>
#include <string_view>

#include "gfx/BlockDrawing.h"

// Rules of the column page that need no widget: the pick of a block, the column cells' offsets
// and the paging of the three column panels.
namespace columns {

using gfx::BlockRecordOffset;
using gfx::kBlockNumbers;

inline constexpr int kColumnRecordSize = 24;
inline constexpr int kPanels = 3;
inline constexpr int kCellsPerPanel = 24;
inline constexpr int kCells = kPanels * kCellsPerPanel;

// The block number whose record offset `selectionText` holds as decimal text, or -1: outside
// EditMode 2 and 3, for "-1", for anything that is not plain decimal and for any offset that is
// not the start of one of the 135 records.
inline int SelectedBlockNumber(int editMode, std::string_view selectionText, int blockTableOffset) {
    if (editMode != 2 && editMode != 3) return -1;
    long long value = 0;
    const char* first = selectionText.data();
    const char* last = first + selectionText.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (selectionText.empty() || error != std::errc{} || end != last) return -1;
    const long long delta = value - blockTableOffset;
    if (delta < 0 || delta % 4 != 0 || delta / 4 >= kBlockNumbers) return -1;
    return static_cast<int>(delta / 4);
}

// Cell (panel 1..3, cell 1..24) shows byte cell - 1 of the panel's column: cells 1..12 the
// left half from the top, 13..24 the right half.
constexpr int CellIndex(int panel, int cell) { return kCellsPerPanel * (panel - 1) + (cell - 1); }
constexpr int ColumnCellOffset(int columnTableOffset, int columnScroll, int cellIndex) {
    return columnTableOffset + columnScroll + cellIndex;
}

// Moving the three-wide window over columns or attribute sets. Each bound is tested only in
// the direction that can cross it, and a step past it stops on the bound itself, so the last
// page ends on the last unit even when it repeats some of the page before.
enum class PageMove { Beginning, Previous, Next, End };

constexpr int MovePage(PageMove move, int scroll, int step, int max) {
    switch (move) {
    case PageMove::Beginning:
        return 0;
    case PageMove::Previous:
        return scroll - step < 0 ? 0 : scroll - step;
    case PageMove::Next:
        return scroll + step > max ? max : scroll + step;
    case PageMove::End:
        return max;
    }
    return scroll;
}

// A page of columns is three 24-byte records; the palette pages move by three attribute sets
// (EditMode 4) or by one column of a static screen's attribute table (EditMode 11).
inline constexpr int kColumnPageStep = kPanels * kColumnRecordSize;
constexpr int AttributePageStep(int editMode) { return editMode == 11 ? 1 : 3; }

}  // namespace columns
