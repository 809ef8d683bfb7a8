#include "BlockPage.h"

namespace blocks {

BlockPage::BlockPage(gfx::Editor& editor) : ed_(editor) {}

void BlockPage::OpenBlockPage(int) {}

void BlockPage::OpenStaticScreen(int) {}

}  // namespace blocks
