#pragma once
#include <string>
#include <vector>

#include "gfx/HelpMemo.h"

// What the sections of the Enemies page share besides their lists.
namespace enemies {

// "0" up to count - 1.
std::vector<std::string> CountingTexts(int count);

using gfx::HelpMemo;
using gfx::MakeHelpMemo;

}  // namespace enemies
