#pragma once
#include <array>

#include "BlockPanels.h"
#include "gfx/Editor.h"
#include "rom/StaticScreens.h"

namespace blocks {

// The block page: block arrangements of the 16 areas and the static screens.
class BlockPage {
public:
    explicit BlockPage(gfx::Editor& editor);

    // "Change Block Arrangements", area row 0..15 (rom::Areas order).
    void OpenBlockPage(int area);
    // "Change Static Screen", item 0..17 in menu order (rom::StaticScreens).
    void OpenStaticScreen(int item);

    // Image00_00Click..Image86_03Click: writes the pick into the cell of quadrant q of panel k
    // (a tile number) or into block k's type byte (a block type), then redraws.
    void BlockCellClick(int k, int q);
    // Panel113Click..Panel120Click: picks block type `code` on a block page.
    void BlockTypePickClick(int code);
    // "Toggle Block Type View"
    void Panel112Click();
    // "TogglePalette": the next background palette.
    void Panel7Click();
    // "up" and "down": a full screen one tile row up or down.
    void Panel122Click();
    void Panel123Click();

    BlockPanels& Panels() { return panels_; }

private:
    void OpenStaticScreenPage(const rom::StaticScreen& screen);
    void ShowPageButtons(bool typeView, bool scrolling);
    void Redraw();

    gfx::Editor& ed_;
    BlockPanels panels_;
    ui::TPanel* Panel7 = nullptr;
    ui::TPanel* Panel112 = nullptr;
    ui::TPanel* Panel122 = nullptr;
    ui::TPanel* Panel123 = nullptr;
};

}  // namespace blocks
