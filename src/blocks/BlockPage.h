#pragma once
#include "gfx/Editor.h"

namespace blocks {

// The block page: block arrangements of the 16 areas and the static screens.
class BlockPage {
public:
    explicit BlockPage(gfx::Editor& editor);

    // "Change Block Arrangements", area row 0..15 (rom::Areas order).
    void OpenBlockPage(int area);
    // "Change Static Screen", item 0..17 in menu order.
    void OpenStaticScreen(int item);

private:
    gfx::Editor& ed_;
};

}  // namespace blocks
