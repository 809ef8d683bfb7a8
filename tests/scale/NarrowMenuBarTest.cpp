// Runs at each scale factor: the menu bar of a window too narrow for all its items, walked by keys.
// The items the bar has no room for stand in the list behind Qt's "»" button; wherever the walk
// stands, the user sees the item highlighted, on the bar or in that list, and Return opens it.
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/Highlight.h"
#include "support/KeyboardWindow.h"

using namespace testing_support;

namespace {

// The menu a walk opened for an item, if it is open: the top popup.
QMenu* OpenMenu(QAction* item) {
    return item->menu() && QApplication::activePopupWidget() == item->menu() ? item->menu() : nullptr;
}

// What a page shows once it is open: the edit mode, the first group box's caption and its frame.
struct Page {
    int mode;
    const char* caption;
    int frame;
};

// The page each top item opens, or for an item with a menu the page of its menu's first entry; Files
// opens none (its first entry loads an image).
const struct {
    const char* item;
    Page page;
} kOpens[] = {
    {"Files", {-1, "", 0}},
    {"Change Levels", {2, "Level Data", 3}},
    {"Change Column Arrangements", {3, "Columns", 5}},
    {"Change Block Arrangements", {1, "Block Arrangement", 2}},
    {"Change Palette Arrangements", {4, "Pallettes", 5}},
    {"Alter Doorways", {5, "Doorways", 7}},
    {"Sprite Workshop", {6, "Doorways", 8}},
    {"Brask's Lab", {7, "", 10}},
    {"Enemies", {8, "", 11}},
    {"Change Static Screen", {9, "Static Screen Setup", 2}},
};

// The window widths tried, each with the fewest top items the bar has no room for there.
const struct {
    int width;
    int fewestHidden;
} kWidths[] = {{800, 1}, {480, 4}};

}  // namespace

class NarrowMenuBar : public KeyboardWindow {
protected:
    void SetUp() override {
        KeyboardWindow::SetUp();
        bar = window.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        top = bar->actions();
        ASSERT_EQ(top.size(), std::size(kOpens));
        for (qsizetype i = 0; i < top.size(); ++i) ASSERT_EQ(top[i]->text(), kOpens[i].item);
        button = ExtensionOf(bar);
        ASSERT_NE(button, nullptr);
    }

    // The window made `width` wide, where the bar has no room for `fewestHidden` items or more.
    void Narrow(int width, int fewestHidden) {
        window.resize(width, 450);
        QApplication::processEvents();
        ASSERT_TRUE(button->isVisible());
        ASSERT_NE(button->menu(), nullptr);
        list = button->menu();
        ASSERT_GE(list->actions().size(), fewestHidden);
        // The bar's order: the items it has no room for are its last ones.
        ASSERT_EQ(list->actions(), top.mid(top.size() - list->actions().size()));
    }

    bool Hidden(int i) const { return HiddenOnBar(bar, top[i]); }

    void PressKey(Qt::Key key) { testing_support::PressKey(window, key); }

    // What the user sees of the walk, and what they should see with it on item `i`.
    std::string Seen() const { return SeenOnBar(bar); }
    std::string Shows(int i) const { return ShowsOnBar(bar, top[i]); }

    // The first entry of a menu the walk opened is drawn highlighted.
    static bool FirstEntryLit(QMenu* menu) {
        const QImage shot = menu->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return Lit(shot, menu->actionGeometry(menu->actions().front()), menu->palette().color(QPalette::Highlight));
    }

    // Closes what a walk left open and gives the window the keyboard back.
    void EndWalk() {
        ASSERT_TRUE(ClosePopups()) << "a popup stayed open after ten Escapes";
        if (Walked(bar)) PressKey(Qt::Key_Escape);
        Reactivate();
        ASSERT_EQ(Walked(bar), nullptr);
    }

    QMenuBar* bar = nullptr;
    QList<QAction*> top;
    QToolButton* button = nullptr;
    QMenu* list = nullptr;
};

