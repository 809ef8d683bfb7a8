// The window narrower than the page or lower than its layout, as its tests meet it offscreen and on
// the X server: the pages, the window sizes, the lists a page shows, and what a choice in a list
// writes.
#pragma once
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"
#include "support/Wait.h"
#include "ui/ColorBox.h"
#include "ui/Colors.h"
#include "ui/Seen.h"

namespace testing_support {

// A menu item of each kind of page.
inline const char* const kEveryPage[] = {"Round12", "Round13", "Round11", "Round14", "TitleScreen1",
                                          "AlterDoorways1", "SpriteWorkshop1", "BrasksLab1", "Enemies1"};

// Windows narrower than the page, in logical pixels: small screens and large scale factors.
inline const QSize kNarrowWindows[] = {{1024, 600}, {800, 480}, {640, 480}};
// Windows too low for the layout's frames to show a list whole: the smallest screens at large
// factors. 800x480 at 1.5 is a screen of 533x320 logical pixels, on which a window manager leaves
// the window 303 high; 1024x600 at 2 leaves it lower still. Wide windows too, with no bar across.
inline const QSize kLowWindows[] = {{533, 303}, {1133, 303}, {800, 240}, {1133, 200}};
// Whether the walk of a window of `size` reaches every list of a page: a low window's does.
inline bool Low(QSize size) {
    return std::find(std::begin(kLowWindows), std::end(kLowWindows), size) != std::end(kLowWindows);
}

inline std::string SizeName(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }
// A test's name for the window size it runs at.
inline std::string SizeParamName(const ::testing::TestParamInfo<QSize>& info) { return "At" + SizeName(info.param); }

// The lists the page on screen shows, of every kind (the colour lists too), in the order they were
// made.
inline std::vector<QComboBox*> PageLists(Editor& ed) {
    std::vector<QComboBox*> lists;
    for (ui::TScrollBox* frame : ShownFrames(ed))
        for (QComboBox* l : frame->Content()->findChildren<QComboBox*>())
            if (l->isVisible() && l->isEnabled() && (dynamic_cast<ui::TComboBox*>(l) || dynamic_cast<ui::TColorBox*>(l)))
                lists.push_back(l);
    return lists;
}

// The entry a list has in effect, and the same choice made from code as a user's pick.
inline int ChosenIn(QComboBox* list) {
    auto* t = dynamic_cast<ui::TComboBox*>(list);
    return t ? t->ItemIndex() : list->currentIndex();
}
inline int EntriesIn(QComboBox* list) {
    auto* t = dynamic_cast<ui::TComboBox*>(list);
    return t ? t->Count() : list->count();
}
inline void PickIn(QComboBox* list, int i) {
    if (auto* t = dynamic_cast<ui::TComboBox*>(list))
        t->UserPick(i);
    else
        dynamic_cast<ui::TColorBox&>(*list).UserPick(i);
}

// After a user's choice of entry `target` in `list`, made with entry `was` in effect, turned the
// image `before` into what it holds now: the same choice made from code, on `before` restored by
// choosing again the entry `was`, writes exactly the same bytes and leaves the same entry in effect.
// Leaves the image as the user's choice left it. False where it could not compare: choosing `was`
// again did not give `before` back.
inline bool ExpectTheChoiceWroteItsBytes(Editor& ed, QComboBox* list, const rom::RomImage& before, int was, int target,
                                         const std::string& what) {
    const rom::RomImage made = ed.State().RomImage;
    const int now = ChosenIn(list);
    if (now != was) PickIn(list, was);
    if (ed.State().RomImage != before || ChosenIn(list) != was) return false;
    PickIn(list, target);
    EXPECT_TRUE(ed.State().RomImage == made) << what << ": the choice wrote other bytes than its own";
    EXPECT_EQ(ChosenIn(list), now) << what;
    return true;
}

// Each list of the page on screen that the window's edges cut or lie before is reached by clicks on
// the window's bars, made by `click(w, at)` at point `at` of `w`: on the bar along the direction the
// window cuts it, on its track while the list lies wholly past the window's edge, then on its far
// arrow, until the window shows it whole; where the window scrolls down, every list of the page is
// reached, by its frame where the window shows it at its start. In every `each`th list reached a
// choice is made: a click on its arrow opens its popup, Down and Return, pressed by `key`, choose
// the next entry, and that writes exactly what the same choice writes from code. The window then scrolled away from the list
// (to the start of its bars, or else to an end) takes it out of sight: Down for it changes nothing
// and brings it back whole. Each step waits for what it needs to see, so that the clicks and keys
// may come through the X server. `page` is the menu item of the page on screen.
template <class Click, class Key>
void ExpectTheBarsReachEveryList(Editor& ed, const std::string& page, QSize size, int each, Click click,
                                 Key key) {
    QWidget* rest = ed.Window().centralWidget();
    const QWidget* view = SidewaysFrame(ed.Window())->viewport();
    QScrollBar* const across = SidewaysBar(ed.Window());
    QScrollBar* const down = DownBar(ed.Window());
    const std::string where = page + " at " + SizeName(size);
    const auto scrollTo = [&](bool acrossEnd, bool downEnd) {
        across->setValue(acrossEnd ? across->maximum() : 0);
        down->setValue(downEnd ? down->maximum() : 0);
        QApplication::processEvents();
    };
    int reached = 0, chosen = 0, compared = 0;
    const std::vector<QComboBox*> lists = PageLists(ed);
    for (QPointer<QComboBox> list : lists) {
        // A choice made in one list may hide another (the Enemies page's second projectile).
        if (!list || !list->isVisible()) continue;
        const std::string what = where + ": " + Name(list);
        // The page's own frames scrolled to the list, the window at its start. A list the window
        // shows so needs no bar; where the window scrolls down, its scroll takes every list away.
        ui::ScrollIntoView(list);
        scrollTo(false, false);
        if (ShownWhole(list) && !down->isVisible()) continue;
        for (int clicks = 0; !ShownWhole(list) && clicks < 200; ++clicks) {
            const QRect at(list->mapTo(view, QPoint(0, 0)), list->size());
            const bool sideways = at.left() < 0 || at.right() > view->width() - 1;
            QScrollBar* bar = sideways ? across : down;
            if (bar->value() == bar->maximum()) break;
            const bool past = sideways ? at.left() >= view->width() : at.top() >= view->height();
            const int from = bar->value();
            // Along the bar, from its far end: the arrow's middle, or the track just before the arrow.
            const int length = sideways ? bar->width() : bar->height(), thick = sideways ? bar->height() : bar->width();
            const int along = past ? length - thick - 3 : length - thick / 2;
            click(bar, sideways ? QPoint(along, thick / 2) : QPoint(thick / 2, along));
            ASSERT_TRUE(WaitFor([&] { return bar->value() != from; }, what + ": the bar to scroll"));
        }
        ASSERT_TRUE(ShownWhole(list)) << what << ": the bars do not bring the list into view";
        if (reached++ % each) continue;
        ++chosen;

        rest->setFocus();
        // From an entry in effect that has one after it, which Down then chooses.
        for (int k = 0; ChosenIn(list) < 0 && k + 1 < EntriesIn(list); ++k) PickIn(list, k);
        if (ChosenIn(list) + 1 >= EntriesIn(list)) PickIn(list, EntriesIn(list) - 2);
        const rom::RomImage before = ed.State().RomImage;
        const int was = ChosenIn(list);
        click(list, QPoint(list->width() - 6, list->height() / 2));
        ASSERT_TRUE(WaitFor([&] { return list->view()->isVisible() && QApplication::activePopupWidget(); },
                            what + ": the click on the arrow to open the popup"));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        ASSERT_TRUE(WaitFor([&] { return !list->view()->isVisible() && !QApplication::activePopupWidget(); },
                            what + ": Return to close the popup"));
        compared += ExpectTheChoiceWroteItsBytes(ed, list, before, was, was + 1, what);

        // Keys reach only what is seen.
        list->setFocus(Qt::MouseFocusReason);
        for (int ends = 0; ends < 4; ++ends) {
            scrollTo(ends & 1, ends & 2);
            if (ui::SeenNow(list) == ui::Seen::Nothing) break;
        }
        if (ui::SeenNow(list) != ui::Seen::Nothing) continue;
        const rom::RomImage unseen = ed.State().RomImage;
        const int entry = ChosenIn(list);
        key(Qt::Key_Down);
        EXPECT_TRUE(WaitFor([&] { return ShownWhole(list); }, what + ": the key to bring the list back"));
        EXPECT_TRUE(ed.State().RomImage == unseen) << what << ": a key for the list out of sight wrote";
        EXPECT_EQ(ChosenIn(list), entry) << what;
        EXPECT_EQ(QApplication::focusWidget(), list) << what;
    }
    // The pages of many lists have lists past the right edge of every window narrower than the page,
    // and the window that scrolls down reaches all of them.
    if ((page == "BrasksLab1" || page == "Enemies1") && (across->isVisible() || down->isVisible())) {
        EXPECT_GT(reached, 0) << where;
        EXPECT_GT(compared, chosen / 2) << where << ": few choices compared";
    }
    rest->setFocus();
}

// The bar's handle, in the bar's pixels, where its style draws it.
inline QRect BarHandle(const QScrollBar* bar) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
}

