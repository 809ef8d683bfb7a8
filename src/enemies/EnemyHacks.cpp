#include "EnemyHacks.h"

#include <algorithm>

#include <QPalette>

#include "EnemyHackTables.h"
#include "PageParts.h"
#include "gfx/ChoiceListBinding.h"

namespace enemies {

namespace {

// The lists of the Enemies page are wider than the binding's default.
constexpr int kListWidth = 161;

// The section's help: under its title, and above the lists that need a word of explanation.
const HelpMemo kMemos[] = {
    {"Memo23", 0, 1912, 401, 65,
     "Below are hacks similar to the ones in Brask's Lab section of this editor, but that work on bosses "
     "or regular enemies.  All the rules of thumb from that section apply here."},
    {"Memo24", 0, 2206, 401, 61,
     "The possessed student jumps as part of it's movement.  You can control how the jump behaves below.  "
     "This is where to shift the Y coord in pixels at each given time. Like in other Y controls in the "
     "editor, making Y a very high number effectively wraps around the Y of the screen and becomes a low "
     "number."},
    {"Memo29", 0, 3496, 401, 61,
     "The floating bat ghost moves up and down as part of it's movement.  You can control how the motion "
     "behaves below.  This is where to shift the Y coord in pixels at each given time.  Like in other Y "
     "controls in the editor, making Y a very high number effectively wraps around the Y of the screen "
     "and becomes a low number."},
    {"Memo30", 0, 4448, 401, 72,
     "The Umbrella has a value which can make it teleport every so often.  I'm not exactly sure why this "
     "is so, it's normally set to no teleport.  This variable works like this: Whatever you set this to "
     "is the number of pixels to the right the umbrella will teleport.  A large enough value will cause "
     "it to wrap around the screen, effectively teleporting left."},
    {"Memo31", 0, 8642, 401, 61,
     "The dead fish jumps out of the water every so often.  This vertical motion can be controlled "
     "below.  Time is where to shift the Y coord in pixels at each given time.  Like in other Y controls "
     "in the editor, making Y a very high number effectively wraps around the Y of the screen and becomes "
     "a low number."},
    {"Memo32", 0, 15139, 641, 52,
     "The Spectre shifts up & down as it moves.  This vertical motion can be controlled below.  Time is "
     "where to shift the Y coord in pixels at each given time.  Like in other Y controls in the editor, "
     "making Y a very high number effectively wraps around the Y of the screen and becomes a low number."},
    {"Memo25", 688, 6739, 401, 33,
     "The below hack is where to draw the second zombie.  It is an offset in number of pixels for the X "
     "coordinate, relative to where the first zombie is."},
};

constexpr ui::TColor kTeal = 0x808000;

void PlaceCaption(ui::TLabel* label, const ui::TComboBox* box, const CaptionColumn& column) {
    if (column.left != kNoColumn) {
        // A caption in its family's column ends before its list.
        label->move(column.left, box->y() + column.down);
        label->NarrowInto(column.left, box->x() - 1, false);
    } else if (label->x() < 0) {
        // A caption ends just left of its list; near the page's left edge it is narrowed to fit.
        label->NarrowInto(0, label->x() + label->width(), true);
    }
}

}  // namespace

EnemyHacks::EnemyHacks(gfx::Editor& editor) : ed_(editor) {}

EnemyHacks::~EnemyHacks() = default;

gfx::ChoiceLists& EnemyHacks::Lists() {
    // Some six hundred lists, twelve hundred controls: made when the page is first opened, so that
    // a window whose user never opens it does not pay for them.
    if (!lists_) {
        QWidget* page = ed_.Frames.ScrollBox[11]->Content();
        BuildHelp(page);
        lists_ = std::make_unique<gfx::ChoiceLists>(ed_.State, page, EnemyHackLists(), EnemyHackPairs(), kListWidth);
        const auto columns = EnemyHackCaptionColumns();
        for (int i = 0; i < lists_->Count(); ++i)
            PlaceCaption(lists_->Label(i), lists_->Box(i), columns[static_cast<std::size_t>(i)]);
    }
    return *lists_;
}

void EnemyHacks::BuildHelp(QWidget* page) {
    // The section's title in large teal letters, and a rule of underscores across the page.
    auto* title = new ui::TLabel(page, "EnemyHacksTitle", 0, 1864, 0, 33, "Enemy Hacks");
    ui::TFont font{"MS Sans Serif", 8, kTeal};
    font.SetHeight(29);
    title->setFont(ui::ToQFont(font));
    QPalette titleLook = title->palette();
    titleLook.setColor(QPalette::WindowText, QColor::fromRgb(ui::ToQRgb(kTeal)));
    title->setPalette(titleLook);
    title->adjustSize();
    new ui::TLabel(page, "EnemyHacksRule", 416, 1880, 0, 13, std::string(112, '_'));

    for (const HelpMemo& m : kMemos) MakeHelpMemo(page, m);
}

void EnemyHacks::LoadEnemySettings() { Lists().Load(); }

}  // namespace enemies
