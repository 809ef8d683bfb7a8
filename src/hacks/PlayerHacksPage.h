#pragma once
#include <memory>

#include "gfx/ChoiceListBinding.h"
#include "gfx/Editor.h"

namespace hacks {

// The player hacks page, "Brask's Lab": choice lists bound to single bytes of the player's
// movement, attacks and animation and of a few game rules, with their help memos.
class PlayerHacksPage {
public:
    explicit PlayerHacksPage(gfx::Editor& editor);

    // BrasksLab1Click: shows the page and sets every list from the image.
    void Open();
    void RefreshLabPage() { LoadLabSettings(); }
    // Sets every list from the image as it is now; writes nothing.
    void LoadLabSettings();

    // The page's lists, built on first use.
    gfx::ChoiceLists& Lists();

private:
    void BuildHelp(QWidget* page);

    gfx::Editor& ed_;
    std::unique_ptr<gfx::ChoiceLists> lists_;
};

}  // namespace hacks
