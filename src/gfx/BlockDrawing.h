#pragma once
#include <array>

#include "EditorState.h"

// Block records and how one is drawn. The level view, its column picker, the column cells and
// the block chooser all draw blocks by this one rule.
namespace gfx {

// Block numbers 0x00..0x86 have a block record; 0x87..0xFF name none.
inline constexpr int kBlockNumbers = 135;

// The file offset of block `blockNumber`'s record in the block table at `blockTableOffset`, or
// -1 when there is none: outside the level and column pages (EditMode 2 and 3), and for any
// number that is not 0..134. The area's own block count is not consulted.
constexpr int BlockRecordOffset(int editMode, int blockTableOffset, int blockNumber) {
    if (editMode != 2 && editMode != 3) return -1;
    if (blockNumber < 0 || blockNumber >= kBlockNumbers) return -1;
    return blockTableOffset + 4 * blockNumber;
}

// The four tiles of the block record at file offset `record` into `rects` (top-left, top-right,
// bottom-left, bottom-right), each tile of the tile set at TileSetOffset stretched over its
// rectangle. A record of -1, a record byte outside the image and a tile outside it are filled
// with kUnreadableColor.
void DrawBlockRecord(EditorState& s, ui::TCanvas& canvas, int record, const std::array<ui::TRect, 4>& rects);

}  // namespace gfx
