#pragma once
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "AttributePanels.h"
#include "ColumnRules.h"
#include "gfx/Editor.h"
#include "gfx/TileDecoder.h"
#include "ui/Controls.h"

namespace columns {

// The column page: column arrangements of the 16 areas, the block chooser and its idle redraw.
// The three column panels and the paging panels are shared with the palette pages, where the
// cells show and paint attribute bytes (EditMode 4 and 11).
class ColumnPage : public AttributePanels {
public:
    explicit ColumnPage(gfx::Editor& editor);

    // "Change Column Arrangements", area row 0..15 (rom::Areas order).
    void OpenColumnPage(int area);
    // Run on every idle pass; does nothing unless EditMode is 3, and returns at once while
    // nothing the chooser draws from has changed since the pass that drew it.
    void RedrawBlockPicker();
    // Redraws the 72 column cells from the image: cell (K, N) shows block byte N - 1 of
    // column ColumnScroll / 24 + K - 1.
    void DrawColumnPanels();
    void ShowAttributePaging() override;
    void DrawAttributePanels() override;
    void SetPaletteEditor(PaletteEditor* editor) override { paletteEditor_ = editor; }

    // ColPan01_Img01Click .. ColPan03_Img24Click: panel 1..3, cell 1..24.
    void ColumnCellClick(int panel, int cell);
    // PaintBox00Click .. PaintBox86Click: box 0..134.
    void PaintBoxClick(int box);
    void BeginningClick() { Page(PageMove::Beginning); }
    void PreviousClick() { Page(PageMove::Previous); }
    void NextClick() { Page(PageMove::Next); }
    void EndClick() { Page(PageMove::End); }
    void Panel8Click();

    ui::TImage* Cell(int panel, int cell) const {
        return cells_[static_cast<std::size_t>(CellIndex(panel, cell))];
    }
    ui::TPaintBox* Box(int box) const { return boxes_[static_cast<std::size_t>(box)]; }
    // Where the picked block shows: PaintBoxSelection's place in GroupBox3.
    ui::TPaintBox* PickedBlock() const { return picked_; }

private:
    void Page(PageMove move);
    // A cell click on the palette pages: the cell's quadrant of its attribute byte becomes the
    // picked sub-palette.
    void PaintAttributeQuadrant(int panel, int cell);
    void DrawSelectedBlockFromFiles();
    // Draws a chooser-sized block and hands it to `box` only when a pixel differs, so that a
    // pass that changes no pixel repaints nothing.
    void RefreshBlockPicture(ui::TPaintBox& box, int record);
    // The record offset the pick names on this page, which the idle pass draws; none for "-1".
    std::optional<int> PickedRecord() const;

    // Everything the chooser's idle pass draws from: the pick, the block table with the bytes
    // of its records and of the picked one, the tile set with its bytes, the tile colours and
    // flips, which boxes show, and the pictures as that pass left them (a page entry clears
    // the picked block's). Equal stamps mean equal pixels, so a pass whose stamp equals the
    // last one's has nothing to draw.
    struct ChooserStamp {
        std::string selection;
        int blockTableOffset = 0;
        int tileSetOffset = 0;
        std::size_t imageSize = 0;
        gfx::TileLook look;
        std::bitset<kBlockNumbers> shown;
        std::array<qint64, kBlockNumbers + 1> pictures{};
        std::vector<std::uint8_t> bytes;
        friend bool operator==(const ChooserStamp&, const ChooserStamp&) = default;
    };
    void TakeChooserStamp(ChooserStamp& stamp);
    void TakePictureKeys(ChooserStamp& stamp) const;

    gfx::Editor& ed_;
    std::array<ui::TImage*, kCells> cells_{};
    std::array<ui::TPaintBox*, kBlockNumbers> boxes_{};
    ui::TPanel* toggle_ = nullptr;
    std::array<ui::TPanel*, 4> paging_{};
    ui::TPaintBox* picked_ = nullptr;
    ui::TBitmap scratch_;
    PaletteEditor* paletteEditor_ = nullptr;
    std::optional<ChooserStamp> drawn_;  // none before the first pass
    ChooserStamp now_;
};

}  // namespace columns