// The window's scroll belongs to no page. With the window 640 wide, or 640 by 240 (lower than the
// layout's least height), and scrolled to the end of the page on screen by its bars' handles,
// dragged by `drag(bar, from, to)` between points of a bar, a page opened starts at the window's
// top left corner: Alter Doorways opened through its menu from the Enemies page, and opened afresh
// by a load. The bars stand at their start, the page's lists that lie before the window's right
// edge (and above its view's foot) are in sight, and the pixels `shown(list)` where the user sees
// each show the list, not the window's empty maroon.
template <class Drag, class Shown>
void ExpectAPageOpensAtTheWindowsTopLeftCorner(Drag drag, Shown shown) {
    const struct {
        const char* how;
        const char* from;  // the page scrolled to its end
        bool load;         // else Alter Doorways opened through its menu
        bool low;          // the window lower than the layout, scrolled down too
    } rows[] = {
        {"Alter Doorways opened through its menu", "Enemies1", false, false},
        {"Alter Doorways opened afresh by a load", "AlterDoorways1", true, false},
        {"Alter Doorways opened through its menu in a low window", "Enemies1", false, true},
        {"Alter Doorways opened afresh by a load in a low window", "AlterDoorways1", true, true},
    };
    Editor ed;
    ed.LoadImage(MakeSyntheticRom());
    QWidget& window = ed.Window();
    const int height = window.height();
    ASSERT_TRUE(WaitShown(&window));
    QScrollBar* across = SidewaysBar(window);
    QScrollBar* down = DownBar(window);
    const QWidget* view = SidewaysFrame(window)->viewport();
    for (const auto& row : rows) {
        const std::string what = std::string(row.how) + ", the window scrolled to the end of " + row.from;
        window.resize(640, row.low ? 240 : height);
        ed.Menu(row.from);
        std::vector<QScrollBar*> bars{across};
        if (row.low) bars.push_back(down);
        for (QScrollBar* bar : bars) {
            const std::string along = what + (bar == down ? ", the bar down" : ", the bar across");
            ASSERT_TRUE(WaitFor([&] { return bar->isVisible() && bar->maximum() > 0; }, along));
            const QRect handle = BarHandle(bar);
            const QPoint end = bar == down ? QPoint(handle.center().x(), bar->height() - 1)
                                           : QPoint(bar->width() - 1, handle.center().y());
            drag(bar, handle.center(), end);
            ASSERT_TRUE(WaitFor([&] { return bar->value() == bar->maximum(); }, along + ": the drag to the end"));
        }
        if (row.load)
            ed.LoadImage(MakeSyntheticRom());
        else
            ed.Menu("AlterDoorways1");
        QApplication::processEvents();
        EXPECT_EQ(across->value(), 0) << what << ": the window kept its sideways scroll";
        EXPECT_EQ(down->value(), 0) << what << ": the window kept its scroll down";
        int inSight = 0;
        const QWidget* content = SidewaysFrame(window)->Content();
        for (QComboBox* list : PageLists(ed)) {
            // The lists the page's own frames show whole as they stand, and the window's view at its
            // start would.
            bool framed = true;
            for (const QWidget* a = list->parentWidget(); a != content; a = a->parentWidget())
                framed = framed && a->rect().contains(QRect(list->mapTo(a, QPoint(0, 0)), list->size()));
            const QPoint far = list->mapTo(content, QPoint(list->width(), list->height()));
            if (!framed || far.x() > window.width() || far.y() > view->height()) continue;
            EXPECT_TRUE(ShownWhole(list)) << what << ": " << Name(list) << " out of sight";
            if (!ShownWhole(list)) continue;
            ++inSight;
            const QImage seen = shown(list).convertToFormat(QImage::Format_RGB32);
            int maroon = 0;
            for (int y = 0; y < seen.height(); ++y)
                for (int x = 0; x < seen.width(); ++x) maroon += seen.pixel(x, y) == ui::ToQRgb(ui::clMaroon);
            EXPECT_LT(maroon, seen.width() * seen.height() / 2)
                << what << ": " << Name(list) << " shows the window's maroon";
        }
        EXPECT_GT(inSight, 0) << what << ": no list of the page in sight";
    }
}

// Tab, pressed by `tab` from the window's rest `rest` with the page on screen, walks every list
// the page shows, and the frames and the window show each stop whole while it has the focus. The
// walk ends once every list has had the focus.
template <class Tab>
void ExpectTabWalksEveryList(Editor& ed, QWidget* rest, const std::string& what, Tab tab) {
    const std::vector<QComboBox*> lists = PageLists(ed);
    std::set<QWidget*> want(lists.begin(), lists.end()), walked;
    QWidget* first = nullptr;
    for (std::size_t step = 0; step < 4 * lists.size() + 4; ++step) {
        tab();
        QWidget* at = QApplication::focusWidget();
        if (!at || at == rest || at == first) break;
        if (!first) first = at;
        EXPECT_TRUE(ShownWhole(at)) << what << ": " << Name(at) << " has the focus where it is not seen whole";
        if (want.count(at)) walked.insert(at);
        // Every list walked: a page of one list would keep the focus there.
        if (walked.size() == want.size()) break;
    }
    EXPECT_EQ(walked.size(), want.size()) << what << ": Tab left lists out";
    rest->setFocus();
}

}  // namespace testing_support
