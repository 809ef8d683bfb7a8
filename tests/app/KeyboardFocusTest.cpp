// Where the keyboard goes: after a page change no key reaches a control the user no longer sees,
// Tab walks only controls that show they have the focus, in the order the page made them, and a
// frame always shows the control that has the focus.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/FocusMark.h"
#include "support/KeyboardWindow.h"
#include "ui/ColorBox.h"
#include "ui/Seen.h"

using namespace testing_support;

namespace {

// One page of each kind, opened by its menu item, with a list near its top that a user may click
// (none where the page has no list).
struct PageKind {
    const char* item;
    const char* list;
};
const PageKind kKinds[] = {
    {"Round12", "DoorSelect"},      {"Round13", "PSelect"},       {"Round11", nullptr},
    {"Round14", "PSelect"},         {"TitleScreen1", nullptr},    {"AlterDoorways1", "RSelect"},
    {"SpriteWorkshop1", "SpriteSheet"}, {"BrasksLab1", "CrawLeftA"}, {"Enemies1", "EnemySelection"},
};

}  // namespace

using KeyboardFocus = KeyboardWindow;

// A list of one page focused as a user focuses it (a click opens its popup, Escape closes it),
// then each page opened through its menu item, and keys sent where the window sends them: the
// focus rests on nothing or on a control of the new page the user sees, and no key changes a byte.
TEST_F(KeyboardFocus, APageChangeLeavesNoKeyWithTheListsItHides) {
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_A, Qt::Key_7};
    for (const PageKind& from : kKinds) {
        if (!from.list) continue;
        for (const PageKind& to : kKinds) {
            const std::string pair = std::string(from.item) + " -> " + to.item;
            ed.Menu(from.item);
            QWidget* list = ed.Control(from.list);
            ClickText(list);
            Reactivate();
            ASSERT_EQ(QApplication::focusWidget(), list) << pair;
            const rom::RomImage before = ed.State().RomImage;

            ed.Menu(to.item);
            for (Qt::Key key : keys) {
                PressKey(window, key);
                QWidget* focus = QApplication::focusWidget();
                EXPECT_TRUE(focus == rest || (focus && focus->isVisible() && InShownFrame(ed, focus)))
                    << pair << ": the focus is on " << Name(focus) << " after key " << key;
            }
            EXPECT_EQ(ed.State().RomImage, before) << pair;
        }
    }
}

// On one page of each kind, and before any page is open, Tab walks every list the page shows, in
// the order the page made them, and nothing else: each stop lies in its frame's view and, while it
// has the focus, shows a mark of it all around its edge, two logical pixels deep and no deeper, that
// stands out from the page and from what the same pixels show without the focus (at every scale). Shift+Tab walks the
// same stops back. In a window narrower than the page, a list its right edge cuts or lies before
// is a stop too, and the window scrolls sideways to show it whole; in a window lower than the
// workshop's page, every list of the page is a stop, and Tab shows it whole. Each walk is a test of its own, so that each stays short on a busy machine; its page
// is opened while the first list of the walk before it in the table has the focus.
struct TabWalk {
    const char* page;  // nullptr: the window just after a load
    int width;         // 0: the window's own width
    int height = 0;    // 0: the window's own height
};

const std::vector<TabWalk> kTabWalks = [] {
    std::vector<TabWalk> walks = {{nullptr, 0}};
    for (const PageKind& k : kKinds) walks.push_back({k.item, 0});
    walks.push_back({"BrasksLab1", 800});
    walks.push_back({"Enemies1", 700});
    // Both narrow and low: the window and the page's frame both scroll to a list the right edge cuts.
    walks.push_back({"BrasksLab1", 800, 350});
    walks.push_back({"Enemies1", 700, 350});
    for (int height : {650, 600, 400}) walks.push_back({"SpriteWorkshop1", 0, height});
    return walks;
}();