// F10 then Right round all the items and Left back round: each step shows its item alone
// highlighted, on the bar or, for an item the bar has no room for, in the open list behind the
// highlighted "»" button; no key reaches the list that had the keyboard, which has it again after
// Escape. Return then opens the item the walk stands on: its page, or its menu with the first entry
// highlighted, whose page Return opens.
TEST_F(NarrowMenuBar, EveryItemIsSeenWhereTheWalkStandsAndOpensByKeys) {
    const int n = static_cast<int>(top.size());
    for (const auto& w : kWidths) {
        SCOPED_TRACE("width " + std::to_string(w.width));
        ASSERT_NO_FATAL_FAILURE(Narrow(w.width, w.fewestHidden));
        ed.Menu("BrasksLab1");
        auto* focused = ed.Control<ui::TComboBox>("CrawLeftA");
        ClickText(focused);
        Reactivate();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        const rom::RomImage before = ed.State().RomImage;

        PressKey(Qt::Key_F10);
        EXPECT_EQ(Seen(), Shows(0));
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int step = 1; step <= n; ++step) {
                PressKey(key);
                const int at = ((key == Qt::Key_Right ? step : -step) + n) % n;
                EXPECT_EQ(Seen(), Shows(at)) << QTest::toString(key) << " step " << step;
                // No menu opens on the way, the hidden item's own neither.
                EXPECT_EQ(OpenMenu(top[at]), nullptr) << "step " << step;
            }
        }
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Seen(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        EXPECT_EQ(ed.State().EditMode, 7);
        EXPECT_EQ(ed.State().RomImage, before);

        for (int i = 0; i < n; ++i) {
            const std::string item = top[i]->text().toStdString();
            SCOPED_TRACE(item);
            PressKey(Qt::Key_F10);
            for (int step = 0; step < i; ++step) PressKey(Qt::Key_Right);
            ASSERT_EQ(Seen(), Shows(i));
            PressKey(Qt::Key_Return);
            if (top[i]->menu()) {
                // The menu opens with its first entry highlighted; a hidden item stays highlighted
                // in the list beside it.
                QMenu* menu = OpenMenu(top[i]);
                ASSERT_NE(menu, nullptr);
                EXPECT_TRUE(FirstEntryLit(menu));
                EXPECT_EQ(Seen(), Shows(i));
                if (kOpens[i].page.mode < 0) {
                    EndWalk();
                    continue;
                }
                PressKey(Qt::Key_Return);
            }
            const Page& page = kOpens[i].page;
            EXPECT_EQ(ed.State().EditMode, page.mode);
            EXPECT_EQ(ed.Control<ui::TGroupBox>("GroupBox1")->Caption(), page.caption);
            EXPECT_TRUE(ui::Visible(ed.Control("ScrollBox" + std::to_string(page.frame))));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(Walked(bar), nullptr);
            EXPECT_EQ(Seen(), "");
            EndWalk();
        }
    }
}

