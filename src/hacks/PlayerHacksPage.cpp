/*
 * Builds and opens the "Brask's Lab" page of the ROM editor: help memos, headings and the choice
 * lists described by LabLists() and LabPairs(). The controls are created on the first call of
 * Lists(), which keeps the result in lists_ and hands out the same object from then on. Loading
 * goes through Lists(), so it can come first and will build the page itself. Open() instead works
 * on the shared editor state, switching it to this page before refreshing.
 */
#include "PlayerHacksPage.h"

#include <QPalette>

#include "LabTables.h"
#include "gfx/HelpMemo.h"

namespace hacks {

namespace {

const gfx::HelpMemo kMemos[] = {
    {"Memo2", 264, 0, 609, 105,
     "Welcome to Brask's Lab. The hacks below change how the player moves, attacks and is animated, "
     "and a few rules of the game. Not every hack has been fully tested, on its own or together with "
     "others, and some may crash the game later on. Any hack can be taken back by choosing its normal "
     "entry again. A hack that looks odd may still serve someone making a remake of the game."},
    {"Memo5", 8, 1920, 273, 143,
     "The transformation is animated by moving the sprite to the right by the frame's number of pixels "
     "on each tick; a sprite that runs off the right edge of the screen comes back on the left. Changed "
     "values can leave Bert standing somewhere other than where the transformation began."},
    {"Memo28", 8, 2129, 241, 141,
     "Bert's twin shot fires two projectiles that weave around each other. These lists set the Y shift "
     "in pixels of each shot at each time step. A very high value wraps around the screen and so acts "
     "as a low one."},
    {"Memo34", 568, 2297, 241, 35, "How much life Mark starts with. Too high a value acts like 1."},
    {"Memo35", 568, 2361, 241, 75,
     "Starting as Bert lasts until a pill is taken, which starts the usual timer. To stay Bert for "
     "good, every pill has to be removed as well."},
    {"Memo36", 568, 2465, 241, 35, "The life given back for leaving a round."},
    {"Memo37", 568, 2529, 241, 128,
     "How many bosses must be defeated in a round to get the key that opens its exit. 0 starts the "
     "round with the key. A number above the round's bosses makes the round impossible to leave, and "
     "beating one boss more than the number set loses the key again, which leaves the round "
     "unbeatable."},
};

// One heading as BuildHelp places it. A wrapWidth of 269 at left 284 ends at 284 + 269 = 553,
// short of the memos that start at 568.
struct HeadingRow {
    const char* name;
    int left, top;
    int wrapWidth;  // 0: one line as wide as the caption
    const char* caption;
};

// Each stands over the frame list of its pair; those of the animation tables wrap onto two lines
// between the left column's lists and memos and the end of their own lists.
const HeadingRow kHeadings[] = {
    {"TransFrameHeading", 8, 1840, 0, "Select a transformation animation frame below to switch it's sprite::"},
    {"WalkFrameHeading", 284, 1954, 269, "Select a walking animation frame below to switch it's sprite::"},
    {"CrawlFrameHeading", 284, 2042, 269, "Select a crawling animation frame below to switch it's sprite::"},
    {"BWalkFrameHeading", 284, 2130, 269, "Select a Bert walking animation frame below to switch it's sprite::"},
    {"BCrawlFrameHeading", 284, 2218, 269, "Select a Bert crawling animation frame below to switch it's sprite::"},
    {"ClimbFrameHeading", 284, 2306, 269, "Select a climbing animation frame below to switch it's sprite::"},
    {"BClimbFrameHeading", 284, 2394, 269, "Select a Bert climbing animation frame below to switch it's sprite::"},
    {"FlyingFrameHeading", 284, 2482, 269, "Select a flying animation frame below to switch it's sprite::"},
    {"WWalkingFrameHeading", 284, 2570, 269, "Select a water walking animation frame below to switch it's sprite::"},
    {"BWWalkingFrameHeading", 284, 2658, 269,
     "Select a Bert water walking animation frame below to switch it's sprite::"},
};

}  // namespace

// Creates no controls; the scroll box is first looked up in Lists().
PlayerHacksPage::PlayerHacksPage(gfx::Editor& editor) : ed_(editor) {}

gfx::ChoiceLists& PlayerHacksPage::Lists() {
    // Some five hundred controls and six thousand entries: built when the page is first needed,
    // so that a window whose user never opens the page does not pay for them.
    if (!lists_) {
        // The same index 10 is given to PageLook in Open(), so the two have to change together if
        // the page moves to another scroll box.
        QWidget* page = ed_.Frames.ScrollBox[10]->Content();
        BuildHelp(page);
        // Filling lists_ also marks the page as built: later calls skip the whole block, which
        // keeps the memos and headings from being created twice.
        lists_ = std::make_unique<gfx::ChoiceLists>(ed_.State, page, LabLists(), LabPairs());
        // Comes last, once the memos, headings and lists have all been made on the page.
        ui::MakeRoomForCaptions(page);
    }
    return *lists_;
}

void PlayerHacksPage::BuildHelp(QWidget* page) {
    for (const gfx::HelpMemo& m : kMemos) gfx::MakeHelpMemo(page, m);
    for (const HeadingRow& h : kHeadings) {
        auto* heading = new ui::TLabel(page, h.name, h.left, h.top, 0, 13, h.caption);
        // The label starts with width 0 and height 13. A wrapped heading gets its fixed width and
        // 26 pixels, two lines of 13; with wrapWidth 0, as for TransFrameHeading, the label stays
        // as constructed.
        if (h.wrapWidth > 0) {
            heading->setWordWrap(true);
            heading->resize(h.wrapWidth, 26);
        }
    }
}

void PlayerHacksPage::Open() {
    gfx::EditorState& s = ed_.State;
    // Leaves before anything is changed, so without a ROM the edit mode, area code and visible
    // page stay as they were.
    if (!s.RomLoaded) return;
    s.EditMode = 7;
    s.AreaCode = 2;
    // Mode and area are set first because the page rule receives the same state object.
    gfx::ApplyPageRule(s, ed_.Frames, gfx::PageLook{"", "", {10}});
    RefreshLabPage();
}

// Builds the page if this is the first use, then loads its lists. RomLoaded is tested in Open(),
// not here.
void PlayerHacksPage::LoadLabSettings() { Lists().Load(); }

}  // namespace hacks
