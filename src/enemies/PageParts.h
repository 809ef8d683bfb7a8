#pragma once
#include <string>
#include <vector>

#include "ui/Controls.h"

// What the sections of the Enemies page share besides their lists.
namespace enemies {

// "0" up to count - 1.
std::vector<std::string> CountingTexts(int count);

// A read-only help text of the page, white on maroon.
struct HelpMemo {
    const char* name;
    int left, top, width, height;
    const char* text;
};
ui::TMemo* MakeHelpMemo(QWidget* parent, const HelpMemo& m);

}  // namespace enemies
