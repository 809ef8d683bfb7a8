/*
 * Opens the block arrangement and static screen pages, and turns clicks on them into edits of the
 * ROM image. Opening a page fills the shared EditorState with its mode and table offsets, lays out
 * and shows the panels, then redraws. Later clicks rely on that state: a pick is kept as text in
 * SelectionText, and a cell click turns it into one byte written to the image. Handlers that
 * change what the panels show end in Redraw, which reads the image again.
 */
#include "BlockPage.h"

#include "BlockCells.h"
#include "rom/AreaTable.h"
#include "ui/Convert.h"

namespace blocks {

namespace {

// Both block page entries end in the same page rule; only the caption differs.
constexpr gfx::PageLook kBlockPageLook{"Block Arrangement", "Tiles", {1, 2}};
constexpr gfx::PageLook kStaticScreenLook{"Static Screen Setup", "Tiles", {1, 2}};

struct ButtonRow {
    ui::TPanel* BlockPage::*field;
    const char* name;
    const char* caption;
    int left, top, width, height;
    int fontHeight;  // 0: the window's font
    void (BlockPage::*onClick)();
};

}  // namespace

BlockPage::BlockPage(gfx::Editor& editor) : ed_(editor), panels_(editor.State, editor.Frames.ScrollBox[2]) {
    const ButtonRow buttons[] = {
        {&BlockPage::Panel7, "Panel7", "TogglePalette", 1024, 8, 65, 41, 8, &BlockPage::Panel7Click},
        {&BlockPage::Panel112, "Panel112", "Toggle Block Type View", 976, 56, 129, 41, 11,
         &BlockPage::Panel112Click},
        {&BlockPage::Panel122, "Panel122", "up", 1024, 416, 65, 25, 0, &BlockPage::Panel122Click},
        {&BlockPage::Panel123, "Panel123", "down", 1024, 456, 65, 25, 0, &BlockPage::Panel123Click},
    };
    // The buttons share this parent with the panel grid that panels_ has already built. Being
    // created later, they stack above the grid and stay visible.
    QWidget* parent = ed_.Frames.ScrollBox[2]->Content();
    for (const ButtonRow& row : buttons) {
        auto* button = new ui::TPanel(parent, row.name, row.left, row.top, row.width, row.height,
                                      row.caption, ui::clBlack, false);
        button->Font.Color = ui::clMaroon;
        if (row.fontHeight) button->Font.SetHeight(row.fontHeight);
        // The handler is copied into the lambda because the row table ends with the constructor.
        // The captured page must stay at its address while the button can be clicked.
        button->OnClick = [this, handler = row.onClick] { (this->*handler)(); };
        this->*row.field = button;
    }
    for (int k = 0; k < BlockPanelCount; ++k)
        for (int q = 0; q < 4; ++q) panels_.Cell(k, q)->OnClick = [this, k, q] { BlockCellClick(k, q); };
    for (int code = 0; code < 8; ++code)
        panels_.TypePick(code)->OnClick = [this, code] { BlockTypePickClick(code); };
}

void BlockPage::ShowPageButtons(bool typeView, bool scrolling) {
    ui::SetVisible(Panel7, true);
    ui::SetVisible(Panel112, typeView);
    ui::SetVisible(Panel122, scrolling);
    ui::SetVisible(Panel123, scrolling);
}

// Takes the table offset from the state at call time, so page entries must set BlockTableOffset
// first.
void BlockPage::Redraw() { panels_.DrawBlockPanels(ed_.State.BlockTableOffset, ed_.State.TilesFolder); }

void BlockPage::OpenBlockPage(int area) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded || area < 0 || area >= rom::AreaCount) return;
    const rom::Area& row = rom::Areas[static_cast<std::size_t>(area)];
    s.BlockTypeTableOffset = row.blockTypeTableOffset;
    // Set before the layout, which chooses panel positions by EditMode.
    s.EditMode = 1;
    s.AreaCode = row.blockAreaCode;
    panels_.LayoutBlockPanels();
    s.TileSetOffset = row.tileSetOffset();
    s.PaletteSetOffset = row.paletteSetOffset();
    ShowPageButtons(true, false);
    gfx::ApplyPageRule(s, ed_.Frames, kBlockPageLook);
    ed_.Sheet.DrawTileSheet();
    ed_.Sheet.ShowTileSheetImages();
    // Must come before Redraw, which skips hidden panels and leaves their old pictures in place.
    panels_.ShowFirstPanels(row.blockCount);
    s.BlockTableOffset = row.blockTableOffset;
    Redraw();
}