class KeyboardFocusTab : public KeyboardWindow, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KeyboardFocusTab, TabWalksThePagesListsInTheirOrderAndEachShowsItsFocus) {
    const TabWalk& walk = kTabWalks[GetParam()];
    const char* page = walk.page;
    const std::string what = (page ? page : "no page yet") +
                             (walk.width ? " at " + std::to_string(walk.width) + " wide" : "") +
                             (walk.height ? " at " + std::to_string(walk.height) + " high" : "");
    if (GetParam() >= 1 && kTabWalks[GetParam() - 1].page) {
        ed.Menu(kTabWalks[GetParam() - 1].page);
        PressKey(window, Qt::Key_Tab);
    }
    const QSize size = window.size();
    window.resize(walk.width ? walk.width : size.width(), walk.height ? walk.height : size.height());
    if (page) ed.Menu(page);
    QApplication::processEvents();
    ASSERT_EQ(window.width(), walk.width ? walk.width : size.width()) << what;
    ASSERT_EQ(window.height(), walk.height ? walk.height : size.height()) << what;
    ASSERT_EQ(QApplication::focusWidget(), rest) << what << ": a page opens with no control focused";

    // The lists the page shows, and of a group of radio buttons the one checked. Before any page,
    // the pages made ahead lie under the frames laid over them: nothing of them shows.
    std::vector<QWidget*> want;
    int past = 0;  // the lists the window's right edge cuts or lies before as the page opens
    for (QObject* o : order.made) {
        if (!o) continue;
        auto* w = static_cast<QWidget*>(o);
        const bool list = dynamic_cast<ui::TComboBox*>(w) || dynamic_cast<ui::TColorBox*>(w);
        auto* radio = dynamic_cast<ui::TRadioButton*>(w);
        if (page && (list || (radio && radio->Checked())) && w->isVisible() && w->isEnabled() &&
            InShownFrame(ed, w)) {
            want.push_back(w);
            past += !AcrossTheWindow(w);
        }
    }
    if (walk.width) {
        ASSERT_GT(past, 0) << what << ": the window shows every list";
    }
    if (page && std::string(page) != "Round11" && std::string(page) != "TitleScreen1") {
        ASSERT_FALSE(want.empty()) << what;
    }

    std::vector<QWidget*> walked;
    std::vector<QImage> focused;
    std::vector<QRect> fields;  // where the stop showed a field to type in
    for (std::size_t step = 0; step <= want.size() + 1; ++step) {
        PressKey(window, Qt::Key_Tab);
        QWidget* at = QApplication::focusWidget();
        if (want.empty()) {
            EXPECT_EQ(at, rest) << what << ": Tab found a stop the user cannot see: " << Name(at);
            break;
        }
        if (!walked.empty() && at == walked.front()) break;
        ASSERT_NE(at, nullptr) << what;
        walked.push_back(at);
        EXPECT_TRUE(ShownWhole(at)) << what << ": " << Name(at) << " has the focus where it is not seen whole";
        focused.push_back(at->grab().toImage());
        fields.push_back(FieldOf(at, at->devicePixelRatioF()));
    }
    ASSERT_EQ(walked.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i)
        ASSERT_EQ(walked[i], want[i]) << what << ": stop " << i << " is " << Name(walked[i]) << ", want "
                                      << Name(want[i]);

    // Shift+Tab from the first stop comes back through them all the other way.
    for (std::size_t i = want.size(); i-- > 0;) {
        PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), want[i]) << what << ": Shift+Tab step to stop " << i;
        EXPECT_TRUE(ShownWhole(want[i])) << what << ": " << Name(want[i]);
    }

    // Each stop painted with the focus and without it.
    rest->setFocus();
    for (std::size_t i = 0; i < want.size(); ++i) {
        const QRgb colour = want[i]->parentWidget()->palette().color(QPalette::Window).rgb();
        EXPECT_EQ(FocusMarkFault(focused[i], want[i]->grab().toImage(), focused[i].rect(),
                                 want[i]->devicePixelRatioF(), colour, fields[i]),
                  "")
            << what << ": " << Name(want[i]) << "'s focus mark";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPageKind, KeyboardFocusTab, ::testing::Range<std::size_t>(0, kTabWalks.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             const TabWalk& walk = kTabWalks[info.param];
                             return std::string(walk.page ? walk.page : "NoPageYet") +
                                    (walk.width ? "At" + std::to_string(walk.width) : std::string()) +
                                    (walk.height ? "At" + std::to_string(walk.height) + "High" : std::string());
                         });

