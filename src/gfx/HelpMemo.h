#pragma once
#include "ui/Controls.h"

namespace gfx {

// A read-only help text of a page, white on maroon.
struct HelpMemo {
    const char* name;
    int left, top, width, height;
    const char* text;
};
ui::TMemo* MakeHelpMemo(QWidget* parent, const HelpMemo& m);

}  // namespace gfx