void BlockPage::OpenStaticScreen(int item) {
    if (item < 0 || item >= rom::StaticScreenCount) return;
    OpenStaticScreenPage(rom::StaticScreens[static_cast<std::size_t>(item)]);
}

void BlockPage::OpenStaticScreenPage(const rom::StaticScreen& screen) {
    gfx::EditorState& s = ed_.State;
    if (!s.RomLoaded) return;
    // A full screen opens where the last one was left, unless a redraw elsewhere reset it.
    if (!screen.fullScreen) s.StaticScreenScroll = 0;
    // The mode also governs scrolling: in any mode but 9 the redraw sets StaticScreenScroll back
    // to 0.
    s.EditMode = screen.editMode();
    s.AreaCode = 1;
    panels_.LayoutBlockPanels();
    s.TileSetOffset = screen.tileSetOffset();
    s.PaletteSetOffset = screen.paletteSetOffset();
    ShowPageButtons(false, screen.fullScreen);
    gfx::ApplyPageRule(s, ed_.Frames, kStaticScreenLook);
    // A screen has no block types to show.
    if (s.ShowBlockTypes) {
        // Left set, the redraw would show the type picks and label panels from
        // BlockTypeTableOffset, which this method does not set.
        s.ShowBlockTypes = 0;
        ed_.DrawSelection();
    }
    ed_.Sheet.DrawTileSheet();
    ed_.Sheet.ShowTileSheetImages();
    panels_.ShowFirstPanels(screen.fullScreen ? FullScreenPanels : TextScreenPanels);
    s.BlockTableOffset = screen.tileMapOffset;
    Redraw();
}

void BlockPage::BlockCellClick(int k, int q) {
    gfx::EditorState& s = ed_.State;
    if (s.SelectionText == "-1") return;
    // Text that is no number stops here with a conversion error: nothing written or redrawn.
    const int pick = ui::StrToInt(s.SelectionText);
    // Picks above 999 are block types and ignore the quadrant: pick 1003 on panel 5 goes to
    // BlockTypeTableOffset + 5, whichever quadrant was clicked. Pick 36 goes to the cell of
    // quadrant q.
    const int target = pick > 999 ? s.BlockTypeTableOffset + k
                                  : BlockCellOffset(s.EditMode, s.BlockTableOffset, s.StaticScreenScroll, k, q);
    s.WriteRomByte(target, PickByte(pick));
    Redraw();
}

void BlockPage::BlockTypePickClick(int code) {
    gfx::EditorState& s = ed_.State;
    if (s.EditMode != 1 && s.EditMode != 6) return;
    if (s.SelectionText == "-1") ui::SetVisible(ed_.Frames.SelectionImage, true);
    // The 1000 keeps types apart from tile numbers: code 3 becomes "1003", which BlockCellClick
    // recognises by its size.
    s.SelectionText = ui::IntToStr(1000 + code);
    ed_.DrawSelection();
}

void BlockPage::Panel112Click() {
    ed_.State.ShowBlockTypes = ed_.State.ShowBlockTypes ? 0 : 1;
    ed_.Sheet.DrawTileSheet();
    ed_.DrawSelection();
    Redraw();
}

void BlockPage::Panel7Click() {
    int& p = ed_.State.PreviewPalette;
    // Cycles 0, 1, 2, 3 and back to 0; a value above 3 also returns to 0.
    p = p >= 3 ? 0 : p + 1;
    ed_.Sheet.DrawTileSheet();
    ed_.DrawSelection();
    Redraw();
}

void BlockPage::Panel122Click() {
    int& scroll = ed_.State.StaticScreenScroll;
    // The test precedes the step, so scrolling ends exactly at 0 only while the value is a
    // multiple of the step.
    if (scroll > 0) scroll -= StaticScreenScrollStep;
    Redraw();
}

void BlockPage::Panel123Click() {
    int& scroll = ed_.State.StaticScreenScroll;
    // At the maximum the value stays put, though the panels are still redrawn.
    if (scroll < StaticScreenScrollMax) scroll += StaticScreenScrollStep;
    Redraw();
}

}  // namespace blocks