// The "Tile n" buttons of the workshop walked with Down to the last tile and Up back, at full height
// and in windows lower than the page: the checked one, which a shift moves, is always shown whole;
// and the page opens with its checked tile shown whole, wherever the frames were scrolled before.
TEST_F(KeyboardFocus, TheWorkshopsCheckedTileIsAlwaysInView) {
    ui::TScrollBox* tiles = ed.Window().Frames.ScrollBox[9];
    ui::TScrollBox* page = ed.Window().Frames.ScrollBox[8];
    for (int height : {807, 650, 600, 400}) {
        const std::string at = std::to_string(height) + " high";
        window.resize(window.width(), height);
        ed.Menu("SpriteWorkshop1");
        QApplication::processEvents();
        std::vector<ui::TRadioButton*> rows;
        for (int k = 1;; ++k) {
            auto* r = dynamic_cast<ui::TRadioButton*>(
                window.findChild<QObject*>(QString::fromStdString("RadioButton" + std::to_string(k))));
            if (!r || !r->isVisible()) break;
            rows.push_back(r);
        }
        ASSERT_GT(rows.size(), 14u) << "a sprite taller than the frame shows";
        tiles->SetVertPosition(100000);
        page->SetVertPosition(100000);
        ASSERT_FALSE(ShownWhole(rows.front())) << at;
        ed.Menu("SpriteWorkshop1");
        ASSERT_TRUE(rows.front()->Checked()) << at;
        EXPECT_TRUE(ShownWhole(rows.front())) << at << ": the page opens with its checked tile out of view";

        QTest::mouseClick(rows.front(), Qt::LeftButton, {}, QPoint(4, rows.front()->height() / 2));
        ASSERT_EQ(QApplication::focusWidget(), rows.front()) << at;
        const rom::RomImage before = ed.State().RomImage;
        const auto step = [&](Qt::Key key, std::size_t want) {
            PressKey(window, key);
            ASSERT_TRUE(rows[want]->Checked()) << at << ": Tile " << want + 1;
            EXPECT_EQ(QApplication::focusWidget(), rows[want]) << at;
            EXPECT_TRUE(ShownWhole(rows[want])) << at << ": Tile " << want + 1 << " is checked where it is not seen";
        };
        for (std::size_t k = 1; k < rows.size(); ++k) step(Qt::Key_Down, k);
        for (std::size_t k = rows.size() - 1; k-- > 0;) step(Qt::Key_Up, k);
        EXPECT_EQ(ed.State().RomImage, before) << at;
    }
}

// A window made lower keeps the keyboard on a focused list that its frame, laid out for the new
// height, still shows or can scroll to: a list the frame shows whole, one at the end of the page
// with the frame scrolled to its end, a list of the workshop's tile rows. The next key acts where
// the frame still shows the list, else it only brings the list into view; either way the list is
// then shown whole.
TEST_F(KeyboardFocus, AWindowMadeLowerKeepsTheKeyboardOnAListItsFrameCanShow) {
    const struct {
        const char* page;
        const char* list;  // nullptr: the lowest list of the page
        bool end;          // the frame scrolled to its end before the window is made lower
        int lower;         // the window's new height
        bool acts;         // the lower window still shows the list: the next key acts on it
    } rows[] = {
        {"BrasksLab1", "CrawLeftA", false, 500, true},
        {"BrasksLab1", nullptr, true, 400, false},
        {"SpriteWorkshop1", "SpriteTile07Mode", false, 400, false},
    };
    const int height = window.height();
    for (const auto& row : rows) {
        window.resize(window.width(), height);
        ed.Menu(row.page);
        QApplication::processEvents();
        QWidget* list = row.list ? ed.Control(row.list) : nullptr;
        ui::TScrollBox* frame = nullptr;
        for (ui::TScrollBox* f : ShownFrames(ed))
            if (!frame || f->isAncestorOf(frame)) frame = f;  // the page's own, outermost frame
        if (!list)
            for (auto* l : frame->Content()->findChildren<ui::TComboBox*>())
                if (l->isVisible() && (!list || l->mapTo(frame->Content(), QPoint()).y() >
                                                    list->mapTo(frame->Content(), QPoint()).y()))
                    list = l;
        const std::string what = std::string(row.page) + ": " + Name(list);
        if (row.end) frame->SetVertPosition(frame->verticalScrollBar()->maximum());
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(ShownWhole(list)) << what;
        const rom::RomImage before = ed.State().RomImage;
        window.resize(window.width(), row.lower);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), list) << what << ": the keyboard after the window was made lower";
        PressKey(window, Qt::Key_Down);
        EXPECT_TRUE(ShownWhole(list)) << what;
        EXPECT_EQ(QApplication::focusWidget(), list) << what;
        EXPECT_EQ(ed.State().RomImage != before, row.acts) << what;
    }
}

