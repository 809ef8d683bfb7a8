#include "ColumnPage.h"

namespace columns {

ColumnPage::ColumnPage(gfx::Editor& editor) : ed_(editor) {}

void ColumnPage::OpenColumnPage(int) {}

void ColumnPage::RedrawBlockPicker() {
    if (ed_.State.EditMode != 3) return;
}

}  // namespace columns
