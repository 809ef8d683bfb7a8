#pragma once
#include "gfx/Editor.h"

namespace columns {

// The column page: column arrangements of the 16 areas, the block chooser and its idle redraw.
class ColumnPage {
public:
    explicit ColumnPage(gfx::Editor& editor);

    // "Change Column Arrangements", area row 0..15 (rom::Areas order).
    void OpenColumnPage(int area);
    // Run on every idle pass; does nothing unless EditMode is 3.
    void RedrawBlockPicker();

private:
    gfx::Editor& ed_;
};

}  // namespace columns
