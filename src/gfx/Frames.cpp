#include "Frames.h"

#include <algorithm>

#include "ui/InputRules.h"

namespace gfx {

void ApplyPageRule(EditorState& s, Frames& f, const PageLook& look) {
    // A page opens with no control focused: no key goes to the page left behind, nor to one of
    // the new page that the user has not come to yet.
    ui::RestFocusFrom(f.GroupBox1->parentWidget());
    s.SelectionText = "-1";
    ui::SetVisible(f.SelectionImage, false);
    if (look.selectionImageTo32) f.SelectionImage->resize(32, 32);
    ui::SetVisible(f.PaintBoxSelection, false);
    ui::SetVisible(f.SelectionColumn, false);
    f.GroupBox3->Repaint();
    f.GroupBox2->SetCaption(look.groupBox2Caption);
    f.GroupBox1->SetCaption(look.groupBox1Caption);
    for (int n : kTopFrames) {
        const bool shown = std::find(look.frames.begin(), look.frames.end(), n) != look.frames.end();
        ui::SetVisible(f.ScrollBox[static_cast<std::size_t>(n)], shown);
    }
}

}  // namespace gfx
