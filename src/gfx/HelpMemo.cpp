/*
 * Creates a page's help memo from a HelpMemo row and sets its colours.
 */
#include "HelpMemo.h"

namespace gfx {

ui::TMemo* MakeHelpMemo(QWidget* parent, const HelpMemo& m) {
    auto* memo = new ui::TMemo(parent, m.name, m.left, m.top, m.width, m.height, m.text);
    memo->SetColors(ui::clMaroon, ui::clWhite);
    return memo;
}

}  // namespace gfx
