#pragma once
#include <array>
#include <string>

#include "EditorState.h"
#include "ui/Controls.h"

namespace gfx {

// The main window's frame: the three group boxes, the page frames and the selection controls.
// The window builds it; every page uses it to switch pages.
struct Frames {
    ui::TGroupBox* GroupBox1 = nullptr;
    ui::TGroupBox* GroupBox2 = nullptr;
    ui::TGroupBox* GroupBox3 = nullptr;
    // ScrollBox[n] is ScrollBoxn, n = 1..11; ScrollBox9 lies inside ScrollBox8.
    std::array<ui::TScrollBox*, 12> ScrollBox{};
    ui::TImage* SelectionImage = nullptr;
    ui::TPaintBox* PaintBoxSelection = nullptr;
    ui::TImage* SelectionColumn = nullptr;
};

// The top-level frames a page switch shows or hides, in order.
inline constexpr std::array<int, 10> kTopFrames = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11};

// What every page entry does once its own state is stored: no pick, an empty selection box,
// the page's captions and exactly its frames.
struct PageLook {
    const char* groupBox1Caption;
    const char* groupBox2Caption;
    std::array<int, 2> frames;          // ScrollBox numbers shown; 0 for none
    bool selectionImageTo32 = true;     // block, palette, static and other pages; not levels/columns
};

void ApplyPageRule(EditorState& s, Frames& f, const PageLook& look);

}  // namespace gfx