// A walk that comes from an open menu opens the menu of each item it reaches, the menus of items
// the bar has no room for as well: beside the list, which shows the item highlighted; an item that
// opens a page is highlighted where it shows. (What Return and every other key do in each of these
// places, the table of the walk's keys below shows.) Escape there
// closes the menu and leaves the walk on its item, from where Left and Right only highlight, and
// the next Escape ends the walk, as a click elsewhere does.
TEST_F(NarrowMenuBar, FromAnOpenMenuTheWalkOpensTheMenusOfHiddenItems) {
    const int n = static_cast<int>(top.size());
    for (const auto& w : kWidths) {
        SCOPED_TRACE("width " + std::to_string(w.width));
        ASSERT_NO_FATAL_FAILURE(Narrow(w.width, w.fewestHidden));
        // From the palette menu, opened as a user opens it, Right round the bar and back: the page
        // items on the way, on the bar and in the list, are drawn highlighted too.
        const int palettes = 4;
        PressKey(Qt::Key_F10);
        for (int step = 0; step < palettes; ++step) PressKey(Qt::Key_Right);
        PressKey(Qt::Key_Down);
        ASSERT_NE(OpenMenu(top[palettes]), nullptr);
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left}) {
            for (int step = 1; step <= n; ++step) {
                PressKey(key);
                const int at = (palettes + (key == Qt::Key_Right ? step : 2 * n - step)) % n;
                EXPECT_EQ(Seen(), Shows(at)) << QTest::toString(key) << " step " << step;
                EXPECT_EQ(OpenMenu(top[at]) != nullptr, top[at]->menu() != nullptr) << "step " << step;
            }
        }
        EndWalk();

        PressKey(Qt::Key_F10);
        PressKey(Qt::Key_Down);
        ASSERT_NE(OpenMenu(top[0]), nullptr);
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            for (int step = 1; step <= n; ++step) {
                PressKey(key);
                const int at = ((key == Qt::Key_Right ? step : -step) + n) % n;
                EXPECT_EQ(Seen(), Shows(at)) << QTest::toString(key) << " step " << step;
                if (top[at]->menu()) {
                    QMenu* menu = OpenMenu(top[at]);
                    ASSERT_NE(menu, nullptr) << "step " << step;
                    EXPECT_TRUE(FirstEntryLit(menu)) << "step " << step;
                } else {
                    EXPECT_EQ(QApplication::activePopupWidget(), Hidden(at) ? list : nullptr) << "step " << step;
                }
            }
        }
        const int last = n - 1;
        ASSERT_TRUE(Hidden(last) && top[last]->menu());
        PressKey(Qt::Key_Left);
        ASSERT_NE(OpenMenu(top[last]), nullptr);
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(OpenMenu(top[last]), nullptr);
        EXPECT_EQ(Seen(), Shows(last));
        // From there Left and Right only highlight, as after Escape in a menu of the bar.
        PressKey(Qt::Key_Right);
        EXPECT_EQ(Seen(), Shows(0));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        PressKey(Qt::Key_Left);
        EXPECT_EQ(Seen(), Shows(last));
        EXPECT_EQ(QApplication::activePopupWidget(), list);
        PressKey(Qt::Key_Escape);
        EXPECT_EQ(Seen(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EndWalk();

        // A click elsewhere in the window ends a walk that stands in the list, as it does on the bar.
        PressKey(Qt::Key_F10);
        PressKey(Qt::Key_Left);
        ASSERT_EQ(Seen(), Shows(last));
        QTest::mouseClick(ed.Control("GroupBox2"), Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(Seen(), "");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(Walked(bar), nullptr);
        EndWalk();
    }
}

namespace {

// What a key does where the walk stands, as the user sees it.
enum class After {
    Next,      // the walk stands on the next item, round the end, as it stood here
    Prev,      // on the item before, round the start
    Opens,     // the item's menu is open with its first entry chosen
    Page,      // the walk has ended and the item's page (or its menu's chosen entry's) is open
    Closed,    // the menu is closed and the walk stands on its item, highlighted
    Ended,     // the walk has ended; nothing opened
    Stays,     // nothing changes
    Second,    // in the open menu, its second entry is chosen
    Last,      // in the open menu, its last entry is chosen
};

// Every key the walk tells apart, with what it does on an item that opens a page and on one with a
// menu, highlighted; and the same in a walk that has opened a menu (on an item with a menu, its
// menu is open).
const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    After onPage, onMenu, openOnPage, inMenu;
} kWalkKeys[] = {
    {"Left", Qt::Key_Left, {}, After::Prev, After::Prev, After::Prev, After::Prev},
    {"Right", Qt::Key_Right, {}, After::Next, After::Next, After::Next, After::Next},
    {"Tab", Qt::Key_Tab, {}, After::Next, After::Next, After::Next, After::Second},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, After::Prev, After::Prev, After::Prev, After::Last},
    {"Up", Qt::Key_Up, {}, After::Stays, After::Opens, After::Stays, After::Last},
    {"Down", Qt::Key_Down, {}, After::Stays, After::Opens, After::Stays, After::Second},
    {"Return", Qt::Key_Return, {}, After::Page, After::Opens, After::Page, After::Page},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, After::Page, After::Opens, After::Page, After::Page},
    {"Space", Qt::Key_Space, {}, After::Page, After::Opens, After::Page, After::Stays},
    {"Escape", Qt::Key_Escape, {}, After::Ended, After::Ended, After::Ended, After::Closed},
    {"F10", Qt::Key_F10, {}, After::Ended, After::Ended, After::Ended, After::Ended},
    {"A", Qt::Key_A, {}, After::Stays, After::Stays, After::Stays, After::Stays},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, After::Stays, After::Stays, After::Stays, After::Stays},
    // The modifier is pressed and released round the key, as a user's hand does.
    {"Alt+Right", Qt::Key_Right, Qt::AltModifier, After::Stays, After::Stays, After::Stays, After::Stays},
    {"Meta+Right", Qt::Key_Right, Qt::MetaModifier, After::Stays, After::Stays, After::Stays, After::Stays},
    // Shift+Tab walks back and chooses in a menu; with Ctrl it is none of the walk's keys either.
    {"Ctrl+Shift+Tab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, After::Stays, After::Stays, After::Stays, After::Stays},
};

// Counts the key presses that reach a control.
class KeysReaching : public QObject {
public:
    explicit KeysReaching(QWidget* control) { control->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::KeyPress;
        return false;
    }
};

}  // namespace

