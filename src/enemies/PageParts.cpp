/*
 * Builds decimal number texts counting up from zero: a count of 3 gives "0", "1", "2".
 */
#include "PageParts.h"

namespace enemies {

std::vector<std::string> CountingTexts(int count) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) texts.push_back(std::to_string(k));
    return texts;
}

}  // namespace enemies