// A click on the part of a list that its frame shows gives it the focus, and the frame scrolls to
// show it whole, whether the frame's bottom or its top edge cut it.
TEST_F(KeyboardFocus, AListClickedWhereItsFrameCutsItComesWhollyIntoView) {
    ed.Menu("BrasksLab1");
    ui::TScrollBox* frame = ed.Window().Frames.ScrollBox[10];
    const int view = frame->viewport()->height();
    // A list a screen or more down the page.
    ui::TComboBox* list = nullptr;
    for (auto* c : frame->Content()->findChildren<QComboBox*>())
        if (auto* l = dynamic_cast<ui::TComboBox*>(c); l && l->isVisible() && l->y() > view + 40) {
            list = l;
            break;
        }
    ASSERT_NE(list, nullptr);
    const int top = list->mapTo(frame->Content(), QPoint(0, 0)).y();
    const struct {
        const char* edge;
        int scroll;  // where the frame stands before the click
        QPoint at;   // a point of the list inside what the frame shows
    } cuts[] = {
        {"bottom", top - view + 6, QPoint(5, 3)},
        {"top", top + list->height() - 6, QPoint(5, list->height() - 3)},
    };
    for (const auto& cut : cuts) {
        ed.Window().centralWidget()->setFocus();
        frame->SetVertPosition(cut.scroll);
        ASSERT_EQ(frame->VertPosition(), cut.scroll) << cut.edge;
        ASSERT_FALSE(ShownWhole(list)) << cut.edge;
        ClickText(list, cut.at);
        Reactivate();
        EXPECT_EQ(QApplication::focusWidget(), list) << cut.edge;
        EXPECT_TRUE(ShownWhole(list)) << "cut by the frame's " << cut.edge;
    }
}

// However a control the user sees goes out of sight while it has the focus, the window's client
// area takes the focus, and the next key reaches no control.
TEST_F(KeyboardFocus, AControlGoneOutOfSightKeepsNoKeys) {
    const struct {
        const char* how;
        std::function<void()> act;
    } ways[] = {
        {"given to a list of a page that lies under another",
         [&] { ed.Control("CrawLeftA")->setFocus(Qt::OtherFocusReason); }},
        {"a focused list hidden",
         [&] {
             ed.Menu("BrasksLab1");
             QWidget* list = ed.Control("CrawLeftD");
             list->setFocus(Qt::MouseFocusReason);
             ui::SetVisible(list, false);
         }},
        {"a focused list hidden while a dialog is the active window",
         [&] {
             ed.Menu("BrasksLab1");
             QWidget* list = ed.Control("CrawLeftE");
             list->setFocus(Qt::MouseFocusReason);
             QDialog dialog(&window);
             dialog.show();
             QApplication::setActiveWindow(&dialog);
             QApplication::processEvents();
             ui::SetVisible(list, false);
             dialog.hide();
             Reactivate();
         }},
        {"the menu walked by keys to another page",
         [&] {
             ed.Menu("BrasksLab1");
             ed.Control("CrawLeftF")->setFocus(Qt::MouseFocusReason);
             PressKey(window, Qt::Key_F10);
             for (int i = 0; i < 8; ++i) PressKey(window, Qt::Key_Right);
             ASSERT_EQ(Walked(window.findChild<QMenuBar*>())->text(), "Enemies");
             PressKey(window, Qt::Key_Return);
             Reactivate();
         }},
    };
    for (const auto& way : ways) {
        const rom::RomImage before = ed.State().RomImage;
        way.act();
        EXPECT_EQ(QApplication::focusWidget(), rest) << way.how;
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_End}) PressKey(window, key);
        EXPECT_EQ(QApplication::focusWidget(), rest) << way.how;
        EXPECT_EQ(ed.State().RomImage, before) << way.how;
    }
}