// Every key of the walk in every place it can stand (each item, highlighted or in a walk that opens
// menus), in a window wide enough for all the items and in one that hides four of them: where the
// walk stands after it is seen highlighted, with the menu open or the page opened that the key
// calls for, and no key reaches the list that had the keyboard or changes the image. The two widths
// are tests of their own, so that each stays short on a busy machine.
class NarrowMenuBarKeys : public NarrowMenuBar, public ::testing::WithParamInterface<int> {};

TEST_P(NarrowMenuBarKeys, EveryKeyDoesWhatItsTableSaysWhereverTheWalkStands) {
    const int n = static_cast<int>(top.size());
    auto* focused = ed.Control<ui::TComboBox>("CrawLeftA");
    const rom::RomImage image = ed.State().RomImage;
    KeysReaching reaching(focused);
    const int width = GetParam();
    window.resize(width, 450);
    QApplication::processEvents();
    list = button->menu();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(button->isVisible(), width == 480);
    for (int i = 0; i < n; ++i) {
        for (const bool open : {false, true}) {
            for (const auto& k : kWalkKeys) {
                const std::string where = "width " + std::to_string(width) + ", " + (open ? "opening menus" : "highlighting") +
                                          " at " + top[i]->text().toStdString() + ", " + k.name;
                SCOPED_TRACE(where);
                // The list focused on Brask's Lab, then the walk brought to its place by keys.
                if (ed.State().EditMode != 7) ed.Menu("BrasksLab1");
                if (QApplication::focusWidget() != focused) {
                    ClickText(focused);
                    Reactivate();
                }
                ASSERT_EQ(QApplication::focusWidget(), focused);
                reaching.count = 0;
                PressKey(Qt::Key_F10);
                if (open) PressKey(Qt::Key_Down);
                for (int s = 0; s < (i <= n / 2 ? i : n - i); ++s) PressKey(i <= n / 2 ? Qt::Key_Right : Qt::Key_Left);
                ASSERT_EQ(Walked(bar), top[i]);
                ASSERT_EQ(Seen(), Shows(i));
                QMenu* menu = top[i]->menu();
                ASSERT_EQ(OpenMenu(top[i]) != nullptr, open && menu != nullptr);

                testing_support::PressKey(window, k.key, k.modifiers);
                const After after = open ? (menu ? k.inMenu : k.openOnPage) : (menu ? k.onMenu : k.onPage);
                const int next = (i + 1) % n, prev = (i + n - 1) % n;
                int at = -1;  // where the walk stands after the key, -1 for no walk
                bool menuOpen = false;
                int entry = 0;  // the entry chosen in the open menu
                switch (after) {
                case After::Next: at = next, menuOpen = open && top[next]->menu() != nullptr; break;
                case After::Prev: at = prev, menuOpen = open && top[prev]->menu() != nullptr; break;
                case After::Opens: at = i, menuOpen = true; break;
                case After::Closed: at = i; break;
                case After::Stays: at = i, menuOpen = open && menu != nullptr; break;
                case After::Second: at = i, menuOpen = true, entry = 1; break;
                case After::Last: at = i, menuOpen = true, entry = static_cast<int>(menu->actions().size()) - 1; break;
                case After::Page:
                case After::Ended: break;
                }
                EXPECT_EQ(Walked(bar), at < 0 ? nullptr : top[at]);
                EXPECT_EQ(Seen(), at < 0 ? "" : Shows(at));
                QMenu* shown = at < 0 ? nullptr : OpenMenu(top[at]);
                EXPECT_EQ(shown != nullptr, menuOpen);
                if (shown) { EXPECT_EQ(shown->actions().indexOf(shown->activeAction()), entry); }
                if (!menuOpen) { EXPECT_EQ(QApplication::activePopupWidget(), at >= 0 && Hidden(at) ? list : nullptr); }
                // The page the key opened, or the one that was open.
                const Page& page = kOpens[i].page;
                EXPECT_EQ(ed.State().EditMode, after == After::Page && page.mode >= 0 ? page.mode : 7);
                if (after == After::Ended) { EXPECT_EQ(QApplication::focusWidget(), focused); }
                EXPECT_EQ(reaching.count, 0);
                EXPECT_EQ(ed.State().RomImage, image);
                EndWalk();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllItemsShown, NarrowMenuBarKeys, ::testing::Values(1400));
INSTANTIATE_TEST_SUITE_P(FourItemsHidden, NarrowMenuBarKeys, ::testing::Values(480));

