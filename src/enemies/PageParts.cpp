#include "PageParts.h"

namespace enemies {

std::vector<std::string> CountingTexts(int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) texts.push_back(std::to_string(k));
    return texts;
}

ui::TMemo* MakeHelpMemo(QWidget* parent, const HelpMemo& m) {
    auto* memo = new ui::TMemo(parent, m.name, m.left, m.top, m.width, m.height, m.text);
    memo->SetColors(ui::clMaroon, ui::clWhite);
    return memo;
}

}  // namespace enemies
