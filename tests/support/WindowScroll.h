// The window narrower than the page, as its tests meet it offscreen and on the X server: the pages,
// the window sizes, the lists a page shows, and what a choice in a list writes.
#pragma once
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QSize>
#include <gtest/gtest.h>

#include "support/KeyboardWindow.h"
#include "ui/ColorBox.h"

namespace testing_support {

// A menu item of each kind of page.
inline const char* const kEveryPage[] = {"Round12", "Round13", "Round11", "Round14", "TitleScreen1",
                                          "AlterDoorways1", "SpriteWorkshop1", "BrasksLab1", "Enemies1"};

// Windows narrower than the page, in logical pixels: small screens and large scale factors.
inline const QSize kNarrowWindows[] = {{1024, 600}, {800, 480}, {640, 480}};

inline std::string SizeName(QSize s) { return std::to_string(s.width()) + "x" + std::to_string(s.height()); }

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