// A window narrowed over a focused list, until its right edge lies at the list's left edge or cuts
// the list through its middle, and lowered where given, keeps the keyboard on the list: the window
// scrolls sideways to it. A key for the list the window shows nothing of changes nothing and brings
// it into view, and the next key acts; one for the list the window cuts acts at once; the list is
// shown whole after either.
TEST_F(KeyboardFocus, AWindowNarrowedOverAFocusedListKeepsItsKeyboard) {
    const QSize full = window.size();
    const struct {
        const char* page;
        const char* list;
        bool past;   // the window's edge at the list's left edge, not through its middle
        int height;  // 0: the window's own
    } rows[] = {
        {"BrasksLab1", "BertAttackA", true, 0}, {"BrasksLab1", "JumpSwingA", false, 0},
        {"Enemies1", "BossSelection", true, 0}, {"Enemies1", "BossLife", false, 0},
        {"BrasksLab1", "JumpSwingA", false, 350}, {"Enemies1", "BossLife", false, 350},
        {"BrasksLab1", "BertAttackA", true, 350},
    };
    for (const auto& row : rows) {
        const std::string how = std::string(row.page) + " " + row.list + (row.past ? " past" : " cut") +
                                (row.height ? " at " + std::to_string(row.height) + " high" : "");
        window.resize(full);
        ed.Menu(row.page);
        auto* list = ed.Control<ui::TComboBox>(row.list);
        ClickText(list);
        Reactivate();
        ASSERT_EQ(QApplication::focusWidget(), list) << how;
        ASSERT_TRUE(AcrossTheWindow(list)) << how;
        list->UserPick(0);
        const int left = list->mapTo(&window, QPoint(0, 0)).x();
        window.resize(row.past ? left : left + list->width() / 2, row.height ? row.height : full.height());
        QApplication::processEvents();
        ASSERT_FALSE(AcrossTheWindow(list)) << how;
        EXPECT_EQ(QApplication::focusWidget(), list) << how << ": the keyboard after the window narrowed";
        // A low window's page frame may show nothing of the list either.
        const bool nothing = ui::SeenNow(list) == ui::Seen::Nothing;
        if (!row.height) {
            ASSERT_EQ(nothing, row.past) << how;
        }
        const rom::RomImage before = ed.State().RomImage;
        PressKey(window, Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), list) << how;
        EXPECT_TRUE(ShownWhole(list)) << how << ": the window does not show the list after a key";
        EXPECT_EQ(list->ItemIndex(), nothing ? 0 : 1) << how;
        if (nothing) {
            EXPECT_EQ(ed.State().RomImage, before) << how << ": a key for a list the user sees nothing of";
            PressKey(window, Qt::Key_Down);
            EXPECT_EQ(list->ItemIndex(), 1) << how << ": the next key";
        }
    }
}

// While the menu bar is walked by keys, Tab goes on along the bar, as Qt's own walk has it, and the
// walk's end gives the keyboard back to the list that had it.
TEST_F(KeyboardFocus, TabDuringTheMenuWalkStaysOnTheBar) {
    ed.Menu("BrasksLab1");
    QWidget* list = ed.Control("CrawLeftD");
    list->setFocus(Qt::MouseFocusReason);
    QMenuBar* bar = window.findChild<QMenuBar*>();
    PressKey(window, Qt::Key_F10);
    ASSERT_EQ(Walked(bar), bar->actions()[0]);
    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(Walked(bar), bar->actions()[1]);
    EXPECT_EQ(QApplication::focusWidget(), bar);
    ASSERT_TRUE(ClosePopups()) << "a popup stayed open after ten Escapes";
    if (bar->hasFocus()) PressKey(window, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), list);
}
